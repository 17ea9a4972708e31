// Placeholder: plays the empty cell nearest the centre.
#include <cstdio>
#include <cstring>

#include "search/search.h"

namespace talveno::search {

class SearchState {
public:
    int size = 15;
    Rule rule = Rule::Freestyle;
    Stone cells[kMaxBoardSize][kMaxBoardSize] = {};
};

Engine::Engine(size_t) : state_(new (std::nothrow) SearchState) {}
Engine::~Engine() = default;

bool Engine::ResizeHash(size_t) { return true; }

bool Engine::NewGame(int size, Rule rule) {
    if (size < kMinBoardSize || size > kMaxBoardSize) return false;
    *state_ = SearchState{};
    state_->size = size;
    state_->rule = rule;
    return true;
}

bool Engine::Place(int x, int y, Stone stone) {
    if (x < 0 || y < 0 || x >= state_->size || y >= state_->size || stone == Stone::Empty) return false;
    if (state_->cells[x][y] != Stone::Empty) return false;
    state_->cells[x][y] = stone;
    return true;
}

bool Engine::Remove(int x, int y) {
    if (x < 0 || y < 0 || x >= state_->size || y >= state_->size) return false;
    if (state_->cells[x][y] == Stone::Empty) return false;
    state_->cells[x][y] = Stone::Empty;
    return true;
}

Stone Engine::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= state_->size || y >= state_->size) return Stone::Empty;
    return state_->cells[x][y];
}

int Engine::Size() const { return state_->size; }
Rule Engine::GetRule() const { return state_->rule; }

Result Engine::Think(Stone, const Limits&, const std::atomic<bool>*) {
    Result result;
    const int n = state_->size;
    int best = 1 << 30;
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            if (state_->cells[x][y] != Stone::Empty) continue;
            const int d = (2 * x - (n - 1)) * (2 * x - (n - 1)) + (2 * y - (n - 1)) * (2 * y - (n - 1));
            if (d < best) {
                best = d;
                result.x = x;
                result.y = y;
            }
        }
    }
    std::snprintf(result.reason, sizeof result.reason, "Master: build (+0)");
    return result;
}

}  // namespace talveno::search

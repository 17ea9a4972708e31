#include "ladder/random.h"

#include <ctime>
#include <random>

namespace talveno {

namespace {

// A Lehmer generator: its modulus is prime, so the low bits are as good as
// the high ones, and consecutive seconds give unrelated first draws.
struct RandomState {
    std::minstd_rand engine;
    bool seedFixed = false;
    uint32_t fixedSeed = 0;
    int script[kMaxScriptedDraws] = {};
    int scriptCount = 0;
    int scriptNext = 0;
};

RandomState& State() {
    static RandomState state;
    return state;
}

uint32_t ClockSeed() { return static_cast<uint32_t>(std::time(nullptr)); }

}  // namespace

void SeedRandom() {
    RandomState& state = State();
    state.engine.seed(state.seedFixed ? state.fixedSeed : ClockSeed());
}

int DrawRandom() {
    RandomState& state = State();
    if (state.scriptNext < state.scriptCount) return state.script[state.scriptNext++];
    return static_cast<int>(state.engine() & kRandomMax);
}

void FixRandomSeed(uint32_t seed) {
    RandomState& state = State();
    state.seedFixed = true;
    state.fixedSeed = seed;
}

void UseClockSeed() { State().seedFixed = false; }

void ScriptRandomDraws(const int* draws, int count) {
    RandomState& state = State();
    if (count > kMaxScriptedDraws) count = kMaxScriptedDraws;
    if (count < 0) count = 0;
    for (int i = 0; i < count; ++i) state.script[i] = draws[i] & kRandomMax;
    state.scriptCount = count;
    state.scriptNext = 0;
}

void ClearRandomScript() {
    RandomState& state = State();
    state.scriptCount = 0;
    state.scriptNext = 0;
}

}  // namespace talveno

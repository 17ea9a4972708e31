// A fresh folder per test and small helpers for the game files in it.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/moves.h"

namespace talveno::testing {

class TempFolder {
public:
    TempFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/talveno-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Root() const { return path_; }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The names in the folder, sorted: shows stray temporary files.
    std::vector<std::string> Names() const { return ListOf(path_); }

    static std::vector<std::string> ListOf(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::unique_ptr<Game> NewGame() {
    auto game = std::make_unique<Game>();
    InitGame(*game);
    return game;
}

// Records stones alternately as the turn order has them.
inline void PlayMoves(Game& game, const std::vector<std::pair<int, int>>& cells) {
    for (const auto& [column, row] : cells) {
        RecordMove(game, column, row, StoneOfMove(game, game.moveCount + 1));
    }
}

// Every cell of the board, column by column: a full 144-move game.
inline std::vector<std::pair<int, int>> AllCells() {
    std::vector<std::pair<int, int>> cells;
    for (int column = 1; column <= kBoardSize; ++column) {
        for (int row = 1; row <= kBoardSize; ++row) cells.emplace_back(column, row);
    }
    return cells;
}

// The stones as drawn: one string per row, '.' empty, 'x' and 'o' by sign.
inline std::vector<std::string> Diagram(const Game& game) {
    std::vector<std::string> rows;
    for (int row = 1; row <= kBoardSize; ++row) {
        std::string line;
        for (int column = 1; column <= kBoardSize; ++column) {
            const int32_t cell = GetCell(game, column, row);
            if (cell < ComputerStone) {
                line += '.';
            } else {
                const bool computer = cell == ComputerStone;
                line += computer == (game.gameSettings.yourSign == 1) ? 'x' : 'o';
            }
        }
        rows.push_back(line);
    }
    return rows;
}

}  // namespace talveno::testing

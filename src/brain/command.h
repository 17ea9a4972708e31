// One line of the engine protocol, parsed. The parser only reads the syntax:
// whether a size fits the engine, a cell is on the board or a stone count
// makes sense is the session's business, so the parser stays a pure function
// that tests and the fuzzer can call with any bytes.
#pragma once

#include <cstdint>
#include <string_view>

namespace talveno::brain {

enum class CommandKind : uint8_t {
    Empty,      // a blank line; managers send none, and nobody answers one
    Start,      // START size
    RectStart,  // RECTSTART width,height
    Restart,
    Begin,
    Turn,        // TURN x,y: the opponent's stone
    Board,       // BOARD: stone lines follow, up to DONE
    BoardStone,  // x,y,field inside BOARD; `error` is set when the line is malformed
    Done,
    Takeback,  // TAKEBACK x,y
    Info,      // INFO key value
    End,
    About,
    Unknown,  // a command this brain does not know: `word` holds its name
    Invalid,  // a known command with bad arguments: `error` says what is wrong
};

enum class InfoKey : uint8_t { TimeoutTurn, TimeoutMatch, TimeLeft, MaxMemory, Rule, ThreadNum, Other };

// The field of a stone line inside BOARD.
enum class BoardField : uint8_t { Own = 1, Opponent = 2, WinningLine = 3 };

struct Command {
    CommandKind kind = CommandKind::Empty;
    // START: x is the size; RECTSTART: x, y are width and height; TURN,
    // TAKEBACK and stone lines: the cell, 0-based, x the column.
    int x = 0;
    int y = 0;
    BoardField field = BoardField::Own;
    InfoKey infoKey = InfoKey::Other;
    int64_t infoValue = 0;   // INFO with a known key: the number, never negative
    std::string_view word;   // Unknown: the first word of the line (a view into it)
    const char* error = "";  // Invalid, bad BoardStone: a fixed text saying what is wrong
    // Invalid: the command the line was meant to be (Unknown when not a
    // keyword), since some commands, INFO above all, are never answered.
    CommandKind meant = CommandKind::Unknown;
};

// Parses one line without its line ending. Keywords and INFO keys are matched
// without regard to case; blanks around the words and numbers are allowed.
Command ParseCommand(std::string_view line);

}  // namespace talveno::brain

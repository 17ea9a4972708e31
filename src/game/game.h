// The one Game object: settings, outcome, board, move history and the
// computer player's catalogue and tables, all of fixed size so that play
// never allocates.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/analysis_tables.h"
#include "game/pattern.h"
#include "reason/reason.h"

namespace talveno {

enum GameStatus : uint8_t { InProgress = 0, NoWinner = 1, ComputerWin = 2, PlayerWin = 3 };

// Board cell values: 0..8 an empty cell holding its neighbour count.
inline constexpr int32_t BorderCell = 9;
inline constexpr int32_t ComputerStone = 10;
inline constexpr int32_t PlayerStone = 11;

inline constexpr int kBoardSize = 12;  // playable columns and rows, 1..12
inline constexpr int kMaxMoves = 144;
inline constexpr int kMoveLineCount = 150;
inline constexpr int kMoveLineWidth = 20;
inline constexpr int kMoveTextLength = 17;  // visible characters of a move line

struct GameSettings {
    GameStatus status;
    uint8_t firstMove;  // 1 the player moves first, 0 the computer
    uint8_t gameMode;   // 1 "First To Win", 0 "Score"; stored only
    uint8_t yourSign;   // 1 the player plays O's, 0 X's
    uint8_t thinking;   // 1 the status line shows the computer's reason
    uint8_t sounds;     // stored only
    uint8_t level;      // 0..5 for "50 %".."100 %"
};
static_assert(sizeof(GameSettings) == 7);

// Where a five lies: its corner cell and one of four directions (0 along a
// row, 1 along a column, 2 down-right, 3 down-left from (column + 4, row)).
struct WinLine {
    int32_t column;
    int32_t row;
    int32_t direction;
    int32_t patternIndex;  // working storage of the move choice
};

struct ComputerMove {
    int32_t column;
    int32_t row;
    // The status line's text in English: the ladder's reason, Master's (the
    // words of `said`) or an outcome.
    char reason[reason::kCapacity];
    char reasonPrefix[20];
    reason::Reason said;  // Master's reason as data; Kind::None for any other text
};

// Bounding box of the stones placed; it only grows until the next clear.
struct MoveBounds {
    int32_t minColumn;
    int32_t maxColumn;
    int32_t minRow;
    int32_t maxRow;
};

// Working storage of the game-file reader; kept after it returns.
struct LoadStaging {
    char stagedMoveLines[kMoveLineCount][kMoveLineWidth];
    char lineBuffer[30];
    char firstMoverLabel[9];
    char secondMoverLabel[9];
    char stagedCellTexts[kMoveLineCount][8];
    int32_t stagedMoveCount;
    int32_t stagedColumn;
    int32_t stagedRow;
    int32_t stagedDirection;
};

struct Game {
    Pattern patternCatalogue[kPatternCount];
    GameSettings gameSettings;
    WinLine winLine;
    int32_t moveCount;
    ComputerMove computerMove;
    MoveBounds moveBounds;
    int32_t board[14][14];  // [column][row]; index 0 and 13 form the border ring
    char moveLines[kMoveLineCount][kMoveLineWidth];
    LoadStaging loadStaging;
    AnalysisTables analysisTables;
};
static_assert(offsetof(Game, gameSettings) == kPatternCount * sizeof(Pattern));
static_assert(offsetof(Game, gameSettings) < offsetof(Game, winLine));
static_assert(offsetof(Game, winLine) < offsetof(Game, moveCount));
static_assert(offsetof(Game, moveCount) < offsetof(Game, computerMove));
static_assert(offsetof(Game, computerMove) < offsetof(Game, moveBounds));
static_assert(offsetof(Game, moveBounds) < offsetof(Game, board));
static_assert(offsetof(Game, board) < offsetof(Game, moveLines));
static_assert(offsetof(Game, moveLines) < offsetof(Game, loadStaging));
static_assert(offsetof(Game, loadStaging) < offsetof(Game, analysisTables));

void InitGame(Game& game);   // first start and "Reset!": settings to their defaults
void ClearGame(Game& game);  // new game: settings kept
void InitBoard(Game& game);
void InitMoveList(Game& game);
void InitMoveBounds(Game& game);

// Sets an outcome text (or none) on the status line, cut to what the field
// holds; it is no reason of the computer's.
void SetReason(Game& game, const char* text);
// The computer's reason, Master's or the ladder's: the data and its English words.
void SetComputerReason(Game& game, const reason::Reason& said);

// True when the next stone is the player's: moveCount + firstMove is odd.
bool IsPlayerToMove(const Game& game);

// The accessors check nothing: callers keep to indexes 0..13.
inline int32_t GetCell(const Game& game, int column, int row) { return game.board[column][row]; }
inline void SetCell(Game& game, int column, int row, int32_t value) { game.board[column][row] = value; }

inline GameStatus GetStatus(const Game& game) { return game.gameSettings.status; }
inline void SetStatus(Game& game, GameStatus value) { game.gameSettings.status = value; }
inline void SetFirstMove(Game& game, uint8_t value) { game.gameSettings.firstMove = value; }
inline void SetGameMode(Game& game, uint8_t value) { game.gameSettings.gameMode = value; }
inline uint8_t GetYourSign(const Game& game) { return game.gameSettings.yourSign; }
inline void SetYourSign(Game& game, uint8_t value) { game.gameSettings.yourSign = value; }
inline uint8_t GetThinking(const Game& game) { return game.gameSettings.thinking; }
inline void SetThinking(Game& game, uint8_t value) { game.gameSettings.thinking = value; }
inline void SetSounds(Game& game, uint8_t value) { game.gameSettings.sounds = value; }
inline uint8_t GetLevel(const Game& game) { return game.gameSettings.level; }
inline void SetLevel(Game& game, uint8_t value) { game.gameSettings.level = value; }

inline int32_t GetMoveCount(const Game& game) { return game.moveCount; }

inline int32_t GetComputerMoveColumn(const Game& game) { return game.computerMove.column; }
inline int32_t GetComputerMoveRow(const Game& game) { return game.computerMove.row; }

}  // namespace talveno

// The line shapes five-in-a-row is played with (fives, fours, and the
// crossings that threaten mate), and the catalogue the Game holds. The ladder
// lays them over the board.
#pragma once

#include <cstddef>
#include <cstdint>

namespace talveno {

struct Game;

// One line shape of one side. Offsets and cells are digit strings, one
// character per listed cell, so a record reads like the table it came from.
struct Pattern {
    int32_t cellCount;
    char columnOffsets[15];
    char rowOffsets[15];
    char cells[15];  // '1' a stone cell, '0' an empty cell (the key is one of them)
    int32_t keyColumn;
    int32_t keyRow;
    int32_t spanColumns;
    int32_t spanRows;
    int32_t marginLeft;
    int32_t marginRight;
    int32_t marginTop;
    int32_t marginBottom;
};
static_assert(offsetof(Pattern, columnOffsets) == 4);
static_assert(offsetof(Pattern, keyColumn) == 52);
static_assert(sizeof(Pattern) == 84);

enum PatternClass : int32_t { Fives = 0, Fours = 1, MateIn2 = 2, MateIn3 = 3 };

inline constexpr int kPatternCount = 6184;
inline constexpr int kBasePatternCount = 40;
inline constexpr int32_t patternClassFirst[4] = {0, 4, 24, 2440};
inline constexpr int32_t patternClassLast[4] = {3, 23, 2439, 6183};

// First index of each generated crossing family.
inline constexpr int kFamilyAFirst = 40;    // four line x four line
inline constexpr int kFamilyBFirst = 2440;  // four line x three line
inline constexpr int kFamilyCFirst = 3880;  // three line x four line
inline constexpr int kFamilyDFirst = 5320;  // three line x three line

enum class LineKind { Four, Three };

extern const Pattern BasePatterns[kBasePatternCount];

// Fills all 6184 records: the 40 base records, then families A to D.
void BuildPatternCatalogue(Game& game);

// Generates one crossing family into consecutive records from `first` on;
// returns the index after the last record written.
int AddCrossingPatterns(Pattern* catalogue, int first, LineKind firstLine, LineKind secondLine);

// Widens the box so that it includes (column, row).
constexpr void ExtendBox(int32_t column, int32_t row, int32_t& minColumn, int32_t& maxColumn, int32_t& minRow,
                         int32_t& maxRow) {
    if (column < minColumn) minColumn = column;
    if (column > maxColumn) maxColumn = column;
    if (row < minRow) minRow = row;
    if (row > maxRow) maxRow = row;
}

// The number of stone cells a full match needs, which depends only on the index range.
int RequiredStones(int patternIndex);

PatternClass ClassOfPattern(int patternIndex);

}  // namespace talveno

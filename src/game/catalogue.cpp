/*
 * Builds the pattern catalogue: 40 hand-written single lines, then generated crossings of two
 * lines that share one empty key cell. GenerateCrossings lays both lines on a scratch grid, and
 * WriteCrossing turns the grid into a record. This runs at compile time, and BuildPatternCatalogue
 * copies the result into the Game. ClassOfPattern and RequiredStones judge a record by its index
 * alone, so a change to the order or number of records has to be carried over to their ranges.
 */
#include <array>
#include <cstring>

#include "game/game.h"
#include "game/pattern.h"

namespace talveno {

// Entries 0..39, grouped by shape; within a shape the directions run
// horizontal, vertical, falling diagonal, rising diagonal (listed from its
// top-right cell). The cell order of 0..23 fixes LineDirection.
constexpr Pattern BasePatterns[kBasePatternCount] = {
    // fives
    {5, "01234", "00000", "11111", 0, 0, 5, 1, 0, 0, 0, 0},
    {5, "00000", "01234", "11111", 0, 0, 1, 5, 0, 0, 0, 0},
    {5, "01234", "01234", "11111", 0, 0, 5, 5, 0, 0, 0, 0},
    {5, "43210", "01234", "11111", 0, 0, 5, 5, 0, 0, 0, 0},
    // fours with the gap at an end
    {5, "01234", "00000", "11110", 4, 0, 5, 1, 0, 1, 0, 0},
    {5, "01234", "00000", "01111", 0, 0, 5, 1, 1, 0, 0, 0},
    {5, "00000", "01234", "11110", 0, 4, 1, 5, 0, 0, 0, 1},
    {5, "00000", "01234", "01111", 0, 0, 1, 5, 0, 0, 1, 0},
    {5, "01234", "01234", "11110", 4, 4, 5, 5, 0, 1, 0, 1},
    {5, "01234", "01234", "01111", 0, 0, 5, 5, 1, 0, 1, 0},
    {5, "43210", "01234", "01111", 4, 0, 5, 5, 0, 1, 1, 0},
    {5, "43210", "01234", "11110", 0, 4, 5, 5, 1, 0, 0, 1},
    // fours with the gap second or fourth
    {5, "01234", "00000", "11101", 3, 0, 5, 1, 0, 0, 0, 0},
    {5, "01234", "00000", "10111", 1, 0, 5, 1, 0, 0, 0, 0},
    {5, "00000", "01234", "10111", 0, 1, 1, 5, 0, 0, 0, 0},
    {5, "00000", "01234", "11101", 0, 3, 1, 5, 0, 0, 0, 0},
    {5, "01234", "01234", "11101", 3, 3, 5, 5, 0, 0, 0, 0},
    {5, "01234", "01234", "10111", 1, 1, 5, 5, 0, 0, 0, 0},
    {5, "43210", "01234", "10111", 3, 1, 5, 5, 0, 0, 0, 0},
    {5, "43210", "01234", "11101", 1, 3, 5, 5, 0, 0, 0, 0},
    // fours with the gap in the middle
    {5, "01234", "00000", "11011", 2, 0, 5, 1, 0, 0, 0, 0},
    {5, "00000", "01234", "11011", 0, 2, 1, 5, 0, 0, 0, 0},
    {5, "01234", "01234", "11011", 2, 2, 5, 5, 0, 0, 0, 0},
    {5, "43210", "01234", "11011", 2, 2, 5, 5, 0, 0, 0, 0},
    // solid open threes
    {6, "012345", "000000", "011100", 4, 0, 6, 1, 1, 2, 0, 0},
    {6, "012345", "000000", "001110", 1, 0, 6, 1, 2, 1, 0, 0},
    {6, "000000", "012345", "001110", 0, 1, 1, 6, 0, 0, 2, 1},
    {6, "000000", "012345", "011100", 0, 4, 1, 6, 0, 0, 1, 2},
    {6, "012345", "012345", "001110", 1, 1, 6, 6, 2, 1, 2, 1},
    {6, "012345", "012345", "011100", 4, 4, 6, 6, 1, 2, 1, 2},
    {6, "543210", "012345", "001110", 4, 1, 6, 6, 1, 2, 2, 1},
    {6, "543210", "012345", "011100", 1, 4, 6, 6, 2, 1, 1, 2},
    // broken open threes
    {6, "012345", "000000", "011010", 3, 0, 6, 1, 1, 1, 0, 0},
    {6, "012345", "000000", "010110", 2, 0, 6, 1, 1, 1, 0, 0},
    {6, "000000", "012345", "010110", 0, 2, 1, 6, 0, 0, 1, 1},
    {6, "000000", "012345", "011010", 0, 3, 1, 6, 0, 0, 1, 1},
    {6, "012345", "012345", "010110", 2, 2, 6, 6, 1, 1, 1, 1},
    {6, "012345", "012345", "011010", 3, 3, 6, 6, 1, 1, 1, 1},
    {6, "543210", "012345", "010110", 3, 2, 6, 6, 1, 1, 1, 1},
    {6, "543210", "012345", "011010", 2, 3, 6, 6, 1, 1, 1, 1},
};

namespace {

// A line kind: its length, key positions and stone sets, each in generation order.
struct LineShape {
    int length;
    int keyPositions[5];
    int keyCount;
    // Positions count from 1. Only the first stonesPerSet numbers of a set are read, so the 0 that
    // pads a two-stone set is never taken for a position.
    int stoneSets[10][3];
    int setCount;
    int stonesPerSet;
};

// The ten sets are all the ways to choose 3 of 5 cells. Each key leaves the 4 sets that avoid it,
// so a four line has 5 * 4 = 20 variants.
constexpr LineShape kFourLine = {
    5,  {5, 4, 3, 2, 1},
    5,  {{5, 4, 3}, {5, 4, 2}, {5, 4, 1}, {5, 3, 2}, {5, 3, 1}, {5, 2, 1}, {4, 3, 2}, {4, 3, 1}, {4, 2, 1}, {3, 2, 1}},
    10, 3};

// Stones and key stay on positions 2 to 5, so the end cells 1 and 6 are empty in every variant.
// Each of the 4 keys leaves 3 sets, which makes 12 variants.
constexpr LineShape kThreeLine = {
    6, {5, 4, 3, 2, 0}, 4, {{5, 4, 0}, {5, 3, 0}, {5, 2, 0}, {4, 3, 0}, {4, 2, 0}, {3, 2, 0}}, 6, 2};

// Column and row steps of the generator's directions: vertical, horizontal,
// rising to the right, falling to the right.
constexpr int kDirectionSteps[4][2] = {{0, 1}, {1, 0}, {-1, 1}, {1, 1}};
// Each unordered pair of different directions appears once, and the first line takes the pair's
// first direction. Four with three and three with four therefore give different records, and both
// families are needed.
constexpr int kDirectionPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

// No line cell is more than 4 steps from the key at 11, so the cells used stay within 7..15.
constexpr int kGridSize = 24;
constexpr int kGridKey = 11;
// The key has its own mark so that WriteCrossing can find it; in the record's cells it reads '0'
// like the other empty cells.
enum GridMark : char { Blank = ' ', StoneMark = '1', EmptyMark = '0', KeyMark = 'K' };

constexpr bool SetContains(const LineShape& shape, int set, int position) {
    for (int i = 0; i < shape.stonesPerSet; ++i) {
        if (shape.stoneSets[set][i] == position) return true;
    }
    return false;
}

struct CrossingGrid {
    char cells[kGridSize][kGridSize];  // [column][row]
    int32_t minColumn, maxColumn, minRow, maxRow;
};

constexpr void LayOutLine(CrossingGrid& grid, const LineShape& shape, int direction, int key, int set) {
    for (int position = 1; position <= shape.length; ++position) {
        // The key position lands on (11, 11) in any direction, so two lines laid out in turn meet
        // there, and nowhere else as their directions differ. Position 1 of a horizontal line with
        // key 5 goes to column 11 + (1 - 5) = 7.
        const int column = kGridKey + (position - key) * kDirectionSteps[direction][0];
        const int row = kGridKey + (position - key) * kDirectionSteps[direction][1];
        char mark = EmptyMark;
        if (position == key) {
            mark = KeyMark;
        } else if (SetContains(shape, set, position)) {
            mark = StoneMark;
        }
        grid.cells[column][row] = mark;
        ExtendBox(column, row, grid.minColumn, grid.maxColumn, grid.minRow, grid.maxRow);
    }
}

// Lists the box row by row, left to right, and blanks the used cells again
// so the next record starts from a clear grid.
constexpr void WriteCrossing(CrossingGrid& grid, Pattern& pattern) {
    int count = 0;
    int32_t stoneMinColumn = kGridSize, stoneMaxColumn = -1, stoneMinRow = kGridSize, stoneMaxRow = -1;
    for (int row = grid.minRow; row <= grid.maxRow; ++row) {
        for (int column = grid.minColumn; column <= grid.maxColumn; ++column) {
            const char mark = grid.cells[column][row];
            if (mark == Blank) continue;
            const int columnOffset = column - grid.minColumn;
            const int rowOffset = row - grid.minRow;
            // The box reaches at most 4 cells to either side of the key, so it spans 9 at most and
            // an offset, 0..8, fits one digit.
            pattern.columnOffsets[count] = static_cast<char>('0' + columnOffset);
            pattern.rowOffsets[count] = static_cast<char>('0' + rowOffset);
            pattern.cells[count] = mark == StoneMark ? '1' : '0';
            if (mark == KeyMark) {
                pattern.keyColumn = columnOffset;
                pattern.keyRow = rowOffset;
            }
            if (mark == StoneMark) {
                ExtendBox(columnOffset, rowOffset, stoneMinColumn, stoneMaxColumn, stoneMinRow, stoneMaxRow);
            }
            grid.cells[column][row] = Blank;
            ++count;
        }
    }
    pattern.columnOffsets[count] = pattern.rowOffsets[count] = pattern.cells[count] = '\0';
    pattern.cellCount = count;
    pattern.spanColumns = grid.maxColumn - grid.minColumn + 1;
    pattern.spanRows = grid.maxRow - grid.minRow + 1;
    // Margins count the columns and rows between the box and its outermost stones. In the first
    // four-four record the box is 5 by 5, the key is at (4, 4) and the stones span 1..4 both ways:
    // left and top are 1, right and bottom 5 - 1 - 4 = 0.
    pattern.marginLeft = stoneMinColumn;
    pattern.marginRight = pattern.spanColumns - 1 - stoneMaxColumn;
    pattern.marginTop = stoneMinRow;
    pattern.marginBottom = pattern.spanRows - 1 - stoneMaxRow;
}

// Writes one record for each direction pair and each variant of both lines: 6 * 20 * 20 = 2400 for
// two fours, 6 * 20 * 12 = 1440 for a four and a three, 6 * 12 * 12 = 864 for two threes. The
// array needs that much room from first on. The nesting of the loops fixes each record's index.
// Returns the index after the last record.
constexpr int GenerateCrossings(Pattern* catalogue, int first, LineKind firstLine, LineKind secondLine) {
    const LineShape& shape1 = firstLine == LineKind::Four ? kFourLine : kThreeLine;
    const LineShape& shape2 = secondLine == LineKind::Four ? kFourLine : kThreeLine;
    CrossingGrid grid{};
    for (auto& column : grid.cells) {
        for (char& cell : column) cell = Blank;
    }
    int index = first;
    for (const auto& pair : kDirectionPairs) {
        for (int k2 = 0; k2 < shape2.keyCount; ++k2) {
            const int key2 = shape2.keyPositions[k2];
            for (int k1 = 0; k1 < shape1.keyCount; ++k1) {
                const int key1 = shape1.keyPositions[k1];
                for (int set2 = 0; set2 < shape2.setCount; ++set2) {
                    // The key cell has to be empty, so a set with a stone on it is no variant.
                    if (SetContains(shape2, set2, key2)) continue;
                    for (int set1 = 0; set1 < shape1.setCount; ++set1) {
                        if (SetContains(shape1, set1, key1)) continue;
                        // The box restarts at the key cell, which both lines contain; bounds left
                        // from the previous record could make it too large.
                        grid.minColumn = grid.maxColumn = grid.minRow = grid.maxRow = kGridKey;
                        LayOutLine(grid, shape1, pair[0], key1, set1);
                        LayOutLine(grid, shape2, pair[1], key2, set2);
                        Pattern& pattern = catalogue[index++];
                        pattern = Pattern{};
                        WriteCrossing(grid, pattern);
                    }
                }
            }
        }
    }
    return index;
}

constexpr std::array<Pattern, kPatternCount> GenerateCatalogue() {
    std::array<Pattern, kPatternCount> catalogue{};
    for (int i = 0; i < kBasePatternCount; ++i) catalogue[i] = BasePatterns[i];
    GenerateCrossings(catalogue.data(), kFamilyAFirst, LineKind::Four, LineKind::Four);
    GenerateCrossings(catalogue.data(), kFamilyBFirst, LineKind::Four, LineKind::Three);
    GenerateCrossings(catalogue.data(), kFamilyCFirst, LineKind::Three, LineKind::Four);
    GenerateCrossings(catalogue.data(), kFamilyDFirst, LineKind::Three, LineKind::Three);
    return catalogue;
}

// The catalogue never changes, so the compiler generates it once and every
// build of it is a copy: starting the program and "Reset!" stay instant.
constexpr std::array<Pattern, kPatternCount> kGeneratedCatalogue = GenerateCatalogue();

}  // namespace

int AddCrossingPatterns(Pattern* catalogue, int first, LineKind firstLine, LineKind secondLine) {
    return GenerateCrossings(catalogue, first, firstLine, secondLine);
}

void BuildPatternCatalogue(Game& game) {
    std::memcpy(game.patternCatalogue, kGeneratedCatalogue.data(), sizeof game.patternCatalogue);
}

// patternClassLast holds the last index of each class, inclusive. The tests run in ascending order
// because an index among the fives would pass the later ones too.
PatternClass ClassOfPattern(int patternIndex) {
    if (patternIndex <= patternClassLast[Fives]) return Fives;
    if (patternIndex <= patternClassLast[Fours]) return Fours;
    if (patternIndex <= patternClassLast[MateIn2]) return MateIn2;
    return MateIn3;
}

// Gives the number of '1' cells in a record. A crossing adds up its two lines, as the shared key
// holds no stone: 3 + 3 = 6 for two fours, 3 + 2 = 5 for the mixed families, 2 + 2 = 4 for two
// threes.
int RequiredStones(int patternIndex) {
    if (patternIndex < 4) return 5;
    if (patternIndex < 24) return 4;
    if (patternIndex < 40) return 3;
    if (patternIndex < kFamilyBFirst) return 6;
    if (patternIndex < kFamilyDFirst) return 5;
    return 4;
}

}  // namespace talveno

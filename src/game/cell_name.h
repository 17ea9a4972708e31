// The name of a board cell: its column letter A..L and its row number 1..12.
// The status line and the hints write "G7", the move list and the CLI "G-7".
#pragma once

namespace talveno {

inline constexpr char ColumnLetter(int column) { return static_cast<char>('A' + column - 1); }

// A cell name with room for the longest one, "L-12", and its terminating zero.
struct CellText {
    char text[5];
};

// "G7", "C10".
constexpr CellText CellName(int column, int row) {
    CellText name{};
    int length = 0;
    name.text[length++] = ColumnLetter(column);
    if (row >= 10) name.text[length++] = static_cast<char>('0' + row / 10);
    name.text[length++] = static_cast<char>('0' + row % 10);
    name.text[length] = '\0';
    return name;
}

// "G-7", "C-10": the form of the move list.
constexpr CellText MoveListCellName(int column, int row) {
    const CellText name = CellName(column, row);
    CellText listed{};
    listed.text[0] = name.text[0];
    listed.text[1] = '-';
    for (int i = 1; i < 4; ++i) listed.text[i + 1] = name.text[i];
    return listed;
}

}  // namespace talveno

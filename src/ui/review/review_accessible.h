// What a screen reader sees of the Review window: a dialog, as Options and
// Keys and Master are; its chart a list whose items are the game's moves,
// each named by its sentence ("Move 3, your A1: an inaccuracy. Better was
// F4."), the chosen move the focused and selected item while the chart has
// the keyboard. Moving along the chart moves that focus from item to item,
// which a screen reader reads out, as it reads the board's cells.
#pragma once

namespace talveno {

class ReviewChart;

// Installs the interfaces of the Review window and its chart once; later
// calls do nothing.
void InstallReviewAccessibility();

// Tells assistive tools that the chosen move's item has the focus, while the
// chart has the keyboard.
void AnnounceChosenMove(ReviewChart& chart);

}  // namespace talveno

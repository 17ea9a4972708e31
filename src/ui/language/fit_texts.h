// Room for longer texts: in a language other than English, a control whose
// text is wider than the control grows to fit it, the controls to its right
// move along, and its group box and window grow with it. English keeps the
// geometry it has always had. Nothing is cut or elided.
#pragma once

class QWidget;

namespace talveno {

// The width a control needs for its whole text (its size hint for buttons,
// check boxes and labels, the title and its children for a group box), or 0
// for a widget with no text of its own.
int NeededTextWidth(const QWidget& widget);

// Grows the controls under `window` whose text does not fit, then the
// window itself (also a fixed-size one); in a language written right to
// left, then mirrors the controls it lays out by hand. Does nothing while
// the program speaks English (no translation of the game installed).
void FitTexts(QWidget& window);

}  // namespace talveno

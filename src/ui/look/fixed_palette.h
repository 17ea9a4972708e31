// A complete palette of our own for a dialog: dark text on a light face in
// every role and state, so a dark desktop palette or style leaves the dialog
// as it was made and its texts readable.
#pragma once

#include <QPalette>
#include <QRgb>

class QWidget;

namespace talveno {

// The dialog's background is `face`; buttons keep the button face.
QPalette FixedPalette(QRgb face);

// Gives each control of `dialog` the dialog's palette as its own, except a
// control that was given a palette already, and the parts of that control. A desktop theme may hand out
// palettes per kind of control (labels, radio buttons, group boxes), and
// those win over a palette merely inherited from the dialog.
void CoverControlsWithDialogPalette(QWidget& dialog);

}  // namespace talveno

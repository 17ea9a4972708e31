// A complete palette of our own for a dialog: dark text on a light face in
// every role and state, so a dark desktop palette or style leaves the dialog
// as it was made and its texts readable.
#pragma once

#include <QPalette>
#include <QRgb>

namespace talveno {

// The dialog's background is `face`; buttons keep the button face.
QPalette FixedPalette(QRgb face);

}  // namespace talveno

// The few colours of the windows and the board. The windows keep them
// whatever palette the desktop uses, so that they look as they were made.
#pragma once

#include <QColor>
#include <QRgb>

namespace talveno {

// The window, the grid lines and the background of every text on the window.
inline constexpr QRgb BoardColour = qRgb(97, 110, 133);
inline constexpr QRgb BlackColour = qRgb(0, 0, 0);
inline constexpr QRgb WhiteColour = qRgb(255, 255, 255);
inline constexpr QRgb RedColour = qRgb(255, 0, 0);
inline constexpr QRgb YellowColour = qRgb(255, 255, 0);
// The keyboard's cursor on the board; no sign, line or text uses it.
inline constexpr QRgb CursorColour = qRgb(0, 255, 255);
// Master's hint marker; used for nothing else either.
inline constexpr QRgb HintColour = qRgb(0, 255, 0);
// The mark on the last move; used for nothing else.
inline constexpr QRgb LastMoveColour = qRgb(255, 160, 0);

// The faces of the dialogs and the colour of their texts.
inline constexpr QRgb ButtonFaceColour = qRgb(240, 240, 240);
inline constexpr QRgb SilverColour = qRgb(192, 192, 192);
inline constexpr QRgb WindowTextColour = qRgb(0, 0, 0);

}  // namespace talveno

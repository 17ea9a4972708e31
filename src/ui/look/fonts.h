// The window's two typefaces. Liberation Sans and Liberation Mono have the
// metrics of the Arial and Courier New faces the layout was made for, and
// are the same on every machine, so the pixel layout holds everywhere.
#pragma once

#include <QFont>

namespace talveno {

QFont SansFont(int pixelSize, bool bold = false);
QFont MonoFont(int pixelSize);

}  // namespace talveno

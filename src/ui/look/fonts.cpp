/*
 * Makes fonts sized in pixels, not points, so the screen's DPI does not change their size against
 * the layout.
 */
#include "ui/look/fonts.h"

#include <QString>

namespace talveno {

QFont SansFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont MonoFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Mono"));
    // If the family is missing, the hint steers Qt towards a typewriter face.
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace talveno

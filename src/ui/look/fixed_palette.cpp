/*
 * Builds a palette of fixed colours and spreads a dialog's palette over its controls. The two
 * functions share no state: the second copies whatever palette the dialog carries at the moment of
 * the call. So the dialog needs its palette and its controls before the walk; a control added
 * later is not visited.
 */
#include "ui/look/fixed_palette.h"

#include <QColor>
#include <QWidget>

#include "ui/look/colours.h"

namespace talveno {

QPalette FixedPalette(QRgb face) {
    const QColor button(ButtonFaceColour);
    const QColor text(WindowTextColour);
    const QColor white(WhiteColour);
    QPalette palette(button, QColor(face));
    // Active and Inactive get the same text colours, so texts do not change when the dialog loses
    // the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::PlaceholderText, QColor(128, 128, 128));
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    // Without a group, setColor sets the role for all three states at once.
    palette.setColor(QPalette::Base, white);
    palette.setColor(QPalette::AlternateBase, button);
    palette.setColor(QPalette::BrightText, white);
    palette.setColor(QPalette::Light, white);
    palette.setColor(QPalette::Midlight, button.darker(105));
    palette.setColor(QPalette::Mid, button.darker(140));
    // darker(160) divides the brightness by 1.6, so the face's 240 becomes about 150.
    palette.setColor(QPalette::Dark, button.darker(160));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

// A control with a palette of its own passes that one on to its parts (a
// text field to its viewport), so the walk stops there.
void CoverControlsWithDialogPalette(QWidget& dialog) {
    const QPalette palette = dialog.palette();
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Qt sets this attribute in setPalette, so a control covered by an earlier walk is skipped
        // by the next one as well.
        if (control->testAttribute(Qt::WA_SetPalette)) continue;
        control->setPalette(palette);
        CoverControlsWithDialogPalette(*control);
    }
}

}  // namespace talveno

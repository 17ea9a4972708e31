// The layout the Help window and the Keys and Master window share: a
// button-face border around a silver text field whose lines are centred,
// and a panel below the field holding OK.
#pragma once

#include <QString>
#include <Qt>

class QDialog;
class QTextEdit;

namespace talveno {

// The Help window's text field is this wide, as it always was.
inline constexpr int kHelpTextWidth = 471;

// Makes `dialog` a fixed-size help page whose text field is `textWidth` x
// `textHeight` pixels and holds `text`; returns the field.
QTextEdit* BuildHelpPage(QDialog& dialog, int textHeight, const QString& text, const QString& okCaption,
                         Qt::ScrollBarPolicy verticalScrollBar, int textWidth = kHelpTextWidth);

}  // namespace talveno

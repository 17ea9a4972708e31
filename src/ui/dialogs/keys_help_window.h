// The "Keys and Master" window: a short guide to what came after the game's
// classic Help text (Master and its time, Hint, Review, the keys and
// shortcuts, zoom, the newer and the remembered settings, and what "Score"
// and "Play Sounds" do), laid out like the Help window, whose text stays as
// it always was.
#pragma once

#include <QDialog>
#include <QString>

namespace talveno {

class KeysHelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit KeysHelpWindow(QWidget* parent = nullptr);

    // The guide's text, paragraphs separated by blank lines.
    static QString GuideText();
};

}  // namespace talveno

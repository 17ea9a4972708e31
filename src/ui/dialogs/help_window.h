// The Help window: a fixed text about the game and its menu.
#pragma once

#include <QDialog>
#include <QString>

namespace talveno {

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
};

// The help text, one line per entry, joined with line breaks (80 lines).
QString HelpText();

}  // namespace talveno

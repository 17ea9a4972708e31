// The About box: the program's name, version and credit beside a small
// picture of a won game.
#pragma once

#include <QDialog>
#include <QPixmap>

namespace talveno {

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

private:
    void addLabel(const char* name, const QString& text, int left, int top);
    void createImage();
};

// 128 x 85 pixels: a corner of the board with five crosses joined by a line.
QPixmap DrawAboutPicture();

}  // namespace talveno

// The yardstick for the start-up of the game: the least a Qt Widgets program
// does to show a window of the same size, filled with the same colour.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(97, 110, 133));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(641, 485);
    window.show();
    return application.exec();
}

// TALVENO: five-in-a-row against the computer on a 12 x 12 board.
#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    talveno::TForm1 form;
    form.show();
    application.exec();
    return 0;
}

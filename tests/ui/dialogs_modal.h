// Acting on a modal window from inside the test: the window's own event loop
// runs while it is open, so a timer polls for it there.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "ui/dialogs/message_boxes.h"

namespace talveno {

// Every message box is answered OK at once, its text added to `texts`. The
// list must outlive the presenter: reset it with SetMessagePresenter({}).
inline void RecordMessageTexts(QStringList& texts) {
    SetMessagePresenter([&texts](QMessageBox& box) {
        texts << box.text();
        return QMessageBox::Ok;
    });
}

// Runs `open`, which shows a modal window, and calls `act` on that window once
// it is up. Returns the object name of the window seen, or an empty text.
inline QString WhileModal(const std::function<void()>& open, const std::function<void(QWidget&)>& act) {
    QString seen;
    QTimer poll;
    poll.setInterval(10);
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && ++tries < 300) return;
        poll.stop();
        if (modal == nullptr) return;
        seen = modal->objectName();
        act(*modal);
        if (modal->isVisible()) modal->close();  // never leave the test hanging
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

}  // namespace talveno

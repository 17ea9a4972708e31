#include "ui/dialogs/message_boxes.h"

#include <utility>

namespace talveno {
namespace {

MessagePresenter& CurrentPresenter() {
    static MessagePresenter presenter;
    return presenter;
}

}  // namespace

void SetMessagePresenter(MessagePresenter presenter) { CurrentPresenter() = std::move(presenter); }

QMessageBox::StandardButton PresentMessage(QMessageBox& box) {
    if (const MessagePresenter& presenter = CurrentPresenter()) return presenter(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ShowModalMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    PresentMessage(box);
}

bool ConfirmQuestion(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    return PresentMessage(box) != QMessageBox::No;
}

}  // namespace talveno

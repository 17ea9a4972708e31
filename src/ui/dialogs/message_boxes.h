// The modal message boxes of the windows. Every box goes through one
// presenter so that tests can answer it instead of a person.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace talveno {

// Shows a prepared box modally and returns the button that closed it.
using MessagePresenter = std::function<QMessageBox::StandardButton(QMessageBox& box)>;

// Replaces the presenter; an empty one puts the modal exec() back.
void SetMessagePresenter(MessagePresenter presenter);

QMessageBox::StandardButton PresentMessage(QMessageBox& box);

// A plain box with the text alone and an OK button; returns when it is closed.
void ShowModalMessage(QWidget* parent, const QString& text);

// "Confirm" box with a question icon and Yes and No; true unless the answer is No.
bool ConfirmQuestion(QWidget* parent, const QString& question);

}  // namespace talveno

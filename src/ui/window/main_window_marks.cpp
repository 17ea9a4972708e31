// Settings > Mark the Last Move: the small mark on the stone played last,
// on unless the player turned it off.
#include <QAction>
#include <QMenu>
#include <QString>

#include "ui/board/client_area.h"
#include "ui/object_names.h"
#include "ui/settings/user_settings.h"
#include "ui/window/main_window.h"

namespace talveno {
namespace {

constexpr bool kMarkLastMoveByDefault = true;

}  // namespace

void MainWindow::createLastMoveItem(QMenu* settings) {
    lastMoveAction_ = translatedAction(settings->addAction(QString()), QT_TR_NOOP("Mar&k the Last Move"));
    lastMoveAction_->setObjectName(QString::fromLatin1(names::LastMoveItem));
    lastMoveAction_->setCheckable(true);
    connect(lastMoveAction_, &QAction::triggered, this, &MainWindow::setLastMoveMarked);
    showLastMoveMark(settings_ != nullptr ? settings_->Flag(Setting::MarkLastMove, kMarkLastMoveByDefault)
                                          : kMarkLastMoveByDefault);
}

void MainWindow::setLastMoveMarked(bool on) {
    showLastMoveMark(on);
    if (settings_ != nullptr) settings_->StoreFlag(Setting::MarkLastMove, on);
}

// Reset! forgets the choice with the other settings: the mark is back.
void MainWindow::resetLastMoveMark() { showLastMoveMark(kMarkLastMoveByDefault); }

void MainWindow::showLastMoveMark(bool on) {
    lastMoveAction_->setChecked(on);
    client_->SetLastMoveMarked(on);
}

}  // namespace talveno

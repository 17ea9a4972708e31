// Master thinking on its own thread: the choice of its time per move in the
// Settings menu, the status line while it thinks and its answer handed back
// to the turn cycle on the window's thread.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QString>

#include "play/master_time.h"
#include "search/search.h"
#include "ui/object_names.h"
#include "ui/settings/user_settings.h"
#include "ui/window/main_window.h"
#include "ui/window/master_thinker.h"

namespace talveno {

void MainWindow::createMasterTimeMenu(QMenu* settings) {
    QMenu* menu = settings->addMenu(tr("Master's &Time"));
    menu->setObjectName(QString::fromLatin1(names::MasterTimeMenu));
    menu->menuAction()->setObjectName(QString::fromLatin1(names::MasterTimeMenu));
    auto* group = new QActionGroup(menu);
    const QString captions[kMasterTimeChoiceCount] = {tr("&0.1 s per move"), tr("&1 s per move"), tr("&5 s per move")};
    for (int choice = 0; choice < kMasterTimeChoiceCount; ++choice) {
        QAction* action = menu->addAction(captions[choice]);
        action->setObjectName(QString::fromLatin1(names::MasterTimeItems[choice]));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice] { setMasterTime(choice); });
        masterTimeActions_.append(action);
    }
    const int stored = settings_ != nullptr ? settings_->Value(Setting::MasterTime).value_or(0) : 0;
    masterTimeActions_[stored]->setChecked(true);
}

// The time counts from Master's next think; one under way keeps its own.
void MainWindow::setMasterTime(int choice) {
    if (choice < 0 || choice >= kMasterTimeChoiceCount) return;
    masterTimeActions_[choice]->setChecked(true);
    if (thinker_) thinker_->setMilliseconds(MasterTimeOfChoice(choice));
    if (settings_ != nullptr) settings_->Store(Setting::MasterTime, choice);
}

MasterThinker& MainWindow::masterThinker() {
    if (!thinker_) {
        thinker_ = std::make_unique<MasterThinker>(masterEngine());
        int choice = 0;
        for (int index = 0; index < masterTimeActions_.size(); ++index) {
            if (masterTimeActions_[index]->isChecked()) choice = index;
        }
        thinker_->setMilliseconds(MasterTimeOfChoice(choice));
        connect(thinker_.get(), &MasterThinker::started, this, &MainWindow::masterStarted);
        connect(thinker_.get(), &MasterThinker::decided, this, &MainWindow::masterDecided);
    }
    return *thinker_;
}

void MainWindow::masterStarted() {
    statusBeforeThinking_ = statusLine_->text();
    setStatusLine(tr("Master is thinking ..."));
    statusLine_->repaint();
}

void MainWindow::masterDecided() {
    endThinkingStatus();
    controller_->FinishAnswer(thinker_->position());
    clearHintIfGameMoved();
}

void MainWindow::endThinkingStatus() {
    if (controller_->IsThinking() || statusLine_->text() != tr("Master is thinking ...")) return;
    setStatusLine(statusBeforeThinking_);
    statusLine_->repaint();
}

}  // namespace talveno

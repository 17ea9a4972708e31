// The choice of Master's time per move in the Settings menu.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QString>

#include "play/master_time.h"
#include "ui/object_names.h"
#include "ui/settings/user_settings.h"
#include "ui/window/main_window.h"

namespace talveno {

// Choices are plain indices that the captions, object names, actions and stored setting share. The
// items must all be appended before the stored choice is ticked, since that step indexes
// masterTimeActions_.
void MainWindow::createMasterTimeMenu(QMenu* settings) {
    QMenu* menu = settings->addMenu(QString());
    translatedMenu(menu, QT_TR_NOOP("Master's &Time"));
    menu->setObjectName(QString::fromLatin1(names::MasterTimeMenu));
    menu->menuAction()->setObjectName(QString::fromLatin1(names::MasterTimeMenu));
    // A QActionGroup is exclusive by default, so ticking one item unticks the others;
    // setMasterTime relies on this.
    auto* group = new QActionGroup(menu);
    const char* const captions[kMasterTimeChoiceCount] = {QT_TR_NOOP("&0.1 s per move"), QT_TR_NOOP("&1 s per move"),
                                                          QT_TR_NOOP("&5 s per move")};
    for (int choice = 0; choice < kMasterTimeChoiceCount; ++choice) {
        QAction* action = translatedAction(menu->addAction(QString()), captions[choice]);
        action->setObjectName(QString::fromLatin1(names::MasterTimeItems[choice]));
        action->setCheckable(true);
        group->addAction(action);
        // setChecked does not emit triggered, so ticking the stored choice below writes nothing
        // back to the settings.
        connect(action, &QAction::triggered, this, [this, choice] { setMasterTime(choice); });
        masterTimeActions_.append(action);
    }
    // Without settings or a stored value the choice is 0, the 0.1 s item.
    const int stored = settings_ != nullptr ? settings_->Value(Setting::MasterTime).value_or(0) : 0;
    masterTimeActions_[stored]->setChecked(true);
    session_->SetMasterTime(MasterTimeOfChoice(stored));
}

// The time counts from Master's next think; one under way keeps its own.
void MainWindow::setMasterTime(int choice) {
    // A choice of -1 or kMasterTimeChoiceCount returns here, before the menu, the session or the
    // settings change.
    if (choice < 0 || choice >= kMasterTimeChoiceCount) return;
    masterTimeActions_[choice]->setChecked(true);
    session_->SetMasterTime(MasterTimeOfChoice(choice));
    if (settings_ != nullptr) settings_->Store(Setting::MasterTime, choice);
}

}  // namespace talveno

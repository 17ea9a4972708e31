#include "ui/settings/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include "ui/dialogs/message_boxes.h"
#include "ui/language/app_language.h"
#include "ui/object_names.h"
#include "ui/settings/user_settings.h"

namespace talveno {
namespace {

constexpr char kContext[] = "LanguageMenu";

QAction* AddChoice(QMenu& menu, QActionGroup& group, const QString& caption, const QString& code,
                   const QString& current) {
    QAction* action = menu.addAction(caption);
    action->setCheckable(true);
    action->setChecked(code == current);
    action->setData(code);
    group.addAction(action);
    return action;
}

}  // namespace

QMenu* AddLanguageMenu(QMenu& settings, UserSettings* store, QWidget* owner) {
    QMenu* menu =
        settings.addMenu(QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("LanguageMenu", "&Language")));
    menu->setObjectName(QString::fromLatin1(names::LanguageMenu));
    menu->menuAction()->setObjectName(QString::fromLatin1(names::LanguageMenu));
    menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const QString current = store != nullptr ? store->Language() : QString();
    AddChoice(*menu, *group,
              QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("LanguageMenu", "&System Language")), QString(),
              current);
    menu->addSeparator();
    // Each language by its own name, which is never translated.
    for (const AppLanguage& language : AppLanguages()) {
        AddChoice(*menu, *group, QString::fromUtf8(language.nativeName), QString::fromLatin1(language.code), current);
    }
    QObject::connect(group, &QActionGroup::triggered, menu, [store, owner](QAction* action) {
        if (store == nullptr) return;
        const QString code = action->data().toString();
        if (code == store->Language()) return;
        store->StoreLanguage(code);
        ShowModalMessage(
            owner, QCoreApplication::translate(
                       kContext, QT_TRANSLATE_NOOP("LanguageMenu", "The new language is used from the next start.")));
    });
    return menu;
}

}  // namespace talveno

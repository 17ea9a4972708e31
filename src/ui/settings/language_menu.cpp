/*
 * Fills a submenu with a checkable entry for the system's language and one for each language of
 * the application. Picking an entry stores its code, when there is a store, and puts that language
 * to use; a LanguageChange event at the menu makes LanguageMenuTexts set the translated captions
 * again. The menu's handler holds the store as a bare pointer, so the store has to outlive the
 * menu.
 */
#include "ui/settings/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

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

// The submenu's own captions follow the language like every other text.
class LanguageMenuTexts : public QObject {
public:
    // The menu owns it. Apply runs at once, since AddLanguageMenu creates the menu and its system
    // entry without captions.
    LanguageMenuTexts(QMenu* menu, QAction* system) : QObject(menu), menu_(menu), system_(system) { Apply(); }

    void Apply() {
        menu_->setTitle(QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("LanguageMenu", "&Language")));
        // The & marks the shortcut letter and does not belong in a spoken name: "&Language" gives
        // "Language".
        menu_->setAccessibleName(menu_->title().remove(QLatin1Char('&')));
        system_->setText(
            QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("LanguageMenu", "&System Language")));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) Apply();
        return QObject::eventFilter(watched, event);
    }

private:
    QMenu* menu_;
    QAction* system_;
};

}  // namespace

QMenu* AddLanguageMenu(QMenu& settings, UserSettings* store) {
    QMenu* menu = settings.addMenu(QString());
    menu->setObjectName(QString::fromLatin1(names::LanguageMenu));
    menu->menuAction()->setObjectName(QString::fromLatin1(names::LanguageMenu));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const QString current = store != nullptr ? store->Language() : QString();
    QAction* system = AddChoice(*menu, *group, QString(), QString(), current);
    menu->installEventFilter(new LanguageMenuTexts(menu, system));
    menu->addSeparator();
    // Each language by its own name, which is never translated.
    for (const AppLanguage& language : AppLanguages()) {
        AddChoice(*menu, *group, QString::fromUtf8(language.nativeName), QString::fromLatin1(language.code), current);
    }
    QObject::connect(group, &QActionGroup::triggered, menu, [store](QAction* action) {
        const QString code = action->data().toString();
        if (store != nullptr) {
            // triggered also comes for the entry already ticked, and then there is nothing to
            // store or load again. With no store the language is switched but not kept.
            if (code == store->Language()) return;
            store->StoreLanguage(code);
        }
        UseLanguage(*QCoreApplication::instance(), code, QString::fromLatin1(kTranslationsFolder));
    });
    return menu;
}

}  // namespace talveno

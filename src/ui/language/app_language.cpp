#include "ui/language/app_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "ui/language/language_fonts.h"

namespace talveno {
namespace {

// The translators installed last; replaced on the next call.
std::unique_ptr<QTranslator>& GameTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& QtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

bool IsTranslated(const QString& code) {
    for (const AppLanguage& language : AppLanguages()) {
        if (code == QLatin1String(language.code)) return true;
    }
    return false;
}

// The pseudo-translation: every text accented, longer and in brackets, for
// finding texts left in English or cut off. Chosen only on purpose.
constexpr char kPseudoCode[] = "en_XA";

// Qt lays every window out right to left when the translations installed
// answer this text with "RTL" (Arabic, Hebrew) and left to right otherwise.
// Qt's own translations say so too, but the game's carry it as well, so the
// direction follows the game's language even where Qt's file is missing.
[[maybe_unused]] constexpr const char* kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

bool IsLoadable(const QString& code) { return IsTranslated(code) || code == QLatin1String(kPseudoCode); }

// The code of AppLanguages() for one entry of uiLanguages ("de-AT",
// "pt-BR", "zh-Hans-CN", "zh_TW"), or an empty string.
QString CodeFor(QString uiLanguage) {
    uiLanguage.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = uiLanguage.split(QLatin1Char('_'));
    QString code = parts.front().toLower();
    if (code == QLatin1String("en") || code == QLatin1String("c")) return QStringLiteral("en");
    if (code == QLatin1String("zh")) {
        // Traditional characters for Taiwan, Hong Kong and Macau, whatever
        // the script subtag says; simplified ones everywhere else.
        code = QStringLiteral("zh_CN");
        for (const QString& part : parts.mid(1)) {
            if (part == QLatin1String("Hant") || part == QLatin1String("TW") || part == QLatin1String("HK") ||
                part == QLatin1String("MO")) {
                code = QStringLiteral("zh_TW");
            }
        }
    }
    if (code == QLatin1String("pt")) code = QStringLiteral("pt_BR");
    // Hebrew's old code, which some systems still give.
    if (code == QLatin1String("iw")) code = QStringLiteral("he");
    return IsTranslated(code) ? code : QString();
}

}  // namespace

const std::vector<AppLanguage>& AppLanguages() {
    static const std::vector<AppLanguage> languages = {
        {"en", "English"},    {"de", "Deutsch"},     {"fr", "Français"},
        {"es", "Español"},    {"it", "Italiano"},    {"pt_BR", "Português (Brasil)"},
        {"pl", "Polski"},     {"cs", "Čeština"},     {"ru", "Русский"},
        {"uk", "Українська"}, {"zh_CN", "简体中文"}, {"ja", "日本語"},
        {"vi", "Tiếng Việt"}, {"ko", "한국어"},      {"zh_TW", "繁體中文"},
        {"tr", "Türkçe"},     {"nl", "Nederlands"},  {"sv", "Svenska"},
        {"hu", "Magyar"},     {"et", "Eesti"},       {"ro", "Română"},
        {"ar", "العربية"},    {"he", "עברית"},
    };
    return languages;
}

QString ResolveLanguage(const QString& chosen, const QStringList& uiLanguages) {
    if (IsLoadable(chosen)) return chosen;
    for (const QString& uiLanguage : uiLanguages) {
        const QString code = CodeFor(uiLanguage);
        if (!code.isEmpty()) return code;
    }
    return QStringLiteral("en");
}

bool InstallTranslations(QCoreApplication& application, const QString& code, const QString& folder) {
    for (std::unique_ptr<QTranslator>* translator : {&GameTranslator(), &QtTranslator()}) {
        if (*translator) application.removeTranslator(translator->get());
        translator->reset();
    }
    if (code == QLatin1String("en") || !IsLoadable(code)) return code == QLatin1String("en");
    // Qt's own texts are a help, not a need: Qt has no translation for every
    // language, and for some (Vietnamese) the game brings its own in `folder`.
    auto qt = std::make_unique<QTranslator>();
    const QString qtFile = QStringLiteral("qtbase_") + code;
    if (qt->load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) || qt->load(qtFile, folder)) {
        application.installTranslator(qt.get());
        QtTranslator() = std::move(qt);
    }
    auto game = std::make_unique<QTranslator>();
    if (!game->load(QStringLiteral("talveno_") + code, folder)) return false;
    application.installTranslator(game.get());
    GameTranslator() = std::move(game);
    return true;
}

QString UseLanguage(QCoreApplication& application, const QString& chosen, const QString& folder) {
    const QString code = ResolveLanguage(chosen, QLocale::system().uiLanguages());
    InstallTranslations(application, code, folder);
    UseFontsFor(code);
    return code;
}

bool SpeaksEnglish() { return !GameTranslator(); }

}  // namespace talveno

#include "ui/settings/user_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>

#include "game/game.h"

namespace talveno {
namespace {

// Where each setting lives in the file, what it may hold and, for the six
// user settings of the game, which member of GameSettings it fills. Reset!
// forgets every key of the [Game] group; [Window] is about the screen.
struct SettingKey {
    Setting setting;
    const char* key;
    int minimum;
    int maximum;
    uint8_t GameSettings::*member;
};

constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 16384;

constexpr SettingKey kSettingKeys[] = {
    {Setting::FirstMove, "Game/firstMove", 0, 1, &GameSettings::firstMove},
    {Setting::GameMode, "Game/gameMode", 0, 1, &GameSettings::gameMode},
    {Setting::YourSign, "Game/yourSign", 0, 1, &GameSettings::yourSign},
    {Setting::Thinking, "Game/thinking", 0, 1, &GameSettings::thinking},
    {Setting::Sounds, "Game/sounds", 0, 1, &GameSettings::sounds},
    {Setting::Level, "Game/level", 0, 5, &GameSettings::level},
    {Setting::MasterComputer, "Game/masterComputer", 0, 1, nullptr},
    {Setting::MasterTime, "Game/masterTime", 0, 2, nullptr},
    {Setting::MarkLastMove, "Game/markLastMove", 0, 1, nullptr},
    {Setting::Coach, "Game/coach", 0, 1, nullptr},
    {Setting::WindowWidth, "Window/width", kMinWindowSide, kMaxWindowSide, nullptr},
    {Setting::WindowHeight, "Window/height", kMinWindowSide, kMaxWindowSide, nullptr},
    {Setting::WindowMaximized, "Window/maximized", 0, 1, nullptr},
};
static_assert(std::size(kSettingKeys) == kSettingCount, "one row per setting");

constexpr bool KeysFollowTheEnumeration() {
    for (std::size_t index = 0; index < std::size(kSettingKeys); ++index) {
        if (static_cast<std::size_t>(kSettingKeys[index].setting) != index) return false;
    }
    return true;
}
static_assert(KeysFollowTheEnumeration(), "rows in the order of Setting");

const SettingKey& KeyOf(Setting setting) { return kSettingKeys[static_cast<std::size_t>(setting)]; }

bool InRange(const SettingKey& row, int value) { return value >= row.minimum && value <= row.maximum; }

bool ClearedByReset(const SettingKey& row) { return QByteArray(row.key).startsWith("Game/"); }

// Only plain decimal text counts: QSettings turns "a, b" into a list and
// "@Variant(...)" into whatever it encodes, none of which this program wrote.
// The chosen language: a short code of letters and "_" ("de", "pt_BR",
// "en_XA"); anything else counts as no choice.
constexpr char kLanguageKey[] = "Window/language";

QString ReadLanguageCode(const QSettings& file) {
    const QVariant raw = file.value(QString::fromLatin1(kLanguageKey));
    if (raw.typeId() != QMetaType::QString) return QString();
    const QString code = raw.toString().trimmed();
    if (code.size() > 8) return QString();
    for (QChar c : code) {
        if (!(c.isLetter() && c.unicode() < 128) && c != QLatin1Char('_')) return QString();
    }
    return code;
}

std::optional<int> ReadWholeNumber(const QSettings& file, const SettingKey& row) {
    const QVariant raw = file.value(QString::fromLatin1(row.key));
    if (raw.typeId() != QMetaType::QString) return std::nullopt;
    bool ok = false;
    const int value = raw.toString().trimmed().toInt(&ok);
    if (!ok || !InRange(row, value)) return std::nullopt;
    return value;
}

}  // namespace

UserSettings::UserSettings() : UserSettings(DefaultFilePath()) {}

UserSettings::UserSettings(QString filePath) : filePath_(std::move(filePath)) { Read(); }

QString UserSettings::DefaultFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) return QString();
    return folder + QStringLiteral("/talveno/talveno.ini");
}

std::optional<int> UserSettings::Value(Setting setting) const { return values_[static_cast<std::size_t>(setting)]; }

bool UserSettings::Flag(Setting setting, bool fallback) const {
    const std::optional<int> value = Value(setting);
    return value ? *value != 0 : fallback;
}

void UserSettings::Store(Setting setting, int value) {
    if (!InRange(KeyOf(setting), value)) return;
    values_[static_cast<std::size_t>(setting)] = value;
    Write();
}

void UserSettings::ApplyTo(Game& game) const {
    for (const SettingKey& row : kSettingKeys) {
        if (row.member == nullptr) continue;
        if (const std::optional<int> value = Value(row.setting)) {
            game.gameSettings.*row.member = static_cast<uint8_t>(*value);
        }
    }
}

void UserSettings::StoreFrom(const Game& game) {
    for (const SettingKey& row : kSettingKeys) {
        if (row.member == nullptr) continue;
        const int value = game.gameSettings.*row.member;
        values_[static_cast<std::size_t>(row.setting)] = InRange(row, value) ? std::optional<int>(value) : std::nullopt;
    }
    Write();
}

void UserSettings::ResetTo(const Game& game) {
    for (const SettingKey& row : kSettingKeys) {
        if (ClearedByReset(row)) values_[static_cast<std::size_t>(row.setting)].reset();
    }
    StoreFrom(game);
}

QSize UserSettings::WindowSize() const {
    const std::optional<int> width = Value(Setting::WindowWidth);
    const std::optional<int> height = Value(Setting::WindowHeight);
    if (!width || !height) return QSize();
    return QSize(*width, *height);
}

void UserSettings::StoreWindowSize(QSize size) {
    const SettingKey& width = KeyOf(Setting::WindowWidth);
    const SettingKey& height = KeyOf(Setting::WindowHeight);
    if (!InRange(width, size.width()) || !InRange(height, size.height())) return;
    if (WindowSize() == size) return;
    values_[static_cast<std::size_t>(Setting::WindowWidth)] = size.width();
    values_[static_cast<std::size_t>(Setting::WindowHeight)] = size.height();
    Write();
}

// A device, a pipe or a folder in place of the file, or a file far larger
// than this program writes, is never handed to the parser.
void UserSettings::StoreLanguage(const QString& code) {
    language_ = code;
    Write();
}

void UserSettings::Read() {
    if (filePath_.isEmpty()) return;
    const QFileInfo info(filePath_);
    if (!info.isFile() || info.size() > kMaxSettingsFileBytes) return;
    const QSettings file(filePath_, QSettings::IniFormat);
    for (const SettingKey& row : kSettingKeys)
        values_[static_cast<std::size_t>(row.setting)] = ReadWholeNumber(file, row);
    language_ = ReadLanguageCode(file);
}

// Writes a fresh file beside the old one and renames it over it, so the old
// file's contents never reach the parser again and a failed write leaves
// the old file whole. A link in the file's place is replaced, not followed.
void UserSettings::Write() {
    if (filePath_.isEmpty()) return;
    const QString temporary = filePath_ + QStringLiteral(".new");
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    QFile::remove(temporary);
    bool written = false;
    {
        QFile created(temporary);
        written = created.open(QIODevice::WriteOnly);
    }
    if (written) {
        QSettings file(temporary, QSettings::IniFormat);
        for (const SettingKey& row : kSettingKeys) {
            if (const std::optional<int> value = Value(row.setting))
                file.setValue(QString::fromLatin1(row.key), *value);
        }
        if (!language_.isEmpty()) file.setValue(QString::fromLatin1(kLanguageKey), language_);
        file.sync();
        written = file.status() == QSettings::NoError;
    }
    written =
        written && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(filePath_).constData()) == 0;
    if (!written) QFile::remove(temporary);
    lastWriteSucceeded_ = written;
}

}  // namespace talveno

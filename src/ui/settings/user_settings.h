// The user's settings kept between runs: the six settings of the Options
// dialog, any further on-off choices and the main window's size, in an INI
// file of the user's configuration folder. This is their one home.
//
// Every value is checked when the file is read; a key that is missing, of
// the wrong kind or out of range is simply not held, so whoever asks keeps
// its default. A file that is not a plain file, or is larger than any file
// this program writes, is not read at all. Every change rewrites the whole
// file from the values held, so a damaged file heals on the next change.
// Game files are a different matter and never pass through here.
#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

namespace talveno {

struct Game;

// Every value the file may hold. To add an on-off setting, add its name
// here and one row to the table in user_settings.cpp.
enum class Setting : int {
    FirstMove,
    GameMode,
    YourSign,
    Thinking,
    Sounds,
    Level,
    MasterComputer,  // Master answers instead of the ladder of levels
    MasterTime,      // Master's thinking time per move, an index of kMasterTimeChoices
    MarkLastMove,    // the last stone played wears a small mark on the board
    Coach,           // each move of the player is checked while the game goes on
    WindowWidth,
    WindowHeight,
    WindowMaximized,  // the window was maximised when last closed or resized
    Count
};

inline constexpr std::size_t kSettingCount = static_cast<std::size_t>(Setting::Count);

// Anything larger was not written by this program and is not parsed.
inline constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

class UserSettings {
public:
    // The store in the user's configuration folder.
    UserSettings();
    // The store in the given INI file; its folder is made when it is written.
    explicit UserSettings(QString filePath);

    // <configuration folder>/talveno/talveno.ini
    static QString DefaultFilePath();
    const QString& FilePath() const { return filePath_; }

    // The value held for a setting, if the file had a valid one or it was set.
    std::optional<int> Value(Setting setting) const;
    bool Flag(Setting setting, bool fallback) const;
    // Holds the value and rewrites the file; a value out of range is ignored.
    void Store(Setting setting, int value);
    void StoreFlag(Setting setting, bool value) { Store(setting, value ? 1 : 0); }

    // Overwrites the game's six user settings with the ones held; the others
    // keep what the game has (its defaults right after InitGame).
    void ApplyTo(Game& game) const;
    // Holds the game's six user settings and rewrites the file once.
    void StoreFrom(const Game& game);
    // "Reset!": forgets every user setting, on-off ones included, then holds
    // the game's (default) six. The window size is not a setting of the game
    // and stays.
    void ResetTo(const Game& game);

    // The window size held, or an invalid size.
    QSize WindowSize() const;
    void StoreWindowSize(QSize size);

    // The language the player chose in Settings > Language ("de", "pt_BR",
    // "en_XA"), or an empty string for the system's. Not cleared by "Reset!".
    const QString& Language() const { return language_; }
    void StoreLanguage(const QString& code);

    // False when the last write failed (a read-only folder, a folder in the way).
    bool LastWriteSucceeded() const { return lastWriteSucceeded_; }

private:
    void Read();
    void Write();

    QString filePath_;
    std::array<std::optional<int>, kSettingCount> values_{};
    QString language_;
    bool lastWriteSucceeded_ = true;
};

}  // namespace talveno

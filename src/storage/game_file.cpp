#include "storage/game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "game/moves.h"
#include "game/stone_sign.h"
#include "storage/atomic_file.h"

namespace talveno {

namespace {

// ---------------------------------------------------------------------------
// Reading

constexpr int kLineLimit = 29;  // a longer line is read on as the next line
constexpr char kMovePrefix[] = "MOVES=";
constexpr int kMovePrefixLength = 6;

// The bytes of an open file through a small fixed buffer: no heap, no stdio.
// A read error ends the input like end of file and is remembered.
class ByteSource {
public:
    explicit ByteSource(int fd) : fd_(fd) {}

    // The next byte (0..255), or -1 at the end of the input.
    int Peek() {
        if (position_ == size_ && !Refill()) return -1;
        return static_cast<unsigned char>(buffer_[position_]);
    }
    int Get() {
        const int byte = Peek();
        if (byte >= 0) ++position_;
        return byte;
    }
    bool Failed() const { return failed_; }

private:
    bool Refill() {
        if (ended_) return false;
        for (;;) {
            const ssize_t count = read(fd_, buffer_, sizeof buffer_);
            if (count > 0) {
                size_ = static_cast<int>(count);
                position_ = 0;
                return true;
            }
            if (count < 0 && errno == EINTR) continue;
            failed_ = count < 0;
            ended_ = true;
            return false;
        }
    }

    int fd_;
    char buffer_[4096];
    int size_ = 0;
    int position_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

// White space as the formatted integer read knows it.
bool IsSpace(int byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

bool IsDigit(int byte) { return byte >= '0' && byte <= '9'; }

// The characters of one number field, its blanks included, that the reader
// takes before giving up on it: a number fits in a few, and a file that keeps
// growing must not be read for as long as it grows.
constexpr int kNumberFieldLimit = 4096;

// One of the four numbers at the head of the file, read as a formatted
// decimal integer: white space (line ends and empty lines too), an optional
// sign, digits. Its text runs from the end of the number before it; the
// white space after the last number counts with that one. Every method
// returns false, having read no further, once the text grows longer than
// kNumberFieldLimit.
class NumberField {
public:
    explicit NumberField(ByteSource& source) : source_(source) {}

    // A value beyond int32 is clamped to INT32_MIN or INT32_MAX, both outside
    // every range the file allows, so it is judged by what is written, never
    // by a wrapped value. Without digits `value` keeps what it held.
    bool Read(int32_t& value) {
        if (!SkipSpace()) return false;
        int byte = 0;
        bool negative = false;
        if (source_.Peek() == '+' || source_.Peek() == '-') {
            if (!Take(byte)) return false;
            negative = byte == '-';
        }
        if (!IsDigit(source_.Peek())) return true;
        int64_t magnitude = 0;
        constexpr int64_t kCap = int64_t{INT32_MAX} + 1;
        while (IsDigit(source_.Peek())) {
            if (!Take(byte)) return false;
            magnitude = magnitude * 10 + (byte - '0');
            if (magnitude > kCap) magnitude = kCap;
        }
        const int64_t signedValue = negative ? -magnitude : magnitude;
        value = static_cast<int32_t>(signedValue > INT32_MAX ? INT32_MAX : signedValue);
        return true;
    }

    bool SkipSpace() {
        int byte = 0;
        while (IsSpace(source_.Peek())) {
            if (!Take(byte)) return false;
        }
        return true;
    }

private:
    bool Take(int& byte) {
        if (length_ == kNumberFieldLimit) return false;
        ++length_;
        byte = source_.Get();
        return true;
    }

    ByteSource& source_;
    int length_ = 0;
};

// Reads one line into the staging buffer: up to and including its '\n', but
// at most kLineLimit bytes. Returns its length as a C string, or -1 when the
// input had ended.
int ReadLine(ByteSource& source, char (&line)[30]) {
    std::memset(line, 0, sizeof line);
    int count = 0;
    while (count < kLineLimit) {
        const int byte = source.Get();
        if (byte < 0) break;
        line[count++] = static_cast<char>(byte);
        if (byte == '\n') break;
    }
    if (count == 0) return -1;
    return static_cast<int>(std::strlen(line));
}

bool BeginsWith(const char* line, const char* text) { return std::strncmp(line, text, std::strlen(text)) == 0; }

struct KeyText {
    const char* text;
    int value;
};

struct KeyLine {
    int errorCode;
    KeyText texts[6];
    int textCount;
};

// The seven key lines in file order, each with every text it may begin with.
constexpr KeyLine kKeyLines[] = {
    {ReadStatusError,
     {{"STATUS=GAMEINPROGRESS", InProgress},
      {"STATUS=NOWINNER", NoWinner},
      {"STATUS=COMPUTERWIN", ComputerWin},
      {"STATUS=PLAYERWIN", PlayerWin}},
     4},
    {ReadGameModeError, {{"GAMEMODE=TOSCORE", 0}, {"GAMEMODE=FIRSTTOWIN", 1}}, 2},
    {ReadSignError, {{"YOURSIGN=X", 0}, {"YOURSIGN=O", 1}}, 2},
    {ReadFirstMoveError, {{"FIRSTMOVE=COMPUTER", 0}, {"FIRSTMOVE=PLAYER", 1}}, 2},
    {ReadLevelError,
     {{"LEVEL=1", 0}, {"LEVEL=2", 1}, {"LEVEL=3", 2}, {"LEVEL=4", 3}, {"LEVEL=5", 4}, {"LEVEL=6", 5}},
     6},
    {ReadThinkingError, {{"THINKING=NO", 0}, {"THINKING=YES", 1}}, 2},
    {ReadSoundsError, {{"SOUNDS=NO", 0}, {"SOUNDS=YES", 1}}, 2},
};
constexpr int kKeyCount = sizeof kKeyLines / sizeof kKeyLines[0];

// The parsed key values in file order; -1 while not found.
enum KeyIndex { KeyStatus, KeyGameMode, KeySign, KeyFirstMove, KeyLevel, KeyThinking, KeySounds };

int ParseKeyLine(const KeyLine& key, const char* line) {
    int value = -1;
    for (int i = 0; i < key.textCount; ++i) {
        if (BeginsWith(line, key.texts[i].text)) value = key.texts[i].value;
    }
    return value;
}

// Odd moves belong to the side that moves first; the player's sign is the
// YOURSIGN value and the computer has the other one.
void SetMoverLabels(LoadStaging& staging, int yourSign, int firstMove) {
    const auto sign = static_cast<uint8_t>(yourSign);
    const char playerSign = SignLetter(SignOfStone(PlayerStone, sign));
    const char computerSign = SignLetter(SignOfStone(ComputerStone, sign));
    char player[9] = "Play (?)";
    char computer[9] = "Comp (?)";
    player[6] = playerSign;
    computer[6] = computerSign;
    std::memcpy(staging.firstMoverLabel, firstMove != 0 ? player : computer, sizeof player);
    std::memcpy(staging.secondMoverLabel, firstMove != 0 ? computer : player, sizeof player);
}

// The 17-character move text exactly as FormatMoveLine writes it for move
// `number`: anything else might name a cell off the board or hide a
// duplicate behind another spelling of the same row.
bool IsValidMoveText(const LoadStaging& staging, const char* text, int number) {
    if (!IsDigit(text[0]) || !IsDigit(text[1]) || !IsDigit(text[2])) return false;
    if ((text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0') != number) return false;
    const char* label = number % 2 == 1 ? staging.firstMoverLabel : staging.secondMoverLabel;
    if (std::memcmp(text + 4, label, 8) != 0) return false;
    if (text[3] != '.' || text[8] != ' ' || text[9] != '(' || text[11] != ')' || text[12] != ' ' || text[14] != '-') {
        return false;
    }
    int column = 0;
    int row = 0;
    return ParseMoveLineCell(text, column, row);
}

// Reads and stages move line `number`; false when it fails any check.
bool StageMoveLine(ByteSource& source, LoadStaging& staging, int number) {
    const int length = ReadLine(source, staging.lineBuffer);
    const char* text = staging.lineBuffer + kMovePrefixLength;
    std::memcpy(staging.stagedMoveLines[number], text, kMoveTextLength);
    staging.stagedMoveLines[number][kMoveTextLength] = '\0';
    std::memcpy(staging.stagedCellTexts[number], text + 13, 4);
    staging.stagedCellTexts[number][4] = '\0';
    if (length != 24 && length != 25) return false;
    if (!BeginsWith(staging.lineBuffer, kMovePrefix)) return false;
    return IsValidMoveText(staging, text, number);
}

// Two moves on one cell, judged by the cells the texts name.
bool HasDuplicateCell(const LoadStaging& staging) {
    uint16_t taken[kBoardSize + 1] = {};
    for (int number = 1; number <= staging.stagedMoveCount; ++number) {
        int column = 0;
        int row = 0;
        ParseMoveLineCell(staging.stagedMoveLines[number], column, row);
        const uint16_t bit = static_cast<uint16_t>(1u << row);
        if ((taken[column] & bit) != 0) return true;
        taken[column] |= bit;
    }
    return false;
}

// Every check of the file, in order; writes nothing but the staging area
// and `values`.
int CheckFile(ByteSource& source, LoadStaging& staging, int (&values)[kKeyCount]) {
    if (!NumberField(source).Read(staging.stagedMoveCount)) return ReadMoveCountError;
    if (staging.stagedMoveCount < 0 || staging.stagedMoveCount > kMaxMoves) return ReadMoveCountError;
    if (!NumberField(source).Read(staging.stagedColumn)) return ReadWinLineError;
    if (staging.stagedColumn < 0 || staging.stagedColumn > kBoardSize) return ReadWinLineError;
    if (!NumberField(source).Read(staging.stagedRow)) return ReadWinLineError;
    if (staging.stagedRow < 0 || staging.stagedRow > kBoardSize) return ReadWinLineError;
    NumberField direction(source);
    if (!direction.Read(staging.stagedDirection)) return ReadWinLineError;
    if (staging.stagedDirection < 0 || staging.stagedDirection > 3) return ReadWinLineError;
    // Empty lines may stand between the numbers and the first key.
    if (!direction.SkipSpace()) return ReadWinLineError;

    for (int key = 0; key < kKeyCount; ++key) {
        if (ReadLine(source, staging.lineBuffer) < 0) return kKeyLines[key].errorCode;
        values[key] = ParseKeyLine(kKeyLines[key], staging.lineBuffer);
        if (values[key] < 0) return kKeyLines[key].errorCode;
    }

    SetMoverLabels(staging, values[KeySign], values[KeyFirstMove]);
    for (int number = 1; number <= staging.stagedMoveCount; ++number) {
        if (!StageMoveLine(source, staging, number)) return ReadMoveLineError;
    }
    if (HasDuplicateCell(staging)) return ReadDuplicateMoveError;
    return ReadLoaded;
}

void ReplaceGame(Game& game, const int (&values)[kKeyCount]) {
    const LoadStaging& staging = game.loadStaging;
    ClearGame(game);
    game.moveCount = staging.stagedMoveCount;
    GameSettings& settings = game.gameSettings;
    settings.status = static_cast<GameStatus>(values[KeyStatus]);
    settings.gameMode = static_cast<uint8_t>(values[KeyGameMode]);
    settings.yourSign = static_cast<uint8_t>(values[KeySign]);
    settings.firstMove = static_cast<uint8_t>(values[KeyFirstMove]);
    settings.level = static_cast<uint8_t>(values[KeyLevel]);
    settings.thinking = static_cast<uint8_t>(values[KeyThinking]);
    settings.sounds = static_cast<uint8_t>(values[KeySounds]);
    game.winLine.column = staging.stagedColumn;
    game.winLine.row = staging.stagedRow;
    game.winLine.direction = staging.stagedDirection;
    for (int number = 1; number <= staging.stagedMoveCount; ++number) {
        int column = 0;
        int row = 0;
        ParseMoveLineCell(staging.stagedMoveLines[number], column, row);
        SetCell(game, column, row, StoneOfMove(game, number));
        ExtendMoveBounds(game, column, row);
    }
}

// Opens `path` for reading only if it is a regular file. Folders, pipes and
// devices are refused before they are opened and again after (the path may
// change in between); O_NONBLOCK keeps a pipe from stalling the open.
int OpenRegularFile(const char* path) {
    if (path == nullptr) return -1;
    struct stat status;
    if (stat(path, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

// ---------------------------------------------------------------------------
// Writing

// Big enough for the longest file: four numbers, seven keys, 144 moves.
constexpr int kFileCapacity = 4096;

class TextBuffer {
public:
    void Append(const char* text) { Append(text, std::strlen(text)); }
    void Append(const char* text, std::size_t length) {
        if (size_ + length > sizeof data_) {
            overflow_ = true;
            return;
        }
        std::memcpy(data_ + size_, text, length);
        size_ += length;
    }
    void AppendLine(const char* text) {
        Append(text);
        Append("\r\n", 2);
    }
    void AppendNumberLine(int value) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", value);
        AppendLine(number);
    }
    const char* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    bool Overflow() const { return overflow_; }

private:
    char data_[kFileCapacity];
    std::size_t size_ = 0;
    bool overflow_ = false;
};

constexpr const char* kStatusTexts[] = {"STATUS=GAMEINPROGRESS", "STATUS=NOWINNER", "STATUS=COMPUTERWIN",
                                        "STATUS=PLAYERWIN"};

void FormatGameFile(const Game& game, TextBuffer& out) {
    const GameSettings& settings = game.gameSettings;
    out.AppendNumberLine(game.moveCount);
    out.AppendNumberLine(game.winLine.column);
    out.AppendNumberLine(game.winLine.row);
    out.AppendNumberLine(game.winLine.direction);
    out.AppendLine(kStatusTexts[settings.status]);
    out.AppendLine(settings.gameMode != 0 ? "GAMEMODE=FIRSTTOWIN" : "GAMEMODE=TOSCORE");
    out.AppendLine(settings.yourSign != 0 ? "YOURSIGN=O" : "YOURSIGN=X");
    out.AppendLine(settings.firstMove != 0 ? "FIRSTMOVE=PLAYER" : "FIRSTMOVE=COMPUTER");
    char level[16];
    std::snprintf(level, sizeof level, "LEVEL=%d", settings.level + 1);
    out.AppendLine(level);
    out.AppendLine(settings.thinking == 1 ? "THINKING=YES" : "THINKING=NO");
    out.AppendLine(settings.sounds == 1 ? "SOUNDS=YES" : "SOUNDS=NO");
    for (int number = 1; number <= game.moveCount; ++number) {
        out.Append(kMovePrefix, kMovePrefixLength);
        out.Append(game.moveLines[number], kMoveTextLength);
        out.Append("\r\n", 2);
    }
    out.AppendLine("END OF FILE");
}

}  // namespace

int ReadGameFile(Game& game, const char* path) {
    LoadStaging& staging = game.loadStaging;
    staging.stagedMoveCount = -1;
    staging.stagedColumn = -1;
    staging.stagedRow = -1;
    staging.stagedDirection = -1;
    int values[kKeyCount] = {-1, -1, -1, -1, -1, -1, -1};

    const int fd = OpenRegularFile(path);
    if (fd < 0) return ReadOpenError;
    ByteSource source(fd);
    int result = CheckFile(source, staging, values);
    // A file that could not be read to its end was never really checked.
    if (source.Failed()) result = ReadOpenError;
    close(fd);
    if (result == ReadLoaded) ReplaceGame(game, values);
    return result;
}

void CopyStagedMoveLines(Game& game) {
    const LoadStaging& staging = game.loadStaging;
    for (int number = 1; number <= staging.stagedMoveCount && number <= kMaxMoves; ++number) {
        std::memcpy(game.moveLines[number], staging.stagedMoveLines[number], kMoveTextLength + 1);
    }
}

int WriteGameFile(const Game& game, const char* path) {
    // A state no file can hold: refuse it rather than read past moveLines
    // or leave the outcome line out.
    if (game.moveCount < 0 || game.moveCount > kMaxMoves || game.gameSettings.status > PlayerWin) {
        errno = EINVAL;
        return -1;
    }
    TextBuffer text;
    FormatGameFile(game, text);
    if (text.Overflow()) {
        errno = EOVERFLOW;
        return -1;
    }
    return WriteFileAtomically(path, text.Data(), text.Size()) ? 1 : -1;
}

const char* OpenErrorMessage(int code) {
    switch (code) {
        case ReadOpenError:
            return "Open Error!";
        case ReadStatusError:
            return "Status Error!";
        case ReadGameModeError:
            return "Game Mode Error!";
        case ReadSignError:
            return "Sign Error!";
        case ReadFirstMoveError:
            return "First Move Error!";
        case ReadLevelError:
            return "Level Error!";
        case ReadThinkingError:
            return "Thinking Error!";
        case ReadSoundsError:
            return "Sounds Error";
        case ReadMoveLineError:
            return "Play List Error";
        case ReadDuplicateMoveError:
            return "Duplicated Moves Error";
        case ReadMoveCountError:
            return "Number of Moves Error";
        case ReadWinLineError:
            return "Victory Direction Error";
        default:
            return "";
    }
}

}  // namespace talveno

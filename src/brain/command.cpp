/*
 * Turns one line of text into a Command. A trimmed line that opens with a digit or a minus sign is
 * read as a stone; otherwise its first word is looked up in a keyword table, whose entry says
 * which arguments to read from the rest. Bad input comes back as a value, with a string literal
 * for its error text, and nothing is kept between calls. The caller's text must outlive the word
 * of an unknown command.
 */
#include "brain/command.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace talveno::brain {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, whatever the locale; other bytes have to match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view FirstWord(std::string_view text, std::string_view& rest) {
    // The text must not begin with a blank, or the word comes back empty; both callers pass
    // trimmed text.
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    rest = Trim(text.substr(end));
    return text.substr(0, end);
}

// The whole of `text` (blanks around it allowed) as a decimal number.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    text = Trim(text);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    // Parsing stops at the first character that doesn't fit, so "15x" yields 15 but leaves stop
    // short of end and is refused. A number too large for the type sets error. A minus sign is
    // accepted, a leading plus is not.
    return error == std::errc() && stop == end;
}

// "a,b" or, with three wanted, "a,b,c".
bool ParseNumberList(std::string_view text, int* out, int wanted) {
    for (int i = 0; i < wanted; ++i) {
        // The last number takes all the text that is left, so a surplus part is refused: with two
        // wanted, "7,7,1" gives "7" and then "7,1", which ParseNumber turns down.
        const std::size_t comma = i + 1 < wanted ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return false;
        // Numbers ahead of the bad one are already in out, so callers must not use it after false.
        if (!ParseNumber(text.substr(0, comma), out[i])) return false;
        text = comma < text.size() ? text.substr(comma + 1) : std::string_view();
    }
    return true;
}

Command Invalid(const char* error) {
    Command command;
    command.kind = CommandKind::Invalid;
    // Only the pointer is kept, so the text must outlive the command.
    command.error = error;
    return command;
}

enum class Arguments : uint8_t { None, Size, Pair, Info };

struct Keyword {
    std::string_view name;
    CommandKind kind;
    Arguments arguments;
    const char* usage;  // the error text for wrong arguments
};

constexpr Keyword kKeywords[] = {
    {"START", CommandKind::Start, Arguments::Size, "START needs one board size, as in START 15"},
    {"RECTSTART", CommandKind::RectStart, Arguments::Pair, "RECTSTART needs width,height, as in RECTSTART 15,15"},
    {"RESTART", CommandKind::Restart, Arguments::None, "RESTART takes no arguments"},
    {"BEGIN", CommandKind::Begin, Arguments::None, "BEGIN takes no arguments"},
    {"TURN", CommandKind::Turn, Arguments::Pair, "TURN needs x,y, as in TURN 7,7"},
    {"BOARD", CommandKind::Board, Arguments::None, "BOARD takes no arguments"},
    {"DONE", CommandKind::Done, Arguments::None, "DONE takes no arguments"},
    {"TAKEBACK", CommandKind::Takeback, Arguments::Pair, "TAKEBACK needs x,y, as in TAKEBACK 7,7"},
    {"INFO", CommandKind::Info, Arguments::Info, "INFO needs a key and a value, as in INFO timeout_turn 1000"},
    {"END", CommandKind::End, Arguments::None, "END takes no arguments"},
    {"ABOUT", CommandKind::About, Arguments::None, "ABOUT takes no arguments"},
};

struct InfoName {
    std::string_view name;
    InfoKey key;
};

constexpr InfoName kInfoNames[] = {
    {"timeout_turn", InfoKey::TimeoutTurn},
    {"timeout_match", InfoKey::TimeoutMatch},
    {"time_left", InfoKey::TimeLeft},
    {"max_memory", InfoKey::MaxMemory},
    {"rule", InfoKey::Rule},
    {"thread_num", InfoKey::ThreadNum},
};

// "x,y,field", the only line without a keyword. A malformed one is still a
// stone line, so that inside BOARD it spoils the position rather than
// breaking off the BOARD.
Command ParseBoardStone(std::string_view line) {
    Command command;
    command.kind = CommandKind::BoardStone;
    int numbers[3];
    if (!ParseNumberList(line, numbers, 3)) {
        command.error = "a stone line inside BOARD is x,y,field, as in 7,7,1";
        return command;
    }
    // Checked before the cast, so field holds a named BoardField value. A 3 passes here and is
    // refused by BoardDraft::Add.
    if (numbers[2] < 1 || numbers[2] > 3) {
        command.error = "a stone's field is 1 (own), 2 (opponent) or 3";
        return command;
    }
    command.x = numbers[0];
    command.y = numbers[1];
    command.field = static_cast<BoardField>(numbers[2]);
    return command;
}

Command ParseInfo(std::string_view arguments, const char* usage) {
    std::string_view value;
    const std::string_view name = FirstWord(arguments, value);
    if (name.empty()) return Invalid(usage);
    Command command;
    command.kind = CommandKind::Info;
    for (const InfoName& known : kInfoNames) {
        if (SameWord(name, known.name)) command.infoKey = known.key;
    }
    // Keys this brain does not use are ignored whatever their value.
    if (command.infoKey == InfoKey::Other) return command;
    // The value is all that follows the key, so "timeout_turn 1000 5" fails just as a missing or
    // negative number does.
    if (!ParseNumber(value, command.infoValue) || command.infoValue < 0) {
        return Invalid("INFO's value must be a whole number of 0 or more");
    }
    return command;
}

}  // namespace

Command ParseCommand(std::string_view line) {
    line = Trim(line);
    if (line.empty()) return Command{};
    const char first = line.front();
    // The minus sign makes "-1,7,1" a stone off the board instead of an unknown command.
    if ((first >= '0' && first <= '9') || first == '-') return ParseBoardStone(line);

    std::string_view arguments;
    const std::string_view name = FirstWord(line, arguments);
    for (const Keyword& keyword : kKeywords) {
        if (!SameWord(name, keyword.name)) continue;
        // Records which keyword matched, which Invalid alone can't know.
        const auto invalid = [&keyword](const char* error) {
            Command bad = Invalid(error);
            bad.meant = keyword.kind;
            return bad;
        };
        Command command;
        command.kind = keyword.kind;
        int numbers[2];
        switch (keyword.arguments) {
            case Arguments::None:
                // The rest was trimmed by FirstWord, so trailing blanks don't count as arguments.
                if (!arguments.empty()) return invalid(keyword.usage);
                break;
            case Arguments::Size:
                if (!ParseNumber(arguments, command.x)) return invalid(keyword.usage);
                break;
            case Arguments::Pair:
                if (!ParseNumberList(arguments, numbers, 2)) return invalid(keyword.usage);
                command.x = numbers[0];
                command.y = numbers[1];
                break;
            case Arguments::Info: {
                Command info = ParseInfo(arguments, keyword.usage);
                // ParseInfo builds its own Command without seeing the keyword entry, so meant is
                // filled in here.
                if (info.kind == CommandKind::Invalid) info.meant = keyword.kind;
                return info;
            }
        }
        return command;
    }
    Command command;
    command.kind = CommandKind::Unknown;
    command.word = name;
    return command;
}

}  // namespace talveno::brain

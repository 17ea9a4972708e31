// Feeds arbitrary bytes to the brain as if a manager had sent them: cut into
// lines, parsed, and answered by a session over the real engine (searching a
// few nodes a move so runs stay fast). Beyond crashes and undefined
// behaviour it checks what the pieces promise: the lines do not depend on how
// the input was split between reads, every parsed command is well formed,
// and every answer is one printable line of a kind the protocol knows, with
// moves on the board.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "brain/command.h"
#include "brain/line_splitter.h"
#include "brain/session.h"
#include "search/search.h"

namespace {

using talveno::brain::Command;
using talveno::brain::CommandKind;
using talveno::brain::LineSplitter;
using talveno::search::kMaxBoardSize;

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

struct Line {
    std::string text;
    bool cut;
    bool operator==(const Line&) const = default;
};

// The lines of `bytes` read in pieces of `piece` bytes.
std::vector<Line> Split(std::string_view bytes, std::size_t piece) {
    static LineSplitter splitter;
    splitter = LineSplitter();
    std::vector<Line> lines;
    const auto onLine = [&](std::string_view line, bool cut) {
        Require(!line.empty() && line.size() <= LineSplitter::kMaxLine, "line length");
        Require(line.find_first_of("\r\n") == std::string_view::npos, "no line ending inside a line");
        lines.push_back({std::string(line), cut});
    };
    for (std::size_t at = 0; at < bytes.size(); at += piece) splitter.Feed(bytes.substr(at, piece), onLine);
    splitter.Finish(onLine);
    return lines;
}

bool Within(std::string_view part, std::string_view whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

void CheckCommand(std::string_view line, const Command& command) {
    switch (command.kind) {
        case CommandKind::Invalid:
            Require(*command.error != '\0', "an invalid command says why");
            break;
        case CommandKind::Unknown:
            Require(!command.word.empty() && Within(command.word, line), "unknown word is part of the line");
            break;
        case CommandKind::BoardStone:
            if (*command.error == '\0') {
                Require(static_cast<int>(command.field) >= 1 && static_cast<int>(command.field) <= 3, "field");
            }
            break;
        case CommandKind::Info:
            if (command.infoKey != talveno::brain::InfoKey::Other) Require(command.infoValue >= 0, "info value");
            break;
        default:
            Require(*command.error == '\0', "a valid command has no error");
            break;
    }
}

class CheckedReplies final : public talveno::brain::ReplySink {
public:
    void Send(std::string_view line) override {
        Require(!line.empty(), "no empty answers");
        for (const char c : line) Require(c >= ' ' && c <= '~', "answers are printable one-liners");
        static constexpr std::string_view kStarts[] = {"OK", "ERROR ", "UNKNOWN ", "MESSAGE ", "name=\""};
        for (const std::string_view start : kStarts) {
            if (line.substr(0, start.size()) == start) return;
        }
        int x = -1;
        int y = -1;
        int used = 0;
        const std::string text(line);
        Require(std::sscanf(text.c_str(), "%d,%d%n", &x, &y, &used) == 2 && used == static_cast<int>(text.size()),
                "an answer of a known kind or a move");
        Require(x >= 0 && x < kMaxBoardSize && y >= 0 && y < kMaxBoardSize, "move on the board");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<Line> lines = Split(bytes, bytes.size() + 1);
    Require(Split(bytes, 1) == lines, "lines do not depend on how reads split the input");
    Require(Split(bytes, 7) == lines, "lines do not depend on how reads split the input");

    static talveno::search::Engine engine(std::size_t{64} << 10);
    static std::atomic<bool> stop{false};
    static CheckedReplies replies;
    talveno::brain::Session session(engine, replies, stop);
    session.UseNodeLimit(64);
    for (const Line& line : lines) {
        const Command command = talveno::brain::ParseCommand(line.text);
        CheckCommand(line.text, command);
        if (!session.HandleLine(line.text, line.cut, std::chrono::steady_clock::now())) break;
    }
    return 0;
}

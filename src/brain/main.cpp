// pbrain-talveno: the searching engine behind the standard brain protocol,
// for tournament managers and other programs that drive five-in-a-row
// engines over standard input and output. One thread reads commands so that
// END is noticed while the other one is thinking.
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

#include "brain/command.h"
#include "brain/line_queue.h"
#include "brain/line_splitter.h"
#include "brain/session.h"
#include "search/search.h"

namespace {

using talveno::brain::LineQueue;

class StandardOutput final : public talveno::brain::ReplySink {
public:
    void Send(std::string_view line) override {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        // The manager waits for each answer, so none may sit in a buffer.
        std::fflush(stdout);
    }
};

// Queues every input line. END also raises `stop` at once, so a search in
// progress ends within 64 nodes, and reading stops there. At the
// end of input the lines already queued are still answered: a script piped
// in gets its moves.
void ReadInput(LineQueue& queue, std::atomic<bool>& stop) {
    static talveno::brain::LineSplitter splitter;
    bool ended = false;
    const auto onLine = [&](std::string_view line, bool cut) {
        if (ended) return;
        if (!cut && talveno::brain::ParseCommand(line).kind == talveno::brain::CommandKind::End) {
            stop.store(true);
            ended = true;
        }
        queue.PushLine(line, cut, std::chrono::steady_clock::now());
    };
    char buffer[4096];
    while (!ended) {
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        splitter.Feed(std::string_view(buffer, static_cast<std::size_t>(count)), onLine);
    }
    if (!ended) splitter.Finish(onLine);
    if (!ended) queue.PushEndOfInput();
}

}  // namespace

int main() {
    static LineQueue queue;
    static std::atomic<bool> stop{false};
    static talveno::brain::QueuedLine line;
    talveno::search::Engine engine(talveno::brain::kDefaultHashBytes);
    StandardOutput output;
    talveno::brain::Session session(engine, output, stop);

    std::thread reader(ReadInput, std::ref(queue), std::ref(stop));
    for (;;) {
        queue.Pop(line);
        if (line.endOfInput || !session.HandleLine(line.Text(), line.cut, line.receivedAt)) break;
    }
    // The reader has already returned: END or the end of input was the last
    // thing it queued.
    reader.join();
    return 0;
}

// pbrain-talveno: the searching engine behind the standard brain protocol,
// for tournament managers and other programs that drive five-in-a-row
// engines over standard input and output. One thread reads commands so that
// END is noticed while the other one is thinking.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// Queues every input line, each read's lines at once. END ends reading: the
// queue stops the search it interrupts and hands out the lines before it
// first, so a script piped in gets its moves.
void ReadInput(LineQueue& queue) {
    static talveno::brain::LineSplitter splitter;
    bool ended = false;
    const auto onLine = [&](std::string_view line, bool cut) {
        if (ended) return;
        if (!cut && talveno::brain::ParseCommand(line).kind == talveno::brain::CommandKind::End) {
            ended = true;
            queue.PushEndOfInput(true);
            return;
        }
        queue.PushLine(line, cut, std::chrono::steady_clock::now());
    };
    char buffer[4096];
    while (!ended) {
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        queue.BeginBatch();
        splitter.Feed(std::string_view(buffer, static_cast<std::size_t>(count)), onLine);
        queue.EndBatch();
    }
    if (!ended) {
        splitter.Finish(onLine);
        if (!ended) queue.PushEndOfInput(false);
    }
}

}  // namespace

// pbrain-talveno --nodes N searches every move to N nodes instead of against
// the clock, single-threaded: matches between builds that repeat exactly and
// do not depend on the machine's load.
uint64_t NodeLimitFromArguments(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--nodes") return std::strtoull(argv[i + 1], nullptr, 10);
    }
    return 0;
}

int main(int argc, char** argv) {
    static LineQueue queue;
    static talveno::brain::QueuedLine line;
    // The table is made at the first move, once max_memory is known.
    talveno::search::Engine engine(0);
    StandardOutput output;
    talveno::brain::Session session(engine, output, queue.StopFlag());
    session.UseHashBytes(talveno::brain::kDefaultHashBytes);
    session.UseNodeLimit(NodeLimitFromArguments(argc, argv));

    std::thread reader(ReadInput, std::ref(queue));
    for (;;) {
        queue.Pop(line);
        if (line.endOfInput || !session.HandleLine(line.Text(), line.cut, line.receivedAt)) break;
        for (std::size_t i = 0; i < line.droppedAfter; ++i) session.RefuseDroppedLine();
    }
    // The reader has already returned: END or the end of input was the last
    // thing it queued.
    reader.join();
    return 0;
}

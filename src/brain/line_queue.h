// Input lines handed from the reading thread to the thread that answers
// them. A fixed ring of slots, so memory stays bounded however fast a
// manager writes; the reader never waits for room, so it always sees END.
// Lines that find the ring full are not kept: they are counted, and each is
// answered with a refusal in its turn, one answer per command as always.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string_view>

#include "brain/line_splitter.h"

namespace talveno::brain {

struct QueuedLine {
    char text[LineSplitter::kMaxLine];
    std::size_t length = 0;
    bool cut = false;         // the line was longer than the buffer
    bool endOfInput = false;  // no line: END was read or standard input is closed
    // Lines after this one that found the ring full and were dropped.
    std::size_t droppedAfter = 0;
    std::chrono::steady_clock::time_point receivedAt;

    std::string_view Text() const { return std::string_view(text, length); }
};

class LineQueue {
public:
    static constexpr std::size_t kCapacity = 64;

    // The reader holds a batch open while it queues the lines of one read,
    // so that lines written together (a script piped in with END last) are
    // seen together: END then stops nothing that came before it.
    void BeginBatch();
    void EndBatch();
    void PushLine(std::string_view line, bool cut, std::chrono::steady_clock::time_point receivedAt);
    // END or the end of input: handed out once every line before it has been.
    void PushEndOfInput(bool endCommand);
    // Waits for the oldest line and copies it to `out`.
    void Pop(QueuedLine& out);

    // Raised when END arrives while a popped line is being worked on (its
    // search should stop); lowered as each new line is popped, so the lines
    // that were still waiting are answered in full.
    const std::atomic<bool>& StopFlag() const { return stop_; }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    QueuedLine slots_[kCapacity];
    std::size_t head_ = 0;  // oldest line
    std::size_t count_ = 0;
    bool batching_ = false;
    bool ended_ = false;
    bool lineInHand_ = false;  // the consumer is working on a popped line
    std::atomic<bool> stop_{false};
};

}  // namespace talveno::brain

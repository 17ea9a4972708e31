// Input lines handed from the reading thread to the thread that answers
// them. A fixed ring of slots: the reader waits when it is full, which only a
// manager sending dozens of commands during one search would cause.
#pragma once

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
    bool endOfInput = false;  // no line: standard input is closed
    std::chrono::steady_clock::time_point receivedAt;

    std::string_view Text() const { return std::string_view(text, length); }
};

class LineQueue {
public:
    static constexpr std::size_t kCapacity = 64;

    void PushLine(std::string_view line, bool cut, std::chrono::steady_clock::time_point receivedAt);
    void PushEndOfInput();
    // Waits for the oldest line and copies it to `out`.
    void Pop(QueuedLine& out);

private:
    QueuedLine& WaitForFreeSlot(std::unique_lock<std::mutex>& lock);
    void Commit(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable changed_;
    QueuedLine slots_[kCapacity];
    std::size_t head_ = 0;  // oldest line
    std::size_t count_ = 0;
};

}  // namespace talveno::brain

// Input lines handed from the reading thread to the thread that answers
// them, kept in a fixed ring of bytes, so memory stays bounded however much a
// manager writes.
//
// While the answering thread is idle or busy with a quick command, the reader
// waits for room: a whole position sent with BOARD in one write, however
// long, is read line by line and every line is answered. While a command that
// may search is being answered, the reader never waits, so it always sees
// END; lines that find the ring full then are not kept: they are counted, and
// each is answered with a refusal in its turn, one answer per command as
// always.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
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
    // What the ring keeps of each line besides its text.
    struct Header {
        std::chrono::steady_clock::time_point receivedAt;
        std::size_t droppedAfter;
        uint64_t read;  // the read of standard input the line came in
        uint16_t length;
        bool cut;
        bool maySearch;
    };
    // Room for this many lines of the greatest length, and for thousands of
    // the usual short ones.
    static constexpr std::size_t kLongLines = 64;
    static constexpr std::size_t kBytes = kLongLines * (sizeof(Header) + LineSplitter::kMaxLine);

    // The reader calls this before queueing the lines of each read. Lines
    // written together (a script piped in with END last) are answered
    // together: END stops only a search begun on a line of an earlier read.
    void BeginRead();
    // `maySearch` marks a command whose answer may take a search; the reader
    // does not wait for room while one is being answered.
    void PushLine(std::string_view line, bool cut, bool maySearch, std::chrono::steady_clock::time_point receivedAt);
    // END or the end of input: handed out once every line before it has been.
    void PushEndOfInput(bool endCommand);
    // Waits for the oldest line and copies it to `out`.
    void Pop(QueuedLine& out);

    // Raised when END arrives while a popped line is being worked on (its
    // search should stop); lowered as each new line is popped, so the lines
    // that were still waiting are answered in full.
    const std::atomic<bool>& StopFlag() const { return stop_; }

private:
    std::size_t FreeBytes() const { return kBytes - used_; }
    // Copies between the ring, from byte `at` on, wrapping at its end, and flat memory.
    void CopyIn(std::size_t at, const void* from, std::size_t size);
    void CopyOut(std::size_t at, void* to, std::size_t size) const;
    bool ReaderMayGoOn(std::size_t recordBytes) const;

    std::mutex mutex_;
    std::condition_variable lineReady_;
    std::condition_variable roomOrSearch_;
    unsigned char ring_[kBytes];
    std::size_t head_ = 0;  // the oldest line's header
    std::size_t used_ = 0;
    std::size_t lines_ = 0;
    std::size_t lastLine_ = 0;  // the newest line's header, while there is one
    uint64_t read_ = 0;
    bool ended_ = false;
    bool lineInHand_ = false;  // the consumer is working on a popped line
    bool inHandMaySearch_ = false;
    uint64_t inHandRead_ = 0;
    std::atomic<bool> stop_{false};
};

}  // namespace talveno::brain

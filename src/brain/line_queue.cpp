#include "brain/line_queue.h"

#include <algorithm>
#include <cstring>

namespace talveno::brain {

void LineQueue::CopyIn(std::size_t at, const void* from, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(from);
    const std::size_t first = std::min(size, kBytes - at);
    std::memcpy(ring_ + at, bytes, first);
    std::memcpy(ring_, bytes + first, size - first);
}

void LineQueue::CopyOut(std::size_t at, void* to, std::size_t size) const {
    auto* bytes = static_cast<unsigned char*>(to);
    const std::size_t first = std::min(size, kBytes - at);
    std::memcpy(bytes, ring_ + at, first);
    std::memcpy(bytes + first, ring_, size - first);
}

// The consumer answers a quick command in microseconds, so waiting for it to
// make room costs nothing; behind a search the reader would wait for as long
// as the search takes and not see END, so it goes on and drops the line.
bool LineQueue::ReaderMayGoOn(std::size_t recordBytes) const {
    return recordBytes <= FreeBytes() || (lineInHand_ && inHandMaySearch_);
}

void LineQueue::BeginRead() {
    std::lock_guard lock(mutex_);
    ++read_;
}

void LineQueue::PushLine(std::string_view line, bool cut, bool maySearch,
                         std::chrono::steady_clock::time_point receivedAt) {
    {
        std::unique_lock lock(mutex_);
        if (ended_) return;
        Header header{receivedAt, 0, read_, static_cast<uint16_t>(std::min(line.size(), LineSplitter::kMaxLine)), cut,
                      maySearch};
        const std::size_t recordBytes = sizeof header + header.length;
        roomOrSearch_.wait(lock, [&] { return ReaderMayGoOn(recordBytes); });
        if (recordBytes > FreeBytes()) {
            // The ring is never full while it is empty, so a newest line exists.
            Header newest;
            CopyOut(lastLine_, &newest, sizeof newest);
            ++newest.droppedAfter;
            CopyIn(lastLine_, &newest, sizeof newest);
            return;
        }
        const std::size_t at = (head_ + used_) % kBytes;
        CopyIn(at, &header, sizeof header);
        CopyIn((at + sizeof header) % kBytes, line.data(), header.length);
        lastLine_ = at;
        used_ += recordBytes;
        ++lines_;
    }
    lineReady_.notify_all();
}

void LineQueue::PushEndOfInput(bool endCommand) {
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
        if (endCommand && lineInHand_ && inHandRead_ < read_) stop_.store(true);
    }
    lineReady_.notify_all();
}

void LineQueue::Pop(QueuedLine& out) {
    {
        std::unique_lock lock(mutex_);
        lineInHand_ = false;
        lineReady_.wait(lock, [this] { return lines_ > 0 || ended_; });
        stop_.store(false);
        if (lines_ == 0) {
            out.length = 0;
            out.cut = false;
            out.endOfInput = true;
            out.droppedAfter = 0;
            out.receivedAt = std::chrono::steady_clock::now();
            return;
        }
        Header header;
        CopyOut(head_, &header, sizeof header);
        CopyOut((head_ + sizeof header) % kBytes, out.text, header.length);
        out.length = header.length;
        out.cut = header.cut;
        out.endOfInput = false;
        out.droppedAfter = header.droppedAfter;
        out.receivedAt = header.receivedAt;
        const std::size_t recordBytes = sizeof header + header.length;
        head_ = (head_ + recordBytes) % kBytes;
        used_ -= recordBytes;
        --lines_;
        lineInHand_ = true;
        inHandMaySearch_ = header.maySearch;
        inHandRead_ = header.read;
    }
    // Room was made, or a search may be about to begin: either lets a waiting reader go on.
    roomOrSearch_.notify_all();
}

}  // namespace talveno::brain

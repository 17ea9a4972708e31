#include "brain/line_queue.h"

#include <cstring>

namespace talveno::brain {

void LineQueue::BeginBatch() {
    std::lock_guard lock(mutex_);
    batching_ = true;
}

void LineQueue::EndBatch() {
    {
        std::lock_guard lock(mutex_);
        batching_ = false;
    }
    changed_.notify_all();
}

void LineQueue::PushLine(std::string_view line, bool cut, std::chrono::steady_clock::time_point receivedAt) {
    {
        std::lock_guard lock(mutex_);
        if (ended_) return;
        if (count_ == kCapacity) {
            ++slots_[(head_ + count_ - 1) % kCapacity].droppedAfter;
            return;
        }
        QueuedLine& slot = slots_[(head_ + count_) % kCapacity];
        slot.length = line.size() < sizeof slot.text ? line.size() : sizeof slot.text;
        std::memcpy(slot.text, line.data(), slot.length);
        slot.cut = cut;
        slot.endOfInput = false;
        slot.droppedAfter = 0;
        slot.receivedAt = receivedAt;
        ++count_;
    }
    changed_.notify_all();
}

void LineQueue::PushEndOfInput(bool endCommand) {
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
        if (endCommand && lineInHand_) stop_.store(true);
    }
    changed_.notify_all();
}

void LineQueue::Pop(QueuedLine& out) {
    std::unique_lock lock(mutex_);
    lineInHand_ = false;
    changed_.wait(lock, [this] { return !batching_ && (count_ > 0 || ended_); });
    stop_.store(false);
    if (count_ == 0) {
        out.length = 0;
        out.cut = false;
        out.endOfInput = true;
        out.droppedAfter = 0;
        out.receivedAt = std::chrono::steady_clock::now();
        return;
    }
    const QueuedLine& slot = slots_[head_];
    out.length = slot.length;
    std::memcpy(out.text, slot.text, slot.length);
    out.cut = slot.cut;
    out.endOfInput = false;
    out.droppedAfter = slot.droppedAfter;
    out.receivedAt = slot.receivedAt;
    head_ = (head_ + 1) % kCapacity;
    --count_;
    lineInHand_ = true;
}

}  // namespace talveno::brain

#include "brain/line_queue.h"

#include <cstring>

namespace talveno::brain {

QueuedLine& LineQueue::WaitForFreeSlot(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [this] { return count_ < kCapacity; });
    return slots_[(head_ + count_) % kCapacity];
}

void LineQueue::Commit(std::unique_lock<std::mutex>& lock) {
    ++count_;
    lock.unlock();
    changed_.notify_all();
}

void LineQueue::PushLine(std::string_view line, bool cut, std::chrono::steady_clock::time_point receivedAt) {
    std::unique_lock lock(mutex_);
    QueuedLine& slot = WaitForFreeSlot(lock);
    slot.length = line.size() < sizeof slot.text ? line.size() : sizeof slot.text;
    std::memcpy(slot.text, line.data(), slot.length);
    slot.cut = cut;
    slot.endOfInput = false;
    slot.receivedAt = receivedAt;
    Commit(lock);
}

void LineQueue::PushEndOfInput() {
    std::unique_lock lock(mutex_);
    QueuedLine& slot = WaitForFreeSlot(lock);
    slot.length = 0;
    slot.cut = false;
    slot.endOfInput = true;
    slot.receivedAt = std::chrono::steady_clock::now();
    Commit(lock);
}

void LineQueue::Pop(QueuedLine& out) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return count_ > 0; });
    const QueuedLine& slot = slots_[head_];
    out.length = slot.length;
    std::memcpy(out.text, slot.text, slot.length);
    out.cut = slot.cut;
    out.endOfInput = slot.endOfInput;
    out.receivedAt = slot.receivedAt;
    head_ = (head_ + 1) % kCapacity;
    --count_;
    lock.unlock();
    changed_.notify_all();
}

}  // namespace talveno::brain

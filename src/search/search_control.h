// When a search must stop: a node budget (exact, so node-limited searches
// repeat), a deadline on the steady clock and a stop flag set from another
// thread (both looked at every 64 nodes).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace talveno::search {

class SearchControl {
public:
    using Clock = std::chrono::steady_clock;

    void Start(uint32_t timeMs, uint64_t nodeLimit, const std::atomic<bool>* stop) {
        start_ = Clock::now();
        hasDeadline_ = timeMs > 0;
        deadline_ = start_ + std::chrono::milliseconds(timeMs);
        nodeLimit_ = nodeLimit;
        stop_ = stop;
        nodes_ = 0;
        aborted_ = stop != nullptr && stop->load(std::memory_order_relaxed);
        EndPhase();
    }

    // Counts one node; true once the search (or the current phase) has to give up.
    bool Tick() {
        ++nodes_;
        if (aborted_ || phaseOver_) return true;
        if (nodeLimit_ != 0 && nodes_ >= nodeLimit_) {
            aborted_ = true;
        } else if ((nodes_ & kPollMask) == 0) {
            Poll();
        }
        if (phaseNodeLimit_ != 0 && nodes_ >= phaseNodeLimit_) phaseOver_ = true;
        return aborted_ || phaseOver_;
    }

    // A phase of the search that may use `share` of the whole budget from
    // now on; running out ends the phase, not the search.
    void BeginPhase(double share) {
        phaseOver_ = false;
        phaseNodeLimit_ =
            nodeLimit_ == 0 ? 0 : nodes_ + static_cast<uint64_t>(static_cast<double>(nodeLimit_) * share) + 1;
        phaseHasDeadline_ = hasDeadline_;
        phaseDeadline_ = Clock::now() + std::chrono::duration_cast<Clock::duration>((deadline_ - start_) * share);
    }
    void EndPhase() {
        phaseOver_ = false;
        phaseNodeLimit_ = 0;
        phaseHasDeadline_ = false;
    }

    bool Aborted() const { return aborted_ || phaseOver_; }
    Clock::time_point StartTime() const { return start_; }
    bool SearchAborted() const { return aborted_; }
    uint64_t Nodes() const { return nodes_; }
    uint64_t NodeLimit() const { return nodeLimit_; }
    bool HasDeadline() const { return hasDeadline_; }

    uint32_t ElapsedMs() const {
        return static_cast<uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
    }

    // The share (0..1) of the budget used so far: the larger of time and nodes.
    double UsedShare(uint32_t timeMs) const {
        double share = 0;
        if (hasDeadline_ && timeMs > 0) {
            const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
            share = elapsed / timeMs;
        }
        if (nodeLimit_ != 0) {
            const double nodeShare = static_cast<double>(nodes_) / static_cast<double>(nodeLimit_);
            if (nodeShare > share) share = nodeShare;
        }
        return share;
    }

private:
    static constexpr uint64_t kPollMask = 63;

    void Poll() {
        if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) aborted_ = true;
        if (!hasDeadline_) return;
        const Clock::time_point now = Clock::now();
        if (now >= deadline_) aborted_ = true;
        if (phaseHasDeadline_ && now >= phaseDeadline_) phaseOver_ = true;
    }

    Clock::time_point start_{};
    Clock::time_point deadline_{};
    bool hasDeadline_ = false;
    uint64_t nodeLimit_ = 0;
    const std::atomic<bool>* stop_ = nullptr;
    uint64_t nodes_ = 0;
    bool aborted_ = false;
    bool phaseOver_ = false;
    uint64_t phaseNodeLimit_ = 0;
    bool phaseHasDeadline_ = false;
    Clock::time_point phaseDeadline_{};
};

}  // namespace talveno::search

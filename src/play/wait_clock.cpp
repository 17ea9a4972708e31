#include "play/wait_clock.h"

#include <chrono>
#include <thread>

namespace talveno {

uint32_t SteadyWaitClock::TickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Short enough that a 160 ms wait overshoots by a few milliseconds at most,
// long enough that a blink does not keep a core busy.
void SteadyWaitClock::Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(4)); }

}  // namespace talveno

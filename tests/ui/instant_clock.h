// A clock for the window's blinks that moves on at each pause, so that a
// blink of about a second takes no real time; `now` says how long the
// window waited by its own clock.
#pragma once

#include <cstdint>

#include "play/wait_clock.h"

namespace talveno {

class InstantClock final : public WaitClock {
public:
    uint32_t TickCount() override { return now; }
    void Pause() override { now += 10; }

    uint32_t now = 1000;
};

}  // namespace talveno

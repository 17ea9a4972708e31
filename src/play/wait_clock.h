// The millisecond tick counter that the blinks wait on, and the short pause
// between two looks at it, behind one seam so tests can run a blink in no time.
#pragma once

#include <cstdint>

namespace talveno {

class WaitClock {
public:
    virtual ~WaitClock() = default;
    // Milliseconds since some fixed moment; wraps around like any 32-bit tick counter.
    virtual uint32_t TickCount() = 0;
    // Gives the processor away for a moment between two looks at the counter.
    virtual void Pause() = 0;
};

// The real clock: steady time and a pause of a few milliseconds.
class SteadyWaitClock final : public WaitClock {
public:
    uint32_t TickCount() override;
    void Pause() override;
};

}  // namespace talveno

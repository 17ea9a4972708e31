// The computer player's one source of chance. By default every SeedRandom
// starts the generator afresh from the calendar time in whole seconds, so two
// draws within the same second agree. Tests and tools can fix the seed or
// script the draws; nothing here allocates.
#pragma once

#include <cstdint>

namespace talveno {

inline constexpr int kRandomMax = 32767;

// Seeds the generator from the seed source (the clock unless a seed is fixed).
void SeedRandom();

// The next draw, 0..kRandomMax.
int DrawRandom();

// Every later SeedRandom uses `seed` instead of the clock.
void FixRandomSeed(uint32_t seed);

// SeedRandom reads the clock again (the default).
void UseClockSeed();

inline constexpr int kMaxScriptedDraws = 32;

// The next `count` draws return `draws` in order (each reduced to 0..kRandomMax),
// whatever the seed; after that the generator takes over again. At most
// kMaxScriptedDraws are kept.
void ScriptRandomDraws(const int* draws, int count);

// Drops any scripted draws that are left.
void ClearRandomScript();

}  // namespace talveno

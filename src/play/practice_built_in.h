// The built-in "find the win" positions, in the threat suite's line form
// (review::ParseSuitePosition reads them).
#pragma once

namespace talveno {

inline constexpr int kBuiltInPracticeCount = 24;
extern const char* const kBuiltInPractice[kBuiltInPracticeCount];

}  // namespace talveno

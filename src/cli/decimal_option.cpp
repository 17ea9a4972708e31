/*
 * Turns digit-only text into a bounded number, with a CLI11 validator built on the same parser so
 * that check and conversion agree.
 */
#include "decimal_option.h"

#include <charconv>

namespace talveno::cli {

bool ParseDecimal(const std::string& text, uint64_t max, uint64_t& value) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 10);
    // Digits can still be too large: with max 255, "256" parses but is refused, and `value` keeps
    // what it had.
    if (error != std::errc() || end != text.data() + text.size() || number > max) return false;
    value = number;
    return true;
}

CLI::Validator DecimalNumber(uint64_t max) {
    const std::string range = "a decimal number from 0 to " + std::to_string(max);
    return CLI::Validator(
        [max, range](const std::string& text) {
            uint64_t ignored = 0;
            // CLI11 takes an empty result as accepted, any other as the error message.
            return ParseDecimal(text, max, ignored) ? std::string() : "'" + text + "' is not " + range;
        },
        "", "decimal number");
}

}  // namespace talveno::cli

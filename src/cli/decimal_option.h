// Options that take a plain decimal number. CLI11 on its own reads an empty
// text as 0, "010" as octal 8, "0x10" as hex and accepts blanks and a sign;
// these options take digits only, so anything else is a usage error.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <limits>
#include <string>

namespace talveno::cli {

// The value of `text` when it is one or more decimal digits worth at most
// `max`; false otherwise.
bool ParseDecimal(const std::string& text, uint64_t max, uint64_t& value);

// Rejects any text that ParseDecimal would not take, naming the range.
CLI::Validator DecimalNumber(uint64_t max);

// Adds `name` to `command`, storing its number in `value` (0 to the largest
// Unsigned).
template <typename Unsigned>
CLI::Option* AddDecimalOption(CLI::App* command, const std::string& name, Unsigned& value,
                              const std::string& description) {
    constexpr uint64_t kMax = std::numeric_limits<Unsigned>::max();
    CLI::Option* option = command->add_option_function<std::string>(
        name,
        [&value](const std::string& text) {
            uint64_t number = 0;
            ParseDecimal(text, kMax, number);
            value = static_cast<Unsigned>(number);
        },
        description);
    option->check(DecimalNumber(kMax));
    option->type_name("UINT");
    return option;
}

}  // namespace talveno::cli

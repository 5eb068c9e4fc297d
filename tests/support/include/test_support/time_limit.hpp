#pragma once

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace support {

// A whole number of at least LEAST from the environment variable NAME, or
// FALLBACK when it is unset or empty; anything else stops the run, since a
// setting silently ignored would make a run look like another.
inline int WholeNumberSetting(const char* name, int fallback, int least) {
    const char* setting = std::getenv(name);
    if (setting == nullptr || *setting == '\0') {
        return fallback;
    }
    const std::string_view text(setting);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < least) {
        throw std::invalid_argument(std::string(name) + " must be a whole number of at least " +
                                    std::to_string(least));
    }
    return value;
}

// How long a wait on the system may take before it gives up. The limits are
// set for Wine on the host; an emulated machine runs the same steps many
// times slower, and TEST_TIME_SCALE (a whole number, 1 when unset) stretches
// every limit by that factor instead of each wait guessing its own.
inline int TimeScale() {
    static const int scale = WholeNumberSetting("TEST_TIME_SCALE", 1, 1);
    return scale;
}

inline std::chrono::milliseconds TimeLimit(std::chrono::milliseconds limit) {
    return limit * TimeScale();
}

}  // namespace support

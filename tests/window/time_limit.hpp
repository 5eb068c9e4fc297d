#pragma once

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

// How long a wait on the system may take before a test gives up. The limits
// are set for Wine on the host; an emulated machine runs the same steps many
// times slower, and TEST_TIME_SCALE (a whole number, 1 when unset) stretches
// every limit by that factor instead of each test guessing its own.
inline int TimeScale() {
    static const int scale = [] {
        const char* setting = std::getenv("TEST_TIME_SCALE");
        if (setting == nullptr || *setting == '\0') {
            return 1;
        }
        const std::string_view text(setting);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || value < 1) {
            throw std::invalid_argument("TEST_TIME_SCALE must be a whole number of at least 1");
        }
        return value;
    }();
    return scale;
}

inline std::chrono::milliseconds TimeLimit(std::chrono::milliseconds limit) {
    return limit * TimeScale();
}

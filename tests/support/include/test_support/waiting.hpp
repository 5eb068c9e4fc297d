#pragma once

// The one bounded wait of the library: every other wait on the system or on
// another process (a window, a paint, a process ending, the pointer or the
// focus moving) is a condition polled by it, so that each has a limit and a
// name the case watchdog can tell. Its pair for messages is the bounded send
// (bounded_send.hpp), named alike: TryX gives a bool or nothing, X throws.

#include <chrono>
#include <functional>
#include <string_view>

namespace support {

// How long a wait may take unless it says otherwise.
inline constexpr std::chrono::milliseconds WaitLimit = std::chrono::seconds(10);
inline constexpr std::chrono::milliseconds PollEvery = std::chrono::milliseconds(10);

// Polls until the condition holds; false when the time (stretched by
// TimeLimit) ran out first. WHAT names the awaited state for the case
// watchdog ("the window in front"). Between polls it sleeps POLL_EVERY, or
// with zero only gives up its turn, for a caller that times what it waits for.
[[nodiscard]] bool TryWaitFor(std::string_view what, const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = WaitLimit,
                              std::chrono::milliseconds pollEvery = PollEvery);

// The same, throwing std::runtime_error that names WHAT and the limit.
void WaitFor(std::string_view what, const std::function<bool()>& condition,
             std::chrono::milliseconds limit = WaitLimit,
             std::chrono::milliseconds pollEvery = PollEvery);

}  // namespace support

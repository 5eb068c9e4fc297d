#include "test_support/waiting.hpp"

#include "test_support/time_limit.hpp"

#include <thread>

namespace support {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
               std::chrono::milliseconds pollEvery) {
    const auto giveUp = std::chrono::steady_clock::now() + TimeLimit(limit);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        if (pollEvery.count() == 0) {
            std::this_thread::yield();
        } else {
            std::this_thread::sleep_for(pollEvery);
        }
    }
    return true;
}

bool BringToFront(HWND window) {
    SetForegroundWindow(window);
    return WaitUntil([window] { return GetForegroundWindow() == window; });
}

}  // namespace support

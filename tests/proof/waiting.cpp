/*
 * Polls a condition every 10 ms until it holds or time runs out. The foreground and pointer
 * helpers request a change, poll until the system reports it, and throw if it never does.
 */
#include "waiting.hpp"

#include "time_limit.hpp"

#include <stdexcept>
#include <thread>

namespace proof {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + TimeLimit(limit);
    // The condition is tested before the clock, so even an expired limit gets one test.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void BringToFront(HWND window) {
    SetForegroundWindow(window);
    if (!WaitUntil([window] { return GetForegroundWindow() == window; })) {
        throw std::runtime_error("the window did not come to the front");
    }
}

void MovePointerTo(POINT screenPoint) {
    SetCursorPos(screenPoint.x, screenPoint.y);
    const bool moved = WaitUntil([screenPoint] {
        POINT now{};
        return GetCursorPos(&now) != FALSE && now.x == screenPoint.x && now.y == screenPoint.y;
    });
    if (!moved) {
        throw std::runtime_error("the mouse pointer did not move");
    }
}

}  // namespace proof

#include "test_support/painted.hpp"

#include "test_support/bounded_send.hpp"

namespace support {
namespace {

bool ownWaitsForPaint(HWND window) {
    return GetUpdateRect(window, nullptr, FALSE) != FALSE;
}

BOOL CALLBACK noteWaitingChild(HWND child, LPARAM found) {
    if (!ownWaitsForPaint(child)) {
        return TRUE;
    }
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

}  // namespace

bool WaitsForPaint(HWND window) {
    bool waiting = ownWaitsForPaint(window);
    if (!waiting) {
        EnumChildWindows(window, noteWaitingChild, reinterpret_cast<LPARAM>(&waiting));
    }
    return waiting;
}

bool TryWaitForPainted(HWND window, std::chrono::milliseconds limit,
                       std::chrono::milliseconds pollEvery) {
    // A thread paints only when it has no message to handle, so a message it
    // answers after its update regions are empty comes after those paints.
    return TryWaitFor("the window painted: " + DescribeWindow(window), [&] {
        return !WaitsForPaint(window) && TrySendWithin(window, WM_NULL, 0, 0, limit).has_value() &&
               !WaitsForPaint(window);
    }, limit, pollEvery);
}

}  // namespace support

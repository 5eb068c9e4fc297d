#include "test_support/painted.hpp"

#include "test_support/bounded_send.hpp"
#include "test_support/waiting.hpp"

namespace support {
namespace {

// The system keeps each window's update region itself, so asking for it
// sends the window nothing.
bool waitsForPaint(HWND window) {
    return GetUpdateRect(window, nullptr, FALSE) != FALSE;
}

BOOL CALLBACK noteWaitingChild(HWND child, LPARAM found) {
    if (!waitsForPaint(child)) {
        return TRUE;
    }
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

bool anyWaitsForPaint(HWND window) {
    bool waiting = waitsForPaint(window);
    if (!waiting) {
        EnumChildWindows(window, noteWaitingChild, reinterpret_cast<LPARAM>(&waiting));
    }
    return waiting;
}

}  // namespace

bool WaitUntilPainted(HWND window, std::chrono::milliseconds limit) {
    // A thread paints only when it has no message to handle, so a message it
    // answers after its update regions are empty comes after those paints.
    return WaitUntil("the window painted: " + DescribeWindow(window), [&] {
        return !anyWaitsForPaint(window) && TrySendWithin(window, WM_NULL, 0, 0).has_value() &&
               !anyWaitsForPaint(window);
    }, limit);
}

}  // namespace support

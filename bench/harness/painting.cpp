/*
 * Tests the window's own update region first and walks its descendants only when that is empty,
 * stopping at the first one awaiting paint.
 */
#include "painting.hpp"

namespace {

BOOL CALLBACK findWaitingForPaint(HWND child, LPARAM found) {
    if (GetUpdateRect(child, nullptr, FALSE) == FALSE) {
        return TRUE;
    }
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

}  // namespace

bool WaitsForPaint(HWND window) {
    bool found = GetUpdateRect(window, nullptr, FALSE) != FALSE;
    if (!found) {
        EnumChildWindows(window, findWaitingForPaint, reinterpret_cast<LPARAM>(&found));
    }
    return found;
}

#pragma once

#include <windows.h>

// Whether some part of the window, or of a control in it, is still to be
// painted. Asking sends the program no message.
[[nodiscard]] bool WaitsForPaint(HWND window);

#pragma once

// Runs the window probe (inside/window_probe.dll, beside this test program)
// in the program's own process and brings back what it saw.

#include "inside/inside_view.hpp"
#include "project1_process.hpp"

namespace proof {

// Throws when the probe cannot be loaded or run there.
[[nodiscard]] InsideView LookInside(const Project1Process& program);

// What the probe saw of one control; throws when it did not see it.
[[nodiscard]] const InsideControl& SeenControl(const InsideView& view, HWND control);

}  // namespace proof

#pragma once

// Runs the window probe (inside/window_probe.dll, beside this test program)
// in the program's own process, on the thread that owns its window, and
// brings back what it saw. The probe is a WH_GETMESSAGE hook on that thread,
// there only while a look lasts: no thread of the test's runs in the program.

#include "inside/inside_view.hpp"
#include "probe_link.hpp"
#include "test_support/program_driver.hpp"

#include <windows.h>

#include <cstdint>

namespace proof {

class InsideLook {
public:
    // The shared memory the probe fills in, and the probe loaded here, which
    // is where the hook's code is found; throws when either cannot be had.
    explicit InsideLook(const support::ProgramDriver& program);

    // Hooks the window's thread, wakes it with the probe's message, waits a
    // limited time for what the probe saw and unhooks again. Throws naming
    // what it waited for when the probe did not answer.
    [[nodiscard]] InsideView Look();

    // The same, after the probe has told the window, from its own thread,
    // that its resolution is now PIXELS_PER_INCH (InsideResolutionChange),
    // suggesting the rectangle SUGGESTED.
    [[nodiscard]] InsideView LookAfterResolutionChange(UINT pixelsPerInch, const RECT& suggested);

    // How many times the probe has been called for its message so far.
    [[nodiscard]] std::uint32_t HookCalls() const;

    // Posts the last look's message again, so that a hook still there would
    // be called for it.
    void PostTheProbesMessage() const;

private:
    [[nodiscard]] InsideView LookAfter(const InsideResolutionChange& change);

    HWND form_;
    DWORD threadId_;
    DWORD processId_;
    UINT message_;
    std::uint32_t looks_ = 0;
    SharedWithTheProbe<InsideView> shared_;
    LoadedProbe probe_;
};

// One look, for a test that needs no more.
[[nodiscard]] InsideView LookInside(const support::ProgramDriver& program);

// What the probe saw of one control; throws when it did not see it. The
// record is a part of VIEW, so a view that is about to go is refused.
[[nodiscard]] const InsideControl& SeenControl(const InsideView& view, HWND control);
const InsideControl& SeenControl(const InsideView&& view, HWND control) = delete;

}  // namespace proof

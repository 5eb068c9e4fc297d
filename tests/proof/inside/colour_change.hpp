#pragma once

// A change of the system's colours made inside the program: Wine keeps the
// system's colours for each process, so SetSysColors called in the test's
// own process would never reach the program's window. The test fills in the
// colours to set, in a named block of shared memory, and sends the probe's
// message to the window; a WH_CALLWNDPROC hook of the probe on the window's
// thread sets them there, keeps the ones they replaced and asks the window
// to be drawn again, as Windows does after SetSysColors (Wine does not).

#include <windows.h>

#include <cstdint>
#include <string>

namespace proof {

struct ColourChange {
    std::uint64_t form;  // filled in by the test: the window to draw again
    std::uint32_t buttonFace;  // COLOR_BTNFACE to set, a COLORREF
    std::uint32_t windowText;  // COLOR_WINDOWTEXT to set
    std::uint32_t previousButtonFace;  // what they were, filled in by the probe
    std::uint32_t previousWindowText;
    std::int32_t changed;  // 1 once set; -1: the hook ran on a thread that does not own the window
};

inline constexpr const char* colourChangeEntry = "ChangeSystemColoursHook";
inline constexpr const wchar_t* colourChangeMessage = L"window_probe: change the system colours";

inline std::wstring ColourChangeName(DWORD programProcessId) {
    return L"window_probe.colours." + std::to_wstring(programProcessId);
}

}  // namespace proof

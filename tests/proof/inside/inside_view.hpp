#pragma once

// What the window probe sees from inside the program's process, in a named
// block of shared memory that the test reads back: the fonts the controls
// actually draw with, whether Marlett is there for the caption buttons, and
// the DPI awareness the system gave the program. Before it looks, the probe
// can tell the window that its resolution changed, as Windows does. Plain
// data of fixed size, the same in both processes.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace proof {

inline constexpr std::size_t InsideMaxControls = 16;
inline constexpr std::size_t InsideFaceLength = LF_FACESIZE;

struct InsideControl {
    std::uint64_t window;  // the control's HWND
    wchar_t face[InsideFaceLength];  // the face the control's font realised as
    std::int32_t fontHeight;  // tmHeight of that font
    std::int32_t textWidth;  // the control's text in that font, lines as the labels break them
    std::int32_t textHeight;
    std::int32_t missingGlyphs;  // characters of the text the font has no glyph for
    wchar_t firstMissing;
};

// What Windows does when a window moves to a screen of another resolution:
// it asks the window for its size there (WM_GETDPISCALEDSIZE), then tells it
// the resolution with the rectangle it suggests (WM_DPICHANGED), of the size
// the window asked for, or of the window's own scaled by the resolutions.
struct InsideResolutionChange {
    std::uint32_t pixelsPerInch;  // filled in by the test; 0: no change, only the look
    RECT suggested;  // filled in by the test: the rectangle scaled by the resolutions
    std::int32_t askedForSize;  // 1 when the window answered WM_GETDPISCALEDSIZE
    SIZE askedSize;  // the size it asked for
};

struct InsideView {
    std::uint64_t form;  // filled in by the test: the main window to look at
    InsideResolutionChange change;
    // Filled in by the test: the number the probe's message of this look
    // carries. A message of an earlier look that the window's thread takes
    // late, after sent messages, is left alone.
    std::uint32_t look;
    std::int32_t looked;  // 1 once the probe has filled in the rest; -1: not the window's thread
    std::uint32_t hookCalls;  // how many times the probe was called for its message
    std::uint32_t probeThread;  // the thread it ran on
    std::uint32_t controlCount;
    InsideControl controls[InsideMaxControls];
    wchar_t marlettFace[InsideFaceLength];
    std::int32_t marlettHasCloseGlyph;
    std::int32_t processAwareness;  // a DPI_AWARENESS
    std::uint32_t systemDpi;  // the resolution the system tells the program
};

// The probe's entry: a WH_GETMESSAGE hook on the window's own thread, which
// looks when that thread takes the probe's message and turns it into WM_NULL.
inline constexpr const char* InsideProbeEntry = "LookAtWindowHook";
inline constexpr const wchar_t* InsideProbeFile = L"window_probe.dll";
inline constexpr const wchar_t* InsideProbeMessage = L"window_probe: look at the window";

// The shared memory the probe fills in, named after the program's process.
inline std::wstring InsideViewName(DWORD programProcessId) {
    return L"window_probe.view." + std::to_wstring(programProcessId);
}

}  // namespace proof

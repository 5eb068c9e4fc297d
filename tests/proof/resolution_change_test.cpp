// Moved to a screen of another resolution, the window lays itself out again
// by the resolution rule, from its design: Windows asks it for its size there
// (WM_GETDPISCALEDSIZE), then tells it the new resolution with the rectangle
// it suggests (WM_DPICHANGED). Wine never does either, so the window probe
// does both from inside the program, on the window's own thread, as Windows
// would. Each change must give what a start at that resolution gives, and the
// way back the very layout the program started with, its texts and its focus
// as they were.

#include "expected_layout.hpp"
#include "inside_look.hpp"
#include "oracle/main_form.hpp"
#include "test_support/program_driver.hpp"
#include "test_support/screenshot.hpp"
#include "test_support/window_controls.hpp"
#include "test_support/window_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace proof {
namespace {

using namespace support;

constexpr std::size_t controlCount = oracle::Controls.size();

// Left, top, width and height, and width and height, which gtest prints and compares.
using Place = std::array<LONG, 4>;
using Extent = std::array<LONG, 2>;

Place placeOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Extent extentOf(const SIZE& size) {
    return {size.cx, size.cy};
}

// What a change of resolution moves: the client area, each control's place
// and the height of the font it draws with, in the oracle's order.
struct Layout {
    Extent client;
    std::array<Place, controlCount> places;
    std::array<int, controlCount> fontHeights;
};

Layout layoutOf(const ProgramDriver& program, const InsideView& seen) {
    RECT client{};
    GetClientRect(program.Form(), &client);
    Layout layout{{client.right, client.bottom}, {}, {}};
    for (std::size_t index = 0; index < controlCount; ++index) {
        const HWND control = program.Control(oracle::Controls[index].name);
        layout.places[index] = placeOf(PlaceInParent(control, program.Form()));
        layout.fontHeights[index] = SeenControl(seen, control).fontHeight;
    }
    return layout;
}

// What a change of resolution must leave as it was.
struct Kept {
    std::array<std::wstring, controlCount> texts;
    HWND focus;
};

Kept keptOf(const ProgramDriver& program) {
    Kept kept{};
    for (std::size_t index = 0; index < controlCount; ++index) {
        kept.texts[index] = program.Read(oracle::Controls[index].name);
    }
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(program.Form(), nullptr), &thread);
    kept.focus = thread.hwndFocus;
    return kept;
}

// The window's rectangle moved a little and scaled by the resolutions, as
// Windows suggests it to a window that does not say its own size.
RECT suggestedRectangle(HWND form, int from, int to) {
    RECT frame{};
    GetWindowRect(form, &frame);
    const LONG step = to > from ? 1 : -1;
    const LONG left = frame.left + 16 * step;
    const LONG top = frame.top + 8 * step;
    return {left, top, left + MulDiv(frame.right - frame.left, to, from),
            top + MulDiv(frame.bottom - frame.top, to, from)};
}

// The size of the window around a client area of that size, its frame as
// the system draws it at that resolution.
SIZE windowSizeAround(HWND form, SIZE client, int pixelsPerInch) {
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongW(form, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongW(form, GWL_EXSTYLE)),
                             static_cast<UINT>(pixelsPerInch));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void expectLaidOutAsAStartAt(int pixelsPerInch, const ProgramDriver& program, const InsideView& seen,
                             const RECT& suggested) {
    const ExpectedLayout expected(pixelsPerInch);
    const SIZE client = expected.ClientSize();
    std::cout << "changed to " << pixelsPerInch << " pixels per inch: font height "
              << expected.Font().Height() << ", realised " << expected.Font().RealisedHeight()
              << " high, text height " << expected.Font().TextHeight() << ", client area "
              << client.cx << " x " << client.cy << std::endl;
    const InsideResolutionChange& change = seen.change;
    EXPECT_EQ(change.askedForSize, 1) << "the window did not say its size (WM_GETDPISCALEDSIZE)";
    EXPECT_EQ(extentOf(change.askedSize), extentOf(windowSizeAround(program.Form(), client, pixelsPerInch)))
        << "the size asked for, around a client area of " << client.cx << " x " << client.cy;

    RECT frame{};
    GetWindowRect(program.Form(), &frame);
    EXPECT_EQ(frame.left, suggested.left) << "the window is not where the system suggested";
    EXPECT_EQ(frame.top, suggested.top) << "the window is not where the system suggested";
    const Layout layout = layoutOf(program, seen);
    EXPECT_EQ(layout.client, extentOf(client)) << "the client area";
    for (std::size_t index = 0; index < controlCount; ++index) {
        const oracle::Control& design = oracle::Controls[index];
        SCOPED_TRACE(std::string(design.name));
        const Place place = layout.places[index];
        const Place rule = placeOf(expected.PlaceOf(design, program.Read(design.name)));
        EXPECT_EQ(place, rule) << "left, top, width, height";
        EXPECT_EQ(layout.fontHeights[index], expected.Font().RealisedHeight()) << "the font's height";
        const InsideControl& control = SeenControl(seen, program.Control(design.name));
        EXPECT_EQ(std::wstring(control.face), std::wstring(oracle::Form1.fontName.wide));
    }
}

void expectTheStartsLayout(const Layout& layout, const Layout& start) {
    EXPECT_EQ(layout.client, start.client) << "the client area";
    for (std::size_t index = 0; index < controlCount; ++index) {
        SCOPED_TRACE(std::string(oracle::Controls[index].name));
        EXPECT_EQ(layout.places[index], start.places[index]) << "left, top, width, height";
        EXPECT_EQ(layout.fontHeights[index], start.fontHeights[index]) << "the font's height";
    }
}

// From the start's resolution to each of the others and back, then through
// both others, either way round, and back: a layout scaled from the last one
// instead of the design drifts on the way.
std::vector<int> resolutionsVisitedFrom(int start) {
    std::vector<int> others{96, 120, 144};
    std::erase(others, start);
    const int lower = others[0];
    const int higher = others[1];
    return {higher, start, lower, start, lower, higher, start, higher, lower, start};
}

TEST(ScreenResolution, ChangedWhileRunningLaysTheWindowOutAsAStartThereAndBackAsItStarted) {
    const int start = ScreenPixelsPerInch();
    const ProgramDriver program;
    // The values, the legend, a text typed over the level and the focus on
    // the button pressed last.
    program.ShowLevelAndLegend(L"12");
    program.Enter(L"7");
    const Kept kept = keptOf(program);
    ASSERT_EQ(kept.focus, program.Control("Button3"));

    InsideLook look(program);
    const Layout atStart = layoutOf(program, look.Look());
    std::vector<int> pictured;
    int from = start;
    for (const int to : resolutionsVisitedFrom(start)) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to) + " pixels per inch");
        const RECT suggested = suggestedRectangle(program.Form(), from, to);
        const InsideView seen = look.LookAfterResolutionChange(static_cast<UINT>(to), suggested);
        expectLaidOutAsAStartAt(to, program, seen, suggested);
        if (to == start) {
            expectTheStartsLayout(layoutOf(program, seen), atStart);
        }
        const Kept now = keptOf(program);
        EXPECT_EQ(now.texts, kept.texts) << "the controls' texts, in the oracle's order";
        EXPECT_EQ(now.focus, kept.focus) << "the focus";
        if (from == start && std::ranges::find(pictured, to) == pictured.end()) {
            pictured.push_back(to);
            const std::filesystem::path shot = program.SavePicture(
                "resolution-changed-" + std::to_string(from) + "-to-" + std::to_string(to) + "dpi.png");
            std::cout << "screenshot: " << shot.string() << std::endl;
        }
        from = to;
    }
}

}  // namespace
}  // namespace proof

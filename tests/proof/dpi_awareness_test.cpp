// The program declares itself aware of the system's resolution, so that
// Windows gives it the real pixels per inch and the form's own scaling rule
// applies, instead of stretching a 96 DPI picture. Wine honours the manifest's
// setting only in a prefix that has Windows' DpiScalingVer (cmake/wine-run
// sets it); elsewhere it makes every program per-monitor aware. Wine 8 gives
// every window the same answer to GetWindowDpiAwarenessContext, so what the
// awareness changes shows in the system's resolution as the program is told
// it: an unaware program is told 96 pixels per inch on any screen.

#include "inside_look.hpp"
#include "project1_process.hpp"

#include <gtest/gtest.h>

namespace proof {
namespace {

TEST(DpiAwareness, SystemGaveTheProgramTheAwarenessItsManifestDeclares) {
    const Project1Process program;
    const InsideView view = LookInside(program);
    EXPECT_EQ(view.processAwareness, DPI_AWARENESS_SYSTEM_AWARE)
        << "0 is unaware, 2 per-monitor: Wine makes every program per-monitor aware unless "
           "HKCU\\Control Panel\\Desktop has DpiScalingVer";

    HDC screen = GetDC(nullptr);
    const auto pixelsPerInch = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(view.systemDpi, pixelsPerInch) << "the system's resolution as the program is told it";
}

}  // namespace
}  // namespace proof

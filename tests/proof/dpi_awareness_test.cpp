// The program declares itself aware of the screens' resolutions, so that
// Windows gives it the real pixels per inch and the form's own scaling rule
// applies, instead of stretching a 96 DPI picture of it. The settings
// themselves are the loader's reading of the manifest (the resources' tests);
// what Wine can show of their effect, measured in the running program: it is
// not DPI-unaware, and it is told the screen's real resolution. Wine 8 makes
// every program per-monitor aware before it reads the manifest (unless the
// prefix has Windows' DpiScalingVer), so it cannot show which awareness the
// manifest gave, nor the stretching it spares.

#include "inside_look.hpp"
#include "test_support/project1_process.hpp"
#include "test_support/window_controls.hpp"

#include <gtest/gtest.h>

namespace proof {
namespace {

using namespace support;

TEST(DpiAwareness, ProgramIsAwareOfTheScreensResolution) {
    const Project1Process program;
    const InsideView view = LookInside(program);
    EXPECT_NE(view.processAwareness, DPI_AWARENESS_UNAWARE);
    EXPECT_NE(view.processAwareness, DPI_AWARENESS_INVALID);

    EXPECT_EQ(view.systemDpi, static_cast<UINT>(ScreenPixelsPerInch())) << "the system's resolution as the program is told it";
}

}  // namespace
}  // namespace proof

// The program declares itself aware of the system's resolution, so that
// Windows gives it the real pixels per inch and the form's own scaling rule
// applies, instead of stretching a 96 DPI picture of it. What Wine can show
// of that, measured in the running program: the setting is in the activation
// context the system made from its manifest, which is where the system reads
// it at start-up; the program is not DPI-unaware; and it is told the screen's
// real resolution. Wine 8 makes every program per-monitor aware before it
// reads the manifest (unless the prefix has Windows' DpiScalingVer), so it
// cannot show system awareness as such, nor the stretching it spares.

#include "inside_look.hpp"
#include "test_support/project1_process.hpp"
#include "test_support/window_controls.hpp"

#include <gtest/gtest.h>

#include <string>

namespace proof {
namespace {

using namespace support;

TEST(DpiAwareness, ProgramRunsWithTheDpiAwareSettingOfItsManifest) {
    const Project1Process program;
    const InsideView view = LookInside(program);
    EXPECT_EQ(std::wstring(view.dpiAwareSetting), L"true")
        << "dpiAware in the program's activation context";
    EXPECT_NE(view.processAwareness, DPI_AWARENESS_UNAWARE);
    EXPECT_NE(view.processAwareness, DPI_AWARENESS_INVALID);

    EXPECT_EQ(view.systemDpi, static_cast<UINT>(ScreenPixelsPerInch())) << "the system's resolution as the program is told it";
}

}  // namespace
}  // namespace proof

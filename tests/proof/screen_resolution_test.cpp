// The window laid out for the screen's resolution: the font grows with the
// pixels per inch, and the form and its controls with the text height that
// font has. Wine's LogPixels sets the resolution; run-at-resolution sets it
// in a prefix of its own and names it in WINE_RUN_LOGPIXELS.

#include "expected_layout.hpp"
#include "oracle/main_form.hpp"
#include "test_support/program_driver.hpp"
#include "test_support/screenshot.hpp"
#include "test_support/time_limit.hpp"
#include "test_support/window_controls.hpp"
#include "test_support/window_text.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace proof {
namespace {

using namespace support;

int expectedPixelsPerInch() {
    return WholeNumberSetting("WINE_RUN_LOGPIXELS", oracle::Form1.pixelsPerInch, 1);
}

TEST(ScreenResolution, FormAndControlsFollowTheTextHeight) {
    const int pixelsPerInch = expectedPixelsPerInch();
    ASSERT_EQ(ScreenPixelsPerInch(), pixelsPerInch)
        << "the screen resolution set in the prefix (LogPixels) did not take effect";
    const ExpectedLayout expected(pixelsPerInch);
    const ExpectedFont& font = expected.Font();
    std::cout << pixelsPerInch << " pixels per inch: font height " << font.Height()
              << ", text height " << font.TextHeight() << std::endl;
    EXPECT_EQ(font.TextHeight(), expected.Written().textHeight)
        << "the line height of the form's font on this screen, which the layout follows";

    const ProgramDriver program;
    // The longest values and the legend, so the labels are at their largest.
    program.ShowLevelAndLegend(L"12");

    RECT client{};
    GetClientRect(program.Form(), &client);
    EXPECT_NEAR(client.right, expected.ClientSize().cx, 1);
    EXPECT_NEAR(client.bottom, expected.ClientSize().cy, 1);
    for (const oracle::Control& design : oracle::Controls) {
        SCOPED_TRACE(std::string(design.name));
        const HWND control = program.Control(design.name);
        const RECT place = PlaceInParent(control, program.Form());
        const std::wstring shown = TextOf(control);
        const RECT rule = expected.PlaceOf(design, shown);
        EXPECT_NEAR(place.left, rule.left, 1);
        EXPECT_NEAR(place.top, rule.top, 1);
        const LONG width = place.right - place.left;
        const LONG height = place.bottom - place.top;
        if (oracle::SizesToText(design)) {
            // Exactly the text's size, which also shows the font's height is right.
            const SIZE text = font.LabelExtent(shown);
            EXPECT_GE(width, text.cx);
            EXPECT_GE(height, text.cy);
            EXPECT_LE(width, text.cx + 1);
            EXPECT_LE(height, text.cy + 1);
        } else {
            EXPECT_NEAR(width, rule.right - rule.left, 1);
            EXPECT_NEAR(height, rule.bottom - rule.top, 1);
        }
    }

    // For people to look at, beside the window tests' own pictures.
    const std::filesystem::path shot =
        program.SavePicture("level12-legend-" + std::to_string(pixelsPerInch) + "dpi.png");
    std::cout << "screenshot: " << shot.string() << std::endl;
}

}  // namespace
}  // namespace proof

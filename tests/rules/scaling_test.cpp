/*
 * Checks the rounding and fallbacks of two separate scalings: fonts by screen resolution, layout
 * by measured text height.
 */
#include "rules/scaling.hpp"

#include <gtest/gtest.h>

using forms::DesignMetrics;
using forms::LayoutScale;
using forms::NeedsScaling;
using forms::ScaledFontHeight;

TEST(Scaling, FontFollowsTheRatioOfResolutions) {
    const DesignMetrics design{96, 13};
    struct Case {
        int screenPixelsPerInch;
        int fontHeight;
    };
    // -11 * 120 / 96 is -13.75 and gives -14; at 144 the exact half, -16.5, rounds away from zero
    // to -17. A resolution of 0 leaves the height unchanged.
    const Case cases[] = {{96, -11}, {120, -14}, {144, -17}, {192, -22}, {72, -8}, {0, -11}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScaledFontHeight(-11, design, c.screenPixelsPerInch), c.fontHeight)
            << c.screenPixelsPerInch;
    }
    EXPECT_FALSE(NeedsScaling(design, 96));
    EXPECT_TRUE(NeedsScaling(design, 144));
}

TEST(Scaling, LayoutFollowsTheTextHeight) {
    const LayoutScale same;
    EXPECT_EQ(same(223), 223);
    const LayoutScale larger(16, 13);  // about 120 pixels per inch
    // 223 * 16 / 13 is about 274.5, just below the half, and rounds down.
    EXPECT_EQ(larger(223), 274);
    EXPECT_EQ(larger(13), 16);
    EXPECT_EQ(larger(0), 0);
    EXPECT_EQ(larger(-8), -10);
    const LayoutScale doubled(26, 13);
    EXPECT_EQ(doubled(198), 396);
    const LayoutScale nonsense(0, 13);  // a font that measured nothing leaves the layout alone
    EXPECT_EQ(nonsense(129), 129);
}

#pragma once

// How a form designed at one screen resolution is laid out on another: the
// font height follows the ratio of the resolutions, and every position and
// size follows the ratio of the text height that font then has to the text
// height at design time.

namespace forms {

struct DesignMetrics {
    int pixelsPerInch = 96;
    int textHeight = 13;
};

[[nodiscard]] bool NeedsScaling(const DesignMetrics& design, int screenPixelsPerInch);

[[nodiscard]] int ScaledFontHeight(int designFontHeight, const DesignMetrics& design,
                                   int screenPixelsPerInch);

// Maps design pixels to screen pixels once the scaled font's text height is known.
class LayoutScale {
public:
    LayoutScale() = default;
    LayoutScale(int screenTextHeight, int designTextHeight);

    [[nodiscard]] int operator()(int designPixels) const;

private:
    int numerator_ = 1;
    int denominator_ = 1;
};

}  // namespace forms

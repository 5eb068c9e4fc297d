#pragma once

// On another screen resolution the font height follows the ratio of the resolutions, and every position
// and size the ratio of that font's text height to the one at design time.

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

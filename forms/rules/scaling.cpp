#include "rules/scaling.hpp"

#include <cstdint>

namespace forms {
namespace {

// a * b / c rounded half away from zero, as the Win32 MulDiv does.
int mulDiv(int a, int b, int c) {
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t half = c / 2;
    const std::int64_t rounded = product >= 0 ? (product + half) / c : (product - half) / c;
    return static_cast<int>(rounded);
}

}  // namespace

bool NeedsScaling(const DesignMetrics& design, int screenPixelsPerInch) {
    return screenPixelsPerInch > 0 && screenPixelsPerInch != design.pixelsPerInch;
}

int ScaledFontHeight(int designFontHeight, const DesignMetrics& design, int screenPixelsPerInch) {
    if (!NeedsScaling(design, screenPixelsPerInch)) {
        return designFontHeight;
    }
    return mulDiv(designFontHeight, screenPixelsPerInch, design.pixelsPerInch);
}

LayoutScale::LayoutScale(int screenTextHeight, int designTextHeight)
    : numerator_(screenTextHeight > 0 && designTextHeight > 0 ? screenTextHeight : 1),
      denominator_(screenTextHeight > 0 && designTextHeight > 0 ? designTextHeight : 1) {}

int LayoutScale::operator()(int designPixels) const {
    return mulDiv(designPixels, numerator_, denominator_);
}

}  // namespace forms

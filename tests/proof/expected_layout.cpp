#include "expected_layout.hpp"

#include "test_support/text_extent.hpp"

namespace proof {
namespace {

constexpr int designPixelsPerInch = oracle::Form1.pixelsPerInch;

}  // namespace

ExpectedFont::ExpectedFont(int pixelsPerInch)
    : height_(MulDiv(oracle::Form1.fontHeight, pixelsPerInch, designPixelsPerInch)),
      font_(CreateFontW(height_, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE,
                        std::wstring(oracle::Form1.fontName.wide).c_str())) {}

ExpectedFont::~ExpectedFont() {
    DeleteObject(font_);
}

int ExpectedFont::TextHeight() const {
    return support::LineExtent(font_, L"0").cy;
}

int ExpectedFont::RealisedHeight() const {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

SIZE ExpectedFont::LabelExtent(const std::wstring& text) const {
    return support::LinesExtent(font_, text.empty() ? L" " : text);
}

ExpectedLayout::ExpectedLayout(int pixelsPerInch)
    : pixelsPerInch_(pixelsPerInch), font_(pixelsPerInch), textHeight_(font_.TextHeight()) {}

int ExpectedLayout::Scaled(int designPixels) const {
    return pixelsPerInch_ == designPixelsPerInch
               ? designPixels
               : MulDiv(designPixels, textHeight_, oracle::Form1.textHeight);
}

SIZE ExpectedLayout::ClientSize() const {
    return {Scaled(oracle::Form1.clientWidth), Scaled(oracle::Form1.clientHeight)};
}

RECT ExpectedLayout::PlaceOf(const oracle::Control& design, const std::wstring& shown) const {
    const int left = Scaled(design.left);
    const int top = Scaled(design.top);
    const SIZE size = oracle::SizesToText(design) ? font_.LabelExtent(shown)
                                                  : SIZE{Scaled(design.width), Scaled(design.height)};
    return {left, top, left + size.cx, top + size.cy};
}

}  // namespace proof

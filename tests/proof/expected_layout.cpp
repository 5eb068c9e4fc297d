#include "expected_layout.hpp"

#include "test_support/text_extent.hpp"

#include <cstddef>

namespace proof {

ExpectedFont::ExpectedFont(const oracle::LaidOut& layout)
    : height_(layout.fontHeight),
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
    : layout_(oracle::LaidOutFor(pixelsPerInch)), font_(layout_) {}

SIZE ExpectedLayout::ClientSize() const {
    return {layout_.clientWidth, layout_.clientHeight};
}

RECT ExpectedLayout::PlaceOf(const oracle::Control& design, const std::wstring& shown) const {
    const auto index = static_cast<std::size_t>(&design - oracle::Controls.data());
    const oracle::Place& place = layout_.places.at(index);
    const SIZE size = oracle::SizesToText(design) ? font_.LabelExtent(shown)
                                                  : SIZE{place.width, place.height};
    return {place.left, place.top, place.left + size.cx, place.top + size.cy};
}

}  // namespace proof

/*
 * Ties a GDI font handle to one object at a time, through moves to its deletion, and measures the
 * font on the screen's device context.
 */
#include "gdi_font.hpp"

#include <utility>

namespace forms {

GdiFont::GdiFont(const std::wstring& faceName, int height)
    : handle_(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, faceName.c_str())) {}

GdiFont::GdiFont(GdiFont&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

GdiFont& GdiFont::operator=(GdiFont&& other) noexcept {
    // The font held before passes to the other object and is deleted with it, not here.
    std::swap(handle_, other.handle_);
    return *this;
}

GdiFont::~GdiFont() {
    if (handle_ != nullptr) {
        DeleteObject(handle_);
    }
}

int GdiFont::TextHeight() const {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, handle_);
    SIZE extent{};
    // The height belongs to the font, not to the character measured.
    GetTextExtentPoint32W(dc, L"0", 1, &extent);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return extent.cy;
}

}  // namespace forms

#pragma once

#include <windows.h>

#include <string>

namespace forms {

// Owns one GDI font.
class GdiFont {
public:
    GdiFont() = default;
    GdiFont(const std::wstring& faceName, int height);
    GdiFont(GdiFont&& other) noexcept;
    GdiFont& operator=(GdiFont&& other) noexcept;
    GdiFont(const GdiFont&) = delete;
    GdiFont& operator=(const GdiFont&) = delete;
    ~GdiFont();

    [[nodiscard]] HFONT Handle() const { return handle_; }
    // The height of a line of text in this font, in pixels.
    [[nodiscard]] int TextHeight() const;

private:
    HFONT handle_ = nullptr;
};

}  // namespace forms

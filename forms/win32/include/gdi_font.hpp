#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace forms {

struct GdiFontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};

// Owns one GDI font.
using GdiFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiFontDeleter>;

[[nodiscard]] GdiFont CreateGdiFont(const std::wstring& faceName, int height);

// The height of a line of text in the font, in pixels.
[[nodiscard]] int TextHeight(HFONT font);

}  // namespace forms

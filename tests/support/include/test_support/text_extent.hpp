#pragma once

// How large a text is in a font, measured on the screen as the system draws it.

#include <windows.h>

#include <string_view>

namespace support {

// One line, as GetTextExtentPoint32 measures it.
[[nodiscard]] SIZE LineExtent(HFONT font, std::wstring_view text);

// Lines as a label draws them (DrawText's own measure, line breaks kept).
[[nodiscard]] SIZE LinesExtent(HFONT font, std::wstring_view text);

}  // namespace support

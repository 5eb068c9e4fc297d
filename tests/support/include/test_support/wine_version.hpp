#pragma once

// The Wine the tests run under, for the few things that differ between
// Wines. Wine 8 gives every program the screen's real resolution, whatever
// its manifest says, and so never stretches a window; Wine 10, like Windows,
// gives a program that is not DPI-aware 96 and stretches its window to the
// screen's resolution. Everything else the tests measure (the caption's
// height among it, 19 pixels under Wine 8, 26 under Wine 10) they ask the
// system for rather than assume.

#include <optional>

namespace support {

// Wine's major version (ntdll's wine_get_version), nothing on Windows.
[[nodiscard]] std::optional<int> WineMajorVersion();

// Whether the system stretches a DPI-unaware program's window to the
// screen's resolution: Windows does, Wine from 10 on.
[[nodiscard]] bool StretchesUnawarePrograms();

}  // namespace support

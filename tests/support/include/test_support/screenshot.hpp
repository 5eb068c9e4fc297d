#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace support {

// A rectangle of the screen as 24-bit rows, top row first, each row STRIDE
// bytes long (blue, green, red for each pixel).
struct ScreenPixels {
    UINT width = 0;
    UINT height = 0;
    UINT stride = 0;
    std::vector<BYTE> bgr;
};

// What the screen shows in RECT (screen coordinates), as it stands now.
[[nodiscard]] ScreenPixels CopyFromScreen(const RECT& rect);

// Saves a top-level window as it stands on the screen, frame included, as a
// PNG file. Returns an empty text on success, otherwise what failed.
[[nodiscard]] std::string SaveWindowAsPng(HWND window, const std::filesystem::path& file);

// The build's screenshots folder, beside bin, made if it is not there yet:
// the pictures of the window that people look at.
[[nodiscard]] std::filesystem::path ScreenshotsFolder();

}  // namespace support

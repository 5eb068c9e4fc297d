#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace support {

// Saves a top-level window as it stands on the screen, frame included, as a
// PNG file. Returns an empty text on success, otherwise what failed.
[[nodiscard]] std::string SaveWindowAsPng(HWND window, const std::filesystem::path& file);

// The build's screenshots folder, beside bin, made if it is not there yet:
// the pictures of the window that people look at.
[[nodiscard]] std::filesystem::path ScreenshotsFolder();

}  // namespace support

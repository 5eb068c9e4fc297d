#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

// Saves a top-level window as it stands on the screen, frame included, as a
// PNG file. Returns an empty text on success, otherwise what failed.
[[nodiscard]] std::string SaveWindowAsPng(HWND window, const std::filesystem::path& file);

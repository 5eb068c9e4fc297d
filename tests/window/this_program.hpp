#pragma once

#include <windows.h>

#include <filesystem>
#include <vector>

// The folder of the running test program: the build's bin, beside Project1.
inline std::filesystem::path ThisProgramsFolder() {
    std::vector<wchar_t> path(32768);
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return std::filesystem::path(path.data(), path.data() + length).parent_path();
}

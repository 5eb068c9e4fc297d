#include "test_support/program_folder.hpp"

#include <windows.h>

#include <vector>

namespace support {

std::filesystem::path ThisProgramsFolder() {
    // The longest path the wide API takes.
    std::vector<wchar_t> path(32768);
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return std::filesystem::path(path.data(), path.data() + length).parent_path();
}

}  // namespace support

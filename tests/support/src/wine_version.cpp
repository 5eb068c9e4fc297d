#include "test_support/wine_version.hpp"

#include <windows.h>

#include <charconv>
#include <cstring>
#include <system_error>

namespace support {

std::optional<int> WineMajorVersion() {
    using GetVersion = const char*(__cdecl*)();
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto wineGetVersion =
        ntdll == nullptr ? nullptr
                         : reinterpret_cast<GetVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")));
    if (wineGetVersion == nullptr) {
        return std::nullopt;
    }
    // "8.0", "10.0", "9.0-rc1": the number before the first dot.
    const char* const version = wineGetVersion();
    int major = 0;
    const bool read = std::from_chars(version, version + std::strlen(version), major).ec == std::errc{};
    return read ? major : 0;
}

bool StretchesUnawarePrograms() {
    const std::optional<int> wine = WineMajorVersion();
    return !wine || *wine >= 10;
}

}  // namespace support

/*
 * Converts UTF-16 text to UTF-8 in two passes: the first call only counts the bytes, the second
 * fills a string of that size. Empty text gives an empty string.
 */
#include "test_support/utf8.hpp"

#include <windows.h>

namespace support {

std::string Utf8(std::wstring_view text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                        length, nullptr, nullptr);
    return bytes;
}

}  // namespace support

#pragma once

// The directory of an icon group resource (RT_GROUP_ICON): one entry for each
// image, and each image is an RT_ICON resource of its own.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

struct IconGroupEntry {
    int width = 0;   // as stored: 0 stands for 256 pixels or more
    int height = 0;
    int colorCount = 0;
    int planes = 0;
    int bitCount = 0;
    std::uint32_t bytesInResource = 0;
    WORD id = 0;
};

template <typename Value>
Value ReadLittleEndian(std::span<const std::byte> bytes, std::size_t offset) {
    Value value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Nothing when the bytes are not a well-formed icon group.
inline std::optional<std::vector<IconGroupEntry>> ReadIconGroup(std::span<const std::byte> bytes) {
    constexpr std::size_t headerSize = 6;
    constexpr std::size_t entrySize = 14;
    if (bytes.size() < headerSize || ReadLittleEndian<WORD>(bytes, 0) != 0 ||
        ReadLittleEndian<WORD>(bytes, 2) != 1) {
        return std::nullopt;
    }
    const std::size_t count = ReadLittleEndian<WORD>(bytes, 4);
    if (bytes.size() < headerSize + count * entrySize) {
        return std::nullopt;
    }
    std::vector<IconGroupEntry> entries;
    for (std::size_t index = 0; index < count; ++index) {
        const auto entry = bytes.subspan(headerSize + index * entrySize, entrySize);
        entries.push_back({
            .width = std::to_integer<int>(entry[0]),
            .height = std::to_integer<int>(entry[1]),
            .colorCount = std::to_integer<int>(entry[2]),
            .planes = ReadLittleEndian<WORD>(entry, 4),
            .bitCount = ReadLittleEndian<WORD>(entry, 6),
            .bytesInResource = ReadLittleEndian<DWORD>(entry, 8),
            .id = ReadLittleEndian<WORD>(entry, 12),
        });
    }
    return entries;
}

// Every image in resources/mainicon.ico holds exactly the pixels of
// resources/mainicon.svg drawn at its size (rsvg-convert, as make-icon draws
// it), however its bytes are compressed: one changed pixel fails the test.
#include <gtest/gtest.h>
#include <png.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t littleEndian(const Bytes& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

struct Image {
    int width = 0;
    int height = 0;
    Bytes rgba;  // top row first, 4 bytes a pixel
};

Image decodePng(const std::uint8_t* data, std::size_t size) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Image image;
    if (png_image_begin_read_from_memory(&png, data, size) == 0) {
        ADD_FAILURE() << png.message;
        return image;
    }
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << png.message;
    }
    return image;
}

// A 32-bit bitmap as icons keep it: a BITMAPINFOHEADER of twice the height
// (the AND mask follows the colours), rows bottom first, blue green red alpha.
Image decodeBitmap(const Bytes& bytes, std::size_t at) {
    Image image;
    image.width = static_cast<int>(littleEndian(bytes, at + 4, 4));
    image.height = static_cast<int>(littleEndian(bytes, at + 8, 4)) / 2;
    EXPECT_EQ(littleEndian(bytes, at + 14, 2), 32U) << "bits a pixel";
    const std::size_t pixels = at + littleEndian(bytes, at, 4);
    const auto row = static_cast<std::size_t>(image.width) * 4;
    for (int y = image.height - 1; y >= 0; --y) {
        for (std::size_t x = 0; x < row; x += 4) {
            const std::size_t from = pixels + static_cast<std::size_t>(y) * row + x;
            image.rgba.insert(image.rgba.end(), {bytes.at(from + 2), bytes.at(from + 1),
                                                 bytes.at(from), bytes.at(from + 3)});
        }
    }
    return image;
}

// FNV-1a: a change in any one byte always changes it.
std::uint64_t digest(const Bytes& bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), std::uint64_t{0xcbf29ce484222325U},
                           [](std::uint64_t hash, std::uint8_t byte) {
                               return (hash ^ byte) * 0x100000001b3U;
                           });
}

TEST(MainIcon, EveryImageHoldsThePixelsOfTheDrawing) {
    // The digests of the RGBA pixels of mainicon.svg drawn at each size.
    struct Expected {
        int size;
        bool png;
        std::uint64_t digest;
    };
    const Expected expected[] = {{48, false, 0xe8c7a82f715ffd06U},
                                 {64, false, 0xa8f3463eec44cfb3U},
                                 {96, false, 0xc0d61535050dfa6fU},
                                 {512, true, 0x63eb515556f9d35bU}};
    const Bytes icon = readFile(MAIN_ICON_PATH);
    ASSERT_GE(icon.size(), 6U) << MAIN_ICON_PATH;
    ASSERT_EQ(littleEndian(icon, 2, 2), 1U) << "an icon file";
    ASSERT_EQ(littleEndian(icon, 4, 2), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Expected& wanted = expected[i];
        SCOPED_TRACE(wanted.size);
        const std::size_t entry = 6 + 16 * i;
        const std::size_t size = littleEndian(icon, entry + 8, 4);
        const std::size_t at = littleEndian(icon, entry + 12, 4);
        ASSERT_LE(at + size, icon.size());
        static constexpr std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        const bool png = size >= sizeof pngSignature &&
                         std::memcmp(&icon[at], pngSignature, sizeof pngSignature) == 0;
        // XP draws no PNG images: the sizes it shows stay bitmaps.
        EXPECT_EQ(png, wanted.png);
        const Image image = png ? decodePng(&icon[at], size) : decodeBitmap(icon, at);
        EXPECT_EQ(image.width, wanted.size);
        EXPECT_EQ(image.height, wanted.size);
        EXPECT_EQ(image.rgba.size(), static_cast<std::size_t>(wanted.size * wanted.size * 4));
        EXPECT_EQ(digest(image.rgba), wanted.digest) << std::hex << digest(image.rgba);
    }
}

}  // namespace

#include "assembly_identities.hpp"
#include "icon_group.hpp"
#include "oracle/main_form.hpp"
#include "program_resources.hpp"
#include "test_support/program_folder.hpp"

#include <gtest/gtest.h>
#include <windows.h>
#include <winver.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

const WORD russian = static_cast<WORD>(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
const WORD neutral = static_cast<WORD>(MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
const LPCWSTR manifestId = MAKEINTRESOURCEW(1);

// The program under test, beside this test program.
std::filesystem::path Project1() {
    return support::ThisProgramsFolder() / L"Project1.exe";
}

const ProgramResources& Program() {
    static const ProgramResources program(Project1());
    return program;
}

std::string_view AsText(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

class ProgramResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Program().loaded()) << Project1().string();
    }
};

// ---- where each resource is and in which language

struct StoredResource {
    const char* what;
    LPCWSTR type;
    LPCWSTR name;
    WORD language;
};

const StoredResource storedResources[] = {
    {"main icon", RT_GROUP_ICON, L"MAINICON", russian},
    {"manifest", RT_MANIFEST, manifestId, neutral},
    {"form description", RT_RCDATA, L"TFORM1", neutral},
    {"version", RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO), russian},
};

TEST_F(ProgramResourcesTest, EachResourceIsStoredOnceInItsLanguage) {
    for (const StoredResource& resource : storedResources) {
        EXPECT_EQ(Program().Languages(resource.type, resource.name), std::vector<WORD>{resource.language})
            << resource.what;
    }
}

// ---- the main icon

struct IconImage {
    IconGroupEntry entry;
    std::span<const std::byte> bytes;
};

std::vector<IconGroupEntry> MainIconDirectory() {
    const auto group = Program().find(RT_GROUP_ICON, L"MAINICON", russian);
    if (!group) {
        ADD_FAILURE() << "no Russian MAINICON icon group";
        return {};
    }
    const auto entries = ReadIconGroup(*group);
    if (!entries) {
        ADD_FAILURE() << "MAINICON's directory is malformed";
        return {};
    }
    return *entries;
}

// The images the directory names; fails the test for each one that is missing.
std::vector<IconImage> MainIconImages() {
    std::vector<IconImage> images;
    for (const IconGroupEntry& entry : MainIconDirectory()) {
        const auto bytes = Program().find(RT_ICON, MAKEINTRESOURCEW(entry.id), russian);
        if (!bytes) {
            ADD_FAILURE() << "the directory names icon " << entry.id << ", which is missing";
            continue;
        }
        images.push_back({entry, *bytes});
    }
    return images;
}

// The size in pixels an entry stands for.
int Side(const IconGroupEntry& entry) {
    return entry.width == 0 ? 512 : entry.width;
}

TEST_F(ProgramResourcesTest, MainIconHasFour32BitImagesWithTheLargestRecordedAsZero) {
    const std::vector<IconGroupEntry> entries = MainIconDirectory();
    std::vector<std::pair<int, int>> sizes;
    for (const IconGroupEntry& entry : entries) {
        sizes.emplace_back(entry.width, entry.height);
        EXPECT_EQ(entry.bitCount, 32) << "image " << entry.id;
        EXPECT_EQ(entry.planes, 1) << "image " << entry.id;
        EXPECT_EQ(entry.colorCount, 0) << "image " << entry.id;
    }
    const std::vector<std::pair<int, int>> expected = {{48, 48}, {64, 64}, {96, 96}, {0, 0}};
    EXPECT_EQ(sizes, expected);
}

std::uint32_t ReadBigEndian32(std::span<const std::byte> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        value = (value << 8) | std::to_integer<std::uint32_t>(bytes[offset + index]);
    }
    return value;
}

void ExpectPngOfSide(std::span<const std::byte> bytes, int side) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    ASSERT_GE(bytes.size(), 33U);
    EXPECT_EQ(AsText(bytes.first(8)), signature);
    EXPECT_EQ(AsText(bytes.subspan(12, 4)), std::string_view("IHDR"));
    EXPECT_EQ(ReadBigEndian32(bytes, 16), static_cast<std::uint32_t>(side));
    EXPECT_EQ(ReadBigEndian32(bytes, 20), static_cast<std::uint32_t>(side));
    // Eight bits for each of red, green, blue and alpha.
    EXPECT_EQ(std::to_integer<int>(bytes[24]), 8);
    EXPECT_EQ(std::to_integer<int>(bytes[25]), 6);
}

// An icon's bitmap is twice as high as the icon: the colours, then the mask.
void ExpectDibOfSide(std::span<const std::byte> bytes, int side) {
    BITMAPINFOHEADER header{};
    ASSERT_GE(bytes.size(), sizeof header);
    std::memcpy(&header, bytes.data(), sizeof header);
    EXPECT_EQ(header.biSize, sizeof header);
    EXPECT_EQ(header.biWidth, side);
    EXPECT_EQ(header.biHeight, 2 * side);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 32);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
}

TEST_F(ProgramResourcesTest, MainIconImagesAreWhatTheDirectorySays) {
    const std::vector<IconImage> images = MainIconImages();
    EXPECT_EQ(images.size(), 4U);
    for (const IconImage& image : images) {
        SCOPED_TRACE("image " + std::to_string(image.entry.id));
        EXPECT_EQ(image.bytes.size(), image.entry.bytesInResource);
        if (image.entry.width == 0) {
            ExpectPngOfSide(image.bytes, 512);
        } else {
            ExpectDibOfSide(image.bytes, image.entry.width);
        }
    }
}

using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, decltype(&DestroyIcon)>;
using BitmapHandle = std::unique_ptr<std::remove_pointer_t<HBITMAP>, decltype(&DeleteObject)>;

TEST_F(ProgramResourcesTest, SystemMakesAnIconOfEachImage) {
    for (const IconImage& image : MainIconImages()) {
        SCOPED_TRACE("image " + std::to_string(image.entry.id));
        std::vector<BYTE> bytes(image.bytes.size());
        std::memcpy(bytes.data(), image.bytes.data(), bytes.size());
        const IconHandle icon(CreateIconFromResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), TRUE,
                                                       0x00030000, 0, 0, LR_DEFAULTCOLOR),
                              DestroyIcon);
        ASSERT_NE(icon, nullptr);

        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon.get(), &info));
        const BitmapHandle color(info.hbmColor, DeleteObject);
        const BitmapHandle mask(info.hbmMask, DeleteObject);
        ASSERT_NE(color, nullptr);
        BITMAP bitmap{};
        ASSERT_NE(GetObjectW(color.get(), sizeof bitmap, &bitmap), 0);
        EXPECT_EQ(bitmap.bmWidth, Side(image.entry));
        EXPECT_EQ(bitmap.bmHeight, Side(image.entry));
    }
}

// ---- the manifest

std::vector<AssemblyIdentity> ManifestIdentities(bool dependency) {
    const auto manifest = Program().find(RT_MANIFEST, manifestId, neutral);
    if (!manifest) {
        ADD_FAILURE() << "no manifest";
        return {};
    }
    std::vector<AssemblyIdentity> identities = AssemblyIdentities(AsText(*manifest));
    std::erase_if(identities, [&](const AssemblyIdentity& identity) { return identity.dependency != dependency; });
    return identities;
}

using Attributes = std::map<std::string, std::string>;

void ExpectAttributes(const Attributes& actual, const Attributes& expected) {
    for (const auto& [name, value] : expected) {
        const auto found = actual.find(name);
        ASSERT_NE(found, actual.end()) << "no " << name;
        EXPECT_EQ(found->second, value) << name;
    }
}

TEST_F(ProgramResourcesTest, ManifestNamesTheProgramAsAWin32Assembly) {
    const std::vector<AssemblyIdentity> own = ManifestIdentities(false);
    ASSERT_EQ(own.size(), 1U);
    ExpectAttributes(own[0].attributes, {{"type", "win32"}, {"version", "1.0.0.0"}, {"processorArchitecture", "*"}});
    ASSERT_TRUE(own[0].attributes.contains("name"));
    EXPECT_FALSE(own[0].attributes.at("name").empty());
}

TEST_F(ProgramResourcesTest, ManifestDependsOnVersion6OfTheCommonControls) {
    const std::vector<AssemblyIdentity> dependencies = ManifestIdentities(true);
    ASSERT_EQ(dependencies.size(), 1U);
    ExpectAttributes(dependencies[0].attributes, {
                                                     {"type", "win32"},
                                                     {"name", "Microsoft.Windows.Common-Controls"},
                                                     {"version", "6.0.0.0"},
                                                     {"processorArchitecture", "*"},
                                                     {"publicKeyToken", "6595b64144ccf1df"},
                                                     {"language", "*"},
                                                 });
}

// The loader's own reading: a manifest it rejects, or a dependency it cannot
// find, makes the program fail to start.
// The activation context the loader makes from the program's manifest, or
// INVALID_HANDLE_VALUE with the error in GetLastError.
HANDLE ProgramActivationContext() {
    const std::wstring program = Project1().wstring();
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = program.c_str();
    request.lpResourceName = manifestId;
    return CreateActCtxW(&request);
}

TEST_F(ProgramResourcesTest, SystemBuildsAnActivationContextFromTheManifest) {
    const HANDLE context = ProgramActivationContext();
    ASSERT_NE(context, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    ReleaseActCtx(context);
}

// Each resolution setting as the system reads it from the program's manifest
// when it starts. Windows 10 1703 and later take PerMonitorV2 and have the
// window lay itself out again on each screen; 1607, which reads dpiAwareness
// and ignores dpiAware beside it but knows no PerMonitorV2, takes System;
// older Windows takes dpiAware. Either way those are system-aware, as the
// program has always been.
struct ManifestSetting {
    const wchar_t* space;
    const wchar_t* name;
    const wchar_t* value;
};

const ManifestSetting dpiSettings[] = {
    {L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware", L"true"},
    {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness", L"PerMonitorV2, System"},
};

TEST_F(ProgramResourcesTest, SystemReadsTheResolutionSettingsFromTheManifest) {
    const HANDLE context = ProgramActivationContext();
    ASSERT_NE(context, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    for (const ManifestSetting& setting : dpiSettings) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(setting.name)));
        std::wstring value(64, L'\0');
        SIZE_T written = 0;
        const BOOL found = QueryActCtxSettingsW(0, context, setting.space, setting.name, value.data(),
                                                value.size(), &written);
        EXPECT_TRUE(found) << "error " << GetLastError();
        value.resize(found != FALSE && written > 0 ? written - 1 : 0);
        EXPECT_EQ(value, setting.value);
    }
    ReleaseActCtx(context);
}

// ---- the version resource, as the system's file properties read it

class ProgramVersionTest : public testing::Test {
protected:
    void SetUp() override {
        const std::wstring program = Project1().wstring();
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
        ASSERT_NE(size, 0U) << "no version resource, error " << GetLastError();
        info_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, info_.data()));
    }

    // The value at that path, or nothing.
    [[nodiscard]] std::optional<std::span<const std::byte>> Value(const std::wstring& path) const {
        void* value = nullptr;
        UINT length = 0;
        if (VerQueryValueW(info_.data(), path.c_str(), &value, &length) == FALSE || value == nullptr) {
            return std::nullopt;
        }
        return std::span(static_cast<const std::byte*>(value), length);
    }

    [[nodiscard]] std::optional<std::wstring> Text(const std::wstring& path) const {
        void* value = nullptr;
        UINT length = 0;
        if (VerQueryValueW(info_.data(), path.c_str(), &value, &length) == FALSE || value == nullptr) {
            return std::nullopt;
        }
        return std::wstring(static_cast<const wchar_t*>(value));
    }

private:
    std::vector<std::byte> info_;
};

TEST_F(ProgramVersionTest, FixedPartIsVersion21OfAnApplication) {
    const auto fixed = Value(L"\\");
    ASSERT_TRUE(fixed);
    ASSERT_GE(fixed->size(), sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO info{};
    std::memcpy(&info, fixed->data(), sizeof info);
    EXPECT_EQ(info.dwSignature, 0xFEEF04BDU);
    EXPECT_EQ(info.dwFileVersionMS, static_cast<DWORD>(MAKELONG(1, 2)));
    EXPECT_EQ(info.dwFileVersionLS, 0U);
    EXPECT_EQ(info.dwProductVersionMS, static_cast<DWORD>(MAKELONG(1, 2)));
    EXPECT_EQ(info.dwProductVersionLS, 0U);
    EXPECT_EQ(info.dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(info.dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(info.dwFileFlags & info.dwFileFlagsMask, 0U) << "no debug, pre-release or patched flag";
}

TEST_F(ProgramVersionTest, TextsAreInRussianUnderCodePage1251) {
    const auto translation = Value(L"\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation);
    ASSERT_EQ(translation->size(), 4U) << "one language and code page";
    EXPECT_EQ(ReadLittleEndian<WORD>(*translation, 0), russian);
    EXPECT_EQ(ReadLittleEndian<WORD>(*translation, 2), 1251);
}

struct VersionText {
    const wchar_t* name;
    const wchar_t* value;
};

// The program and its maker as the window names them: "Velbrin v2.1" in the
// caption and "Mirvot" in Label5; the copyright and licence as LICENSE gives
// them.
const VersionText versionTexts[] = {
    {L"CompanyName", L"Mirvot"},
    {L"FileDescription", L"Velbrin"},
    {L"FileVersion", L"2.1"},
    {L"InternalName", L"Project1"},
    {L"LegalCopyright", L"Copyright (c) 2026 Mirvot contributors. MIT License."},
    {L"OriginalFilename", L"Project1.exe"},
    {L"ProductName", L"Velbrin"},
    {L"ProductVersion", L"2.1"},
};

TEST_F(ProgramVersionTest, TextsNameTheProgramItsVersionAndItsMaker) {
    for (const VersionText& text : versionTexts) {
        const auto value = Text(std::wstring(L"\\StringFileInfo\\041904E3\\") + text.name);
        ASSERT_TRUE(value) << "no " << testing::PrintToString(std::wstring(text.name));
        EXPECT_EQ(*value, text.value);
    }
}

// ---- the form description

TEST_F(ProgramResourcesTest, FormDescriptionIsWindows1251Text) {
    const auto description = Program().find(RT_RCDATA, L"TFORM1", neutral);
    ASSERT_TRUE(description);
    const std::string_view text = AsText(*description);
    // The edit box's first text, in that code page and not in the layout file's UTF-8.
    EXPECT_NE(text.find(oracle::PromptIn1251), std::string_view::npos);
    EXPECT_EQ(text.find(oracle::Prompt.utf8), std::string_view::npos);
}

}  // namespace

// The program declares itself aware of the screens' resolutions, so that
// Windows gives it the real pixels per inch and the form's own scaling rule
// applies, instead of stretching a 96 DPI picture of it. The settings
// themselves are the loader's reading of the manifest (the resources' tests);
// what Wine can show of their effect, measured in the running program: it is
// not DPI-unaware, and it is told the screen's real resolution. Wine 8 makes
// every program per-monitor aware before it reads the manifest (unless the
// prefix has Windows' DpiScalingVer), so it cannot show which awareness the
// manifest gave, nor the stretching it spares; Wine 10, as Windows, stretches
// the window of a program without those settings, and a copy of Project1
// without them shows what they spare.

#include "expected_layout.hpp"
#include "inside_look.hpp"
#include "test_support/painted.hpp"
#include "test_support/program_driver.hpp"
#include "test_support/program_folder.hpp"
#include "test_support/screenshot.hpp"
#include "test_support/window_controls.hpp"
#include "test_support/wine_version.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace proof {
namespace {

using namespace support;

TEST(DpiAwareness, ProgramIsAwareOfTheScreensResolution) {
    const ProgramDriver program;
    const InsideView view = LookInside(program);
    EXPECT_NE(view.processAwareness, DPI_AWARENESS_UNAWARE);
    EXPECT_NE(view.processAwareness, DPI_AWARENESS_INVALID);

    EXPECT_EQ(view.systemDpi, static_cast<UINT>(ScreenPixelsPerInch())) << "the system's resolution as the program is told it";
}

// A copy of Project1, in a folder of its own beside the build's programs,
// whose manifest keeps everything but the DPI settings. The folder goes with
// the object (and one that a run stopped short left, with the next).
class UnawareCopy {
public:
    UnawareCopy()
        : folder_(ThisProgramsFolder().parent_path() / "dpi-unaware-copy"),
          program_(folder_ / "Project1.exe") {
        const std::filesystem::path original = ThisProgramsFolder() / "Project1.exe";
        std::string manifest = withoutDpiSettings(manifestOf(original));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::copy_file(original, program_);
        HANDLE update = BeginUpdateResourceW(program_.c_str(), FALSE);
        if (update == nullptr ||
            !UpdateResourceW(update, RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID,
                             MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                             manifest.data(), static_cast<DWORD>(manifest.size())) ||
            !EndUpdateResourceW(update, FALSE)) {
            throw std::runtime_error("the copy's manifest could not be replaced (error " +
                                     std::to_string(GetLastError()) + ")");
        }
    }
    ~UnawareCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    UnawareCopy(const UnawareCopy&) = delete;
    UnawareCopy& operator=(const UnawareCopy&) = delete;

    [[nodiscard]] const std::filesystem::path& Program() const { return program_; }

private:
    static std::string manifestOf(const std::filesystem::path& program) {
        const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (module == nullptr) {
            throw std::runtime_error("Project1.exe could not be read");
        }
        const HRSRC found = FindResourceW(module, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
        const HGLOBAL loaded = found == nullptr ? nullptr : LoadResource(module, found);
        const char* text = loaded == nullptr ? nullptr : static_cast<const char*>(LockResource(loaded));
        std::string manifest = text == nullptr ? "" : std::string(text, SizeofResource(module, found));
        FreeLibrary(module);
        if (manifest.empty()) {
            throw std::runtime_error("Project1.exe has no manifest");
        }
        return manifest;
    }

    static std::string withoutDpiSettings(const std::string& manifest) {
        const std::regex setting(R"(<(dpiAware|dpiAwareness)\b[^>]*>[^<]*</\1>)");
        const auto settings = std::distance(std::sregex_iterator(manifest.begin(), manifest.end(), setting),
                                            std::sregex_iterator());
        if (settings != 2) {
            throw std::runtime_error("Project1's manifest has " + std::to_string(settings) +
                                     " DPI settings, not dpiAware and dpiAwareness");
        }
        return std::regex_replace(manifest, setting, "");
    }

    std::filesystem::path folder_;
    std::filesystem::path program_;
};

// The window as the program lays it out and as the screen shows it. The
// screen's pixels are read back from the X screen, after Wine has stretched
// whatever it stretches.
struct Shown {
    SIZE laidOut;  // the client area in the program's own pixels
    SIZE onScreen;  // the client area in the screen's
    std::size_t headingColours;  // distinct colours of the heading's text and background on the screen
};

std::size_t coloursIn(const ScreenPixels& pixels) {
    std::unordered_set<std::uint32_t> colours;
    for (UINT row = 0; row < pixels.height; ++row) {
        const BYTE* pixel = pixels.bgr.data() + static_cast<std::size_t>(row) * pixels.stride;
        for (UINT column = 0; column < pixels.width; ++column, pixel += 3) {
            colours.insert(std::uint32_t{pixel[0]} | (std::uint32_t{pixel[1]} << 8U) | (std::uint32_t{pixel[2]} << 16U));
        }
    }
    return colours.size();
}

Shown shownOnScreen(const ProgramDriver& program, const std::string& picture) {
    const HWND form = program.Form();
    EXPECT_TRUE(TryWaitForPainted(form)) << "the window did not finish painting";
    Shown shown{};
    RECT rect{};
    const DPI_AWARENESS_CONTEXT previous = SetThreadDpiAwarenessContext(GetWindowDpiAwarenessContext(form));
    GetClientRect(form, &rect);
    shown.laidOut = SizeOf(rect);
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    GetClientRect(form, &rect);
    shown.onScreen = SizeOf(rect);
    // A line of black text on the button face, in a bitmap font: drawn as
    // it is, two colours; stretched, the shades between them as well.
    shown.headingColours = coloursIn(CopyFromScreen(ScreenRectOf(program.Control("Label4"))));
    program.SavePicture(picture);
    SetThreadDpiAwarenessContext(previous);
    return shown;
}

// What the manifest's DPI settings spare the program: without them, the
// system lays the window out for 96 pixels per inch and stretches that
// picture of it to the screen's resolution, soft at every edge; with them
// it lays itself out for the screen and draws it sharp.
TEST(DpiAwareness, AnUnawareCopyIsStretchedAndBlurredWhereProject1IsSharp) {
    const int pixelsPerInch = ScreenPixelsPerInch();
    if (pixelsPerInch == 96) {
        GTEST_SKIP() << "at 96 pixels per inch there is nothing to stretch";
    }
    if (!StretchesUnawarePrograms()) {
        GTEST_SKIP() << "Wine " << *WineMajorVersion()
                     << " tells every program the screen's resolution and stretches no window";
    }
    const std::string resolution = std::to_string(pixelsPerInch) + "dpi.png";
    const Shown aware = shownOnScreen(ProgramDriver(), "dpi-aware-" + resolution);
    const UnawareCopy copy;
    const Shown unaware = shownOnScreen(ProgramDriver({.program = copy.Program()}), "dpi-unaware-" + resolution);
    std::cout << pixelsPerInch << " pixels per inch: Project1 laid out " << aware.laidOut.cx << " x "
              << aware.laidOut.cy << ", shown " << aware.onScreen.cx << " x " << aware.onScreen.cy
              << ", its heading (Label4) in " << aware.headingColours << " colours; the unaware copy laid out "
              << unaware.laidOut.cx << " x " << unaware.laidOut.cy << ", shown " << unaware.onScreen.cx
              << " x " << unaware.onScreen.cy << ", its heading (Label4) in " << unaware.headingColours
              << " colours" << std::endl;

    EXPECT_EQ(aware.onScreen.cx, aware.laidOut.cx) << "Project1 is shown as it laid itself out";
    EXPECT_EQ(aware.onScreen.cy, aware.laidOut.cy) << "Project1 is shown as it laid itself out";
    EXPECT_EQ(aware.headingColours, 2U) << "Project1's heading is drawn sharp";

    const SIZE designed = ExpectedLayout(96).ClientSize();
    EXPECT_EQ(unaware.laidOut.cx, designed.cx) << "the copy lays itself out for 96 pixels per inch";
    EXPECT_EQ(unaware.laidOut.cy, designed.cy) << "the copy lays itself out for 96 pixels per inch";
    EXPECT_NEAR(unaware.onScreen.cx, MulDiv(designed.cx, pixelsPerInch, 96), 1) << "the copy is stretched";
    EXPECT_NEAR(unaware.onScreen.cy, MulDiv(designed.cy, pixelsPerInch, 96), 1) << "the copy is stretched";
    EXPECT_GT(unaware.headingColours, 2 * aware.headingColours) << "the copy's heading is blurred";
}

}  // namespace
}  // namespace proof

// Pictures of the program's window for people to look at, saved in the
// build's screenshots folder (beside bin, where this program is): at start,
// at level 7 with the legend, and at level 12. It checks nothing of the
// window; it fails only when it cannot take the pictures.

#include "test_support/main_form_controls.hpp"
#include "test_support/painted.hpp"
#include "test_support/project1_process.hpp"
#include "test_support/screenshot.hpp"
#include "test_support/time_limit.hpp"
#include "test_support/waiting.hpp"
#include "test_support/window_text.hpp"

#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace support;

// What a paint drew reaches the screen a moment after the paint has ended.
constexpr auto toTheScreen = 250ms;
constexpr auto exitLimit = std::chrono::seconds(10);

void Save(HWND form, const char* name) {
    if (!WaitUntilPainted(form)) {
        throw std::runtime_error("the window was not painted in time");
    }
    std::this_thread::sleep_for(TimeLimit(toTheScreen));
    const std::string failure = SaveWindowAsPng(form, ScreenshotsFolder() / name);
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
    std::printf("saved %s\n", (ScreenshotsFolder() / name).string().c_str());
}

void Calculate(const MainFormControls& window, const wchar_t* level) {
    SetTextOf(window.edit, level);
    SendClick(window.calculate);
}

void TakePictures() {
    const Project1Process program;
    const HWND form = program.Form();
    const MainFormControls window = FindControls(form);
    if (!BringToFront(form)) {
        throw std::runtime_error("the window did not come to the front");
    }
    Save(form, "start.png");
    SendClick(window.show);
    Calculate(window, L"7");
    Save(form, "level7-legend.png");
    Calculate(window, L"12");
    Save(form, "level12.png");
    PostMessageW(form, WM_CLOSE, 0, 0);
    if (program.Program().WaitForExit(exitLimit) != 0U) {
        throw std::runtime_error("Project1.exe did not end cleanly when closed");
    }
}

}  // namespace

int main() {
    try {
        TakePictures();
        return 0;
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "window_screenshots: %s\n", fault.what());
        return 1;
    }
}

// Every way a user closes the window ends the program cleanly: exit code 0,
// no window and no process of it left.

#include "main_window.hpp"
#include "project1_process.hpp"
#include "user_input.hpp"
#include "waiting.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace proof {
namespace {

using namespace std::chrono_literals;

// The middle of the caption's close button, found by asking the window what
// each point of its caption is.
POINT closeButtonOf(HWND window) {
    TITLEBARINFO titleBar{};
    titleBar.cbSize = sizeof titleBar;
    if (GetTitleBarInfo(window, &titleBar) == FALSE) {
        throw std::runtime_error("the window has no title bar");
    }
    const LONG y = (titleBar.rcTitleBar.top + titleBar.rcTitleBar.bottom) / 2;
    LONG right = -1;
    LONG left = -1;
    for (LONG x = titleBar.rcTitleBar.right + 4; x >= titleBar.rcTitleBar.left; --x) {
        if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
            if (right < 0) {
                right = x;
            }
            left = x;
        } else if (right >= 0) {
            break;
        }
    }
    if (right < 0) {
        throw std::runtime_error("the caption has no close button");
    }
    return {(left + right) / 2, y};
}

bool systemMenuIsOpen() {
    const HWND menu = FindWindowW(L"#32768", nullptr);
    return menu != nullptr && IsWindowVisible(menu) != FALSE;
}

struct WayOut {
    const char* name;
    void (*close)(HWND window);
};

const WayOut waysOut[] = {
    {"CloseButton",
     [](HWND window) {
         BringToFront(window);
         const POINT closeButton = closeButtonOf(window);
         MovePointerTo(closeButton);
         ClickAt(closeButton);
     }},
    {"SystemMenuClose",
     [](HWND window) {
         BringToFront(window);
         PressKey(VK_SPACE, {VK_MENU});
         if (!WaitUntil(systemMenuIsOpen)) {
             throw std::runtime_error("Alt+Space opened no system menu");
         }
         // The menu opens on its first item, Restore; Close comes five
         // items later, after Move, Size, Minimize and Maximize. (Wine adds
         // items after Close, so counting from the end would miss it.)
         for (int item = 0; item < 5; ++item) {
             PressKey(VK_DOWN);
         }
         PressKey(VK_RETURN);
     }},
    {"AltF4",
     [](HWND window) {
         BringToFront(window);
         PressKey(VK_F4, {VK_MENU});
     }},
    {"WmClose", [](HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }},
};

void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

class WaysOut : public testing::TestWithParam<WayOut> {};

TEST_P(WaysOut, EndTheProgramWithExitCodeZero) {
    const Project1Process program;
    ASSERT_TRUE(Answers(program.MainWindow()));
    const WayOut& way = GetParam();
    way.close(program.MainWindow());
    const std::optional<DWORD> exitCode = program.Program().WaitForExit(10s);
    ASSERT_TRUE(exitCode.has_value()) << "the program is still running";
    EXPECT_EQ(*exitCode, 0U);
    EXPECT_EQ(WindowCountOf(program.ProcessId()), 0);
    EXPECT_FALSE(AnyProcessNamed(L"Project1.exe"));
}

std::string nameOf(const testing::TestParamInfo<WayOut>& way) {
    return way.param.name;
}

INSTANTIATE_TEST_SUITE_P(Window, WaysOut, testing::ValuesIn(waysOut), nameOf);

}  // namespace
}  // namespace proof

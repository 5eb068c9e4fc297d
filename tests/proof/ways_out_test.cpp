// Every way a user or the system closes the window ends the program cleanly:
// exit code 0, no window and no process of it left.

#include "process_lookup.hpp"
#include "test_support/bounded_send.hpp"
#include "test_support/project1_process.hpp"
#include "test_support/user_input.hpp"
#include "test_support/waiting.hpp"
#include "test_support/window_text.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace proof {
namespace {

using namespace std::chrono_literals;
using namespace support;

void Require(bool holds, const char* otherwise) {
    if (!holds) {
        throw std::runtime_error(otherwise);
    }
}

// The middle of the caption's close button, found by asking the window what
// each point of its caption is.
POINT closeButtonOf(HWND window) {
    TITLEBARINFO titleBar{};
    titleBar.cbSize = sizeof titleBar;
    Require(GetTitleBarInfo(window, &titleBar) != FALSE, "the window has no title bar");
    const LONG y = (titleBar.rcTitleBar.top + titleBar.rcTitleBar.bottom) / 2;
    LONG right = -1;
    LONG left = -1;
    for (LONG x = titleBar.rcTitleBar.right + 4; x >= titleBar.rcTitleBar.left; --x) {
        if (SendWithin(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
            if (right < 0) {
                right = x;
            }
            left = x;
        } else if (right >= 0) {
            break;
        }
    }
    Require(right >= 0, "the caption has no close button");
    return {(left + right) / 2, y};
}

// Open as the thread sees it (in menu mode) and as the screen shows it.
bool systemMenuIsOpen(DWORD threadId) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const bool inMenuMode =
        GetGUIThreadInfo(threadId, &info) != FALSE && (info.flags & GUI_INMENUMODE) != 0;
    const HWND menu = FindWindowW(L"#32768", nullptr);
    return inMenuMode && menu != nullptr && IsWindowVisible(menu) != FALSE;
}

void openSystemMenu(const Project1Process& program) {
    Require(BringToFront(program.Form()), "the window did not come to the front");
    PressKey(VK_SPACE, {VK_MENU});
    const DWORD threadId = program.Program().ThreadId();
    WaitFor("the system menu opened by Alt+Space", [threadId] { return systemMenuIsOpen(threadId); },
            3s);
}

// The key that chooses Close in a system menu, in the system's own language:
// the character after the '&' in the item's text ("&Close").
wchar_t closeKeyOfTheSystemMenu() {
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED | WS_SYSMENU, 0, 0, 0, 0,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    wchar_t text[128]{};
    GetMenuStringW(GetSystemMenu(probe, FALSE), SC_CLOSE, text, 128, MF_BYCOMMAND);
    DestroyWindow(probe);
    const std::wstring_view item(text);
    const std::size_t ampersand = item.find(L'&');
    Require(ampersand != std::wstring_view::npos && ampersand + 1 < item.size(),
            "the system menu's Close has no key");
    return item[ampersand + 1];
}

struct WayOut {
    const char* name;
    void (*close)(const Project1Process& program);
};

const WayOut waysOut[] = {
    {"WmClose",
     [](const Project1Process& program) {
         PostMessageW(program.Form(), WM_CLOSE, 0, 0);
     }},
    {"SystemMenuCommand",
     [](const Project1Process& program) {
         PostMessageW(program.Form(), WM_SYSCOMMAND, SC_CLOSE, 0);
     }},
    {"SystemMenuCloseKey",
     [](const Project1Process& program) {
         const wchar_t closeKey = closeKeyOfTheSystemMenu();
         openSystemMenu(program);
         TypeText(std::wstring(1, closeKey));
     }},
    {"SystemMenuArrowsAndEnter",
     [](const Project1Process& program) {
         openSystemMenu(program);
         // The menu opens on its first item, Restore; Close comes five
         // items later, after Move, Size, Minimize and Maximize. (Wine adds
         // items after Close, so counting from the end would miss it.)
         for (int item = 0; item < 5; ++item) {
             PressKey(VK_DOWN);
         }
         PressKey(VK_RETURN);
     }},
    {"AltF4",
     [](const Project1Process& program) {
         Require(BringToFront(program.Form()), "the window did not come to the front");
         PressKey(VK_F4, {VK_MENU});
     }},
    {"CloseButton",
     [](const Project1Process& program) {
         Require(BringToFront(program.Form()), "the window did not come to the front");
         const POINT closeButton = closeButtonOf(program.Form());
         Require(MovePointerTo(closeButton), "the mouse pointer did not move");
         ClickAt(closeButton);
     }},
};

void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

class WaysOut : public testing::TestWithParam<WayOut> {};

TEST_P(WaysOut, EndTheProgramWithExitCodeZero) {
    const Project1Process program;
    ASSERT_TRUE(Answers(program.Form()));
    const WayOut& way = GetParam();
    way.close(program);
    const std::optional<DWORD> exitCode = program.Program().WaitForExit(5s);
    ASSERT_TRUE(exitCode.has_value()) << "the program is still running";
    EXPECT_EQ(*exitCode, 0U);
    EXPECT_FALSE(IsWindow(program.Form()));
    EXPECT_EQ(WindowCountOf(program.ProcessId()), 0);
    EXPECT_FALSE(AnyProcessNamed(L"Project1.exe"));
}

std::string nameOf(const testing::TestParamInfo<WayOut>& way) {
    return way.param.name;
}

INSTANTIATE_TEST_SUITE_P(Window, WaysOut, testing::ValuesIn(waysOut), nameOf);

}  // namespace
}  // namespace proof

/*
 * Starts the program afresh for each way of closing its window, then checks that the process exits
 * with code 0 and the window is gone. The ways sit in a table of names and actions, and the test
 * walks it: start, find the window, act, wait for the exit. Some actions post a message, others
 * simulate keys or a mouse click. Simulated keys go to whatever has the focus, so those actions
 * bring the window to the front first.
 */
#include "running_program.hpp"
#include "this_program.hpp"
#include "time_limit.hpp"
#include "user_input.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Tests the condition before the clock, so it runs at least once even with a zero timeout, and
// once more after the sleep that crosses the deadline.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + TimeLimit(timeout);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

bool InFront(HWND window) {
    // The system may refuse this request, so the answer comes from polling which window is really
    // in front.
    SetForegroundWindow(window);
    return WaitUntil([window] { return GetForegroundWindow() == window; }, 2s);
}

bool InMenuMode(DWORD threadId) {
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is filled in beforehand.
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(threadId, &info) != FALSE && (info.flags & GUI_INMENUMODE) != 0;
}

// The key that chooses Close in a system menu, in the system's own language:
// the character after the '&' in the item's text ("&Close").
std::optional<wchar_t> CloseKeyOfTheSystemMenu() {
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED | WS_SYSMENU, 0, 0, 0, 0,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    wchar_t text[128]{};
    // The text is copied before the probe is destroyed, because its menu goes with it. For
    // "&Close" the '&' is at 0 and the key is 'C'. Text without '&', or with it last, gives
    // nothing.
    GetMenuStringW(GetSystemMenu(probe, FALSE), SC_CLOSE, text, 128, MF_BYCOMMAND);
    DestroyWindow(probe);
    const std::wstring_view item(text);
    const std::size_t ampersand = item.find(L'&');
    if (ampersand == std::wstring_view::npos || ampersand + 1 >= item.size()) {
        return std::nullopt;
    }
    return item[ampersand + 1];
}

// The caption's close button, found by asking the window what lies under
// points along the middle of its caption bar, from the right.
std::optional<POINT> CloseButtonOf(HWND window) {
    const RECT frame = [window] {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }();
    POINT client{0, 0};
    ClientToScreen(window, &client);
    // Halfway between the frame's top and the client area's top: with 100 and 130, y is 115.
    const LONG y = (frame.top + client.y) / 2;
    for (LONG x = frame.right - 1; x > frame.left; --x) {
        const LRESULT hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
        if (hit == HTCLOSE) {
            // The first hit from the right is the button's edge, so the point moves 4 pixels left,
            // into the button.
            return POINT{x - 4, y};
        }
    }
    return std::nullopt;
}

struct CloseWay {
    const char* name;
    // Closes the window, or fails the test saying why it could not.
    std::function<void(HWND window, DWORD threadId)> close;
};

const CloseWay closeWays[] = {
    {"WM_CLOSE", [](HWND window, DWORD) { PostMessageW(window, WM_CLOSE, 0, 0); }},
    {"the system menu's Close command",
     [](HWND window, DWORD) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"Alt+Space, then Close's key in the system menu",
     [](HWND window, DWORD threadId) {
         const std::optional<wchar_t> closeKey = CloseKeyOfTheSystemMenu();
         ASSERT_TRUE(closeKey.has_value()) << "the system menu's Close has no key";
         ASSERT_TRUE(InFront(window));
         PressKey(VK_SPACE, {VK_MENU});
         // Without this wait the letter could arrive before the menu is open and go to the window
         // instead.
         ASSERT_TRUE(WaitUntil([threadId] { return InMenuMode(threadId); }, 3s))
             << "the system menu did not open";
         TypeText(std::wstring(1, *closeKey));
     }},
    {"Alt+F4",
     [](HWND window, DWORD) {
         ASSERT_TRUE(InFront(window));
         PressKey(VK_F4, {VK_MENU});
     }},
    {"a click on the close button",
     [](HWND window, DWORD) {
         const std::optional<POINT> button = CloseButtonOf(window);
         ASSERT_TRUE(button.has_value()) << "no close button on the caption";
         ClickAt(*button);
     }},
};

}  // namespace

TEST(Project1, EndsWithExitCodeZeroWhenItsWindowIsClosedEachWay) {
    for (const CloseWay& way : closeWays) {
        SCOPED_TRACE(way.name);
        const RunningProgram program(ThisProgramsFolder() / "Project1.exe");
        ASSERT_TRUE(program.Started()) << "Project1.exe did not start";
        HWND window = program.WaitForWindow(L"TForm1", L"Velbrin v2.1", 10s);
        ASSERT_NE(window, nullptr) << "no window of class TForm1 named \"Velbrin v2.1\"";

        way.close(window, program.ThreadId());
        // A failed ASSERT inside an action returns only from that action, so the test has to look
        // for it here before waiting for an exit.
        if (HasFatalFailure()) {
            return;
        }
        // A timeout gives an empty optional, which differs from 0, so a program that hangs fails
        // here just like one with another exit code.
        EXPECT_EQ(program.WaitForExit(5s), std::optional<DWORD>(0));
        EXPECT_FALSE(IsWindow(window));
    }
}

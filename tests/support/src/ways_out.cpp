// The ways a user or the system closes the window, as ProgramDriver::CloseBy
// takes them.

#include "test_support/program_driver.hpp"

#include "test_support/bounded_send.hpp"
#include "test_support/user_input.hpp"
#include "test_support/waiting.hpp"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace support {
namespace {

using namespace std::chrono_literals;

void require(bool holds, const char* otherwise) {
    if (!holds) {
        throw std::runtime_error(otherwise);
    }
}

// The middle of the caption's close button, found by asking the window what
// each point of its caption is.
POINT closeButtonOf(HWND window) {
    TITLEBARINFO titleBar{};
    titleBar.cbSize = sizeof titleBar;
    require(GetTitleBarInfo(window, &titleBar) != FALSE, "the window has no title bar");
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
    require(right >= 0, "the caption has no close button");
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

void bringToFront(HWND form) {
    require(TryBringToFront(form), "the window did not come to the front");
}

void openSystemMenu(const ProgramDriver& program) {
    bringToFront(program.Form());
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
    require(ampersand != std::wstring_view::npos && ampersand + 1 < item.size(),
            "the system menu's Close has no key");
    return item[ampersand + 1];
}

void closeBy(WayOut way, const ProgramDriver& program) {
    const HWND form = program.Form();
    switch (way) {
    case WayOut::WmClose:
        PostMessageW(form, WM_CLOSE, 0, 0);
        break;
    case WayOut::SystemMenuCommand:
        PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case WayOut::SystemMenuCloseKey: {
        const wchar_t closeKey = closeKeyOfTheSystemMenu();
        openSystemMenu(program);
        TypeText(std::wstring_view(&closeKey, 1));
        break;
    }
    case WayOut::SystemMenuArrowsAndEnter:
        openSystemMenu(program);
        // The menu opens on its first item, Restore; Close comes five items
        // later, after Move, Size, Minimize and Maximize. (Wine adds items
        // after Close, so counting from the end would miss it.)
        for (int item = 0; item < 5; ++item) {
            PressKey(VK_DOWN);
        }
        PressKey(VK_RETURN);
        break;
    case WayOut::AltF4:
        bringToFront(form);
        PressKey(VK_F4, {VK_MENU});
        break;
    case WayOut::CloseButton: {
        bringToFront(form);
        const POINT closeButton = closeButtonOf(form);
        require(TryMovePointerTo(closeButton), "the mouse pointer did not move");
        ClickAt(closeButton);
        break;
    }
    }
}

}  // namespace

std::string_view NameOf(WayOut way) {
    // In WayOut's order.
    constexpr std::array<std::string_view, WaysOut.size()> names = {
        "WmClose", "SystemMenuCommand", "SystemMenuCloseKey", "SystemMenuArrowsAndEnter", "AltF4",
        "CloseButton",
    };
    return names.at(static_cast<std::size_t>(way));
}

std::optional<DWORD> ProgramDriver::CloseBy(WayOut way, std::chrono::milliseconds limit) const {
    closeBy(way, *this);
    return program_.WaitForExit(limit);
}

}  // namespace support

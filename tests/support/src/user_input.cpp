#include "test_support/user_input.hpp"

#include "test_support/bounded_send.hpp"
#include "test_support/waiting.hpp"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <string>
#include <vector>

namespace support {
namespace {

void Send(std::vector<INPUT>& inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT KeyStroke(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    return input;
}

INPUT UnicodeStroke(wchar_t character, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = static_cast<WORD>(character);
    input.ki.dwFlags = KEYEVENTF_UNICODE | flags;
    return input;
}

INPUT MouseEvent(DWORD flags, LONG x = 0, LONG y = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    return input;
}

// Absolute mouse coordinates run from 0 to 65535 across the primary screen;
// rounding to the middle of the pixel lands on the pixel itself.
LONG Normalized(LONG coordinate, int screenSize) {
    return static_cast<LONG>((static_cast<long long>(coordinate) * 65536 + screenSize / 2) /
                             screenSize);
}

}  // namespace

bool TryBringToFront(HWND window) {
    SetForegroundWindow(window);
    return TryWaitFor("the window in front: " + DescribeWindow(window),
                      [window] { return GetForegroundWindow() == window; });
}

void TypeText(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (const wchar_t character : text) {
        inputs.push_back(UnicodeStroke(character, 0));
        inputs.push_back(UnicodeStroke(character, KEYEVENTF_KEYUP));
    }
    Send(inputs);
}

void PressKey(WORD key, std::initializer_list<WORD> held) {
    std::vector<INPUT> inputs(held.size());
    std::ranges::transform(held, inputs.begin(), [](WORD modifier) { return KeyStroke(modifier, 0); });
    inputs.push_back(KeyStroke(key, 0));
    inputs.push_back(KeyStroke(key, KEYEVENTF_KEYUP));
    std::ranges::transform(std::views::reverse(held), std::back_inserter(inputs),
                           [](WORD modifier) { return KeyStroke(modifier, KEYEVENTF_KEYUP); });
    Send(inputs);
}

void ClickAt(POINT point) {
    std::vector<INPUT> inputs{
        MouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                   Normalized(point.x, GetSystemMetrics(SM_CXSCREEN)),
                   Normalized(point.y, GetSystemMetrics(SM_CYSCREEN))),
        MouseEvent(MOUSEEVENTF_LEFTDOWN),
        MouseEvent(MOUSEEVENTF_LEFTUP),
    };
    Send(inputs);
}

POINT CentreOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

bool TryMovePointerTo(POINT screenPoint) {
    SetCursorPos(screenPoint.x, screenPoint.y);
    return TryWaitFor("the mouse pointer at " + std::to_string(screenPoint.x) + ", " +
                          std::to_string(screenPoint.y),
                      [screenPoint] {
        POINT now{};
        return GetCursorPos(&now) != FALSE && now.x == screenPoint.x && now.y == screenPoint.y;
    });
}

}  // namespace support

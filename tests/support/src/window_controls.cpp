#include "test_support/window_controls.hpp"

namespace support {
namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
    std::vector<HWND> all;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
    std::erase_if(all, [processId](HWND window) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        return owner != processId;
    });
    return all;
}

std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&children));
    return children;
}

std::wstring ClassNameOf(HWND window) {
    // The longest class name the system registers.
    wchar_t name[256]{};
    const int length = GetClassNameW(window, name, 256);
    const std::wstring_view full(name, static_cast<std::size_t>(length));
    const std::size_t bang = full.rfind(L'!');
    return std::wstring(bang == std::wstring_view::npos ? full : full.substr(bang + 1));
}

bool IsOfClass(HWND window, std::wstring_view className) {
    const std::wstring name = ClassNameOf(window);
    return CompareStringOrdinal(name.data(), static_cast<int>(name.size()), className.data(),
                                static_cast<int>(className.size()), TRUE) == CSTR_EQUAL;
}

RECT ScreenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT ClientRectOnScreen(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE SizeOf(const RECT& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

RECT PlaceInParent(HWND control, HWND parent) {
    RECT place = ScreenRectOf(control);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

int ScreenPixelsPerInch() {
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixelsPerInch;
}

}  // namespace support

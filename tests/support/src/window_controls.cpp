#include "test_support/window_controls.hpp"

namespace support {
namespace {

BOOL CALLBACK CollectChild(HWND window, LPARAM children) {
    reinterpret_cast<std::vector<HWND>*>(children)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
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

RECT PlaceInParent(HWND control, HWND parent) {
    RECT place{};
    GetWindowRect(control, &place);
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

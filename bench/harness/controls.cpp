/*
 * Finds child controls of a window that may belong to another process, and reads and sets their
 * texts. Both searches gather the descendants of the wanted class, then choose by exact text or by
 * distance of the top-left corner. Nothing is kept between calls, so each search enumerates the
 * windows afresh.
 */
#include "controls.hpp"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int DesignPixelsPerInch = 96;

std::wstring className(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, static_cast<int>(std::size(name)));
    // A failed call gives length 0 and so an empty name, not whatever the uninitialised buffer
    // held.
    std::wstring_view full(name, static_cast<std::size_t>(length));
    const std::size_t bang = full.rfind(L'!');
    return std::wstring(bang == std::wstring_view::npos ? full : full.substr(bang + 1));
}

bool equalIgnoringCase(std::wstring_view a, std::wstring_view b) {
    // Class names ignore case, so "BUTTON" matches "Button"; lengths are passed because a view
    // need not end in a null.
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

BOOL CALLBACK collectChild(HWND window, LPARAM lParam) {
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(window);
    return TRUE;
}

std::vector<HWND> childrenOfClass(HWND parent, std::wstring_view wanted) {
    std::vector<HWND> all;
    // Visits children of children too, so nested controls are found.
    EnumChildWindows(parent, collectChild, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> matching;
    for (HWND child : all) {
        if (equalIgnoringCase(className(child), wanted)) {
            matching.push_back(child);
        }
    }
    return matching;
}

POINT clientTopLeft(HWND parent, HWND child) {
    RECT bounds;
    GetWindowRect(child, &bounds);
    POINT corner{bounds.left, bounds.top};
    ScreenToClient(parent, &corner);
    return corner;
}

double screenScale() {
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<double>(pixelsPerInch) / DesignPixelsPerInch;
}

}  // namespace

HWND findControlByCaption(HWND parent, std::wstring_view wantedClass, std::wstring_view caption) {
    for (HWND child : childrenOfClass(parent, wantedClass)) {
        if (windowText(child) == caption) {
            return child;
        }
    }
    return nullptr;
}

HWND findControlNearest(HWND parent, std::wstring_view wantedClass, POINT designPosition) {
    // At 120 pixels per inch the scale is 1.25, so design position (8, 16) is sought at (10, 20).
    const double scale = screenScale();
    const double wantedX = designPosition.x * scale;
    const double wantedY = designPosition.y * scale;
    HWND nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (HWND child : childrenOfClass(parent, wantedClass)) {
        const POINT corner = clientTopLeft(parent, child);
        const double distance = std::hypot(corner.x - wantedX, corner.y - wantedY);
        // Strictly less, so of two equally near controls the one enumerated first wins.
        if (distance < nearestDistance) {
            nearest = child;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::wstring windowText(HWND window) {
    const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    const auto copied = static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    // Drops the terminating null, which the returned count leaves out, and the unused tail if the
    // text shrank between the two messages.
    text.resize(std::min(copied, length));
    return text;
}

void setWindowText(HWND window, const std::wstring& text) {
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

#include "test_support/window_text.hpp"

#include "test_support/time_limit.hpp"

#include <stdexcept>

namespace support {
namespace {

// Most texts fit a first buffer of this size, which saves asking for the
// length first: one message instead of two, across processes.
constexpr std::size_t shortTextBuffer = 512;

DWORD_PTR SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                     std::chrono::milliseconds limit, const char* what) {
    DWORD_PTR result = 0;
    if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL,
                            static_cast<UINT>(limit.count()), &result) == 0) {
        throw std::runtime_error(std::string("a window did not answer ") + what);
    }
    return result;
}

}  // namespace

std::wstring WindowText(HWND window) {
    std::wstring text(shortTextBuffer, L'\0');
    for (;;) {
        const auto copied = static_cast<std::size_t>(
            GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
        // A text that fills the buffer may have been cut short.
        if (copied + 1 < text.size()) {
            text.resize(copied);
            return text;
        }
        text.assign(text.size() * 2, L'\0');
    }
}

std::wstring TextOf(HWND window, std::chrono::milliseconds limit) {
    std::wstring text(shortTextBuffer, L'\0');
    DWORD_PTR copied = SendWithin(window, WM_GETTEXT, text.size(),
                                  reinterpret_cast<LPARAM>(text.data()), limit, "WM_GETTEXT");
    if (copied + 1 == text.size()) {
        const DWORD_PTR length =
            SendWithin(window, WM_GETTEXTLENGTH, 0, 0, limit, "WM_GETTEXTLENGTH");
        text.assign(length + 1, L'\0');
        copied = SendWithin(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                            limit, "WM_GETTEXT");
    }
    text.resize(copied);
    return text;
}

void SetTextOf(HWND window, std::wstring_view text) {
    const std::wstring terminated(text);
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()));
}

void Press(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
}

bool Answers(HWND window, std::chrono::milliseconds limit) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL,
                               static_cast<UINT>(TimeLimit(limit).count()), &result) != 0;
}

}  // namespace support

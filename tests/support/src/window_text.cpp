#include "test_support/window_text.hpp"

#include "test_support/bounded_send.hpp"

namespace support {
namespace {

// Most texts fit a first buffer of this size, which saves asking for the
// length first: one message instead of two, across processes.
constexpr std::size_t shortTextBuffer = 512;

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
    DWORD_PTR copied =
        SendWithin(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), limit);
    if (copied + 1 == text.size()) {
        const DWORD_PTR length = SendWithin(window, WM_GETTEXTLENGTH, 0, 0, limit);
        text.assign(length + 1, L'\0');
        copied = SendWithin(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                            limit);
    }
    text.resize(copied);
    return text;
}

void SetTextOf(HWND window, std::wstring_view text, std::chrono::milliseconds limit) {
    const std::wstring terminated(text);
    SendWithin(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()), limit);
}

void SendClick(HWND button, std::chrono::milliseconds limit) {
    SendWithin(button, BM_CLICK, 0, 0, limit);
}

bool Answers(HWND window, std::chrono::milliseconds limit) {
    return TrySendWithin(window, WM_NULL, 0, 0, limit).has_value();
}

}  // namespace support

#include "test_support/bounded_send.hpp"

#include "test_support/awaited.hpp"
#include "test_support/time_limit.hpp"
#include "test_support/utf8.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace support {
namespace {

// The messages the tests and the bench send to other programs, with their names.
constexpr std::array<std::pair<UINT, const char*>, 13> messageNames = {{
    {WM_NULL, "WM_NULL"},
    {WM_SETTEXT, "WM_SETTEXT"},
    {WM_GETTEXT, "WM_GETTEXT"},
    {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
    {WM_GETFONT, "WM_GETFONT"},
    {WM_NCHITTEST, "WM_NCHITTEST"},
    {BM_CLICK, "BM_CLICK"},
    {EM_GETSEL, "EM_GETSEL"},
    {EM_SETSEL, "EM_SETSEL"},
    {EM_GETRECT, "EM_GETRECT"},
    {EM_POSFROMCHAR, "EM_POSFROMCHAR"},
    {EM_GETFIRSTVISIBLELINE, "EM_GETFIRSTVISIBLELINE"},
    {WM_CLOSE, "WM_CLOSE"},
}};

}  // namespace

std::optional<DWORD_PTR> TrySendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       std::chrono::milliseconds limit) {
    const std::chrono::milliseconds stretched = TimeLimit(limit);
    const Awaiting awaiting(window, message, stretched);
    DWORD_PTR result = 0;
    // Not SMTO_ABORTIFHUNG: the system calls a thread hung when it has taken
    // no message for 5 s, which a program busy starting up or drawing under
    // emulation does, and the send would then fail at once on a thread that
    // is about to answer. The limit alone bounds the wait.
    if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_BLOCK,
                            static_cast<UINT>(stretched.count()), &result) == 0) {
        return std::nullopt;
    }
    return result;
}

DWORD_PTR SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                     std::chrono::milliseconds limit) {
    const std::optional<DWORD_PTR> result = TrySendWithin(window, message, wParam, lParam, limit);
    if (!result) {
        throw std::runtime_error(MessageName(message) + " to " + DescribeWindow(window) +
                                 " got no answer within " +
                                 std::to_string(TimeLimit(limit).count()) + " ms");
    }
    return *result;
}

std::string MessageName(UINT message) {
    const auto* const found =
        std::ranges::find(messageNames, message, &std::pair<UINT, const char*>::first);
    if (found != messageNames.end()) {
        return found->second;
    }
    std::array<char, 24> number{};
    std::snprintf(number.data(), number.size(), "message 0x%04X", message);
    return number.data();
}

std::string DescribeWindow(HWND window) {
    std::array<char, 24> handle{};
    std::snprintf(handle.data(), handle.size(), "0x%llX",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window)));
    if (IsWindow(window) == FALSE) {
        return std::string("window ") + handle.data() + " (no longer there)";
    }
    std::array<wchar_t, 256> className{};
    const int classLength = GetClassNameW(window, className.data(), 256);
    // Unlike GetWindowTextW, this never asks the window, even one of this process.
    std::array<wchar_t, 256> caption{};
    const int captionLength = InternalGetWindowText(window, caption.data(), 256);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return std::string("window ") + handle.data() + " (" +
           Utf8({className.data(), static_cast<std::size_t>(classLength)}) + " \"" +
           Utf8({caption.data(), static_cast<std::size_t>(captionLength)}) + "\" of process " +
           std::to_string(processId) + ")";
}

}  // namespace support

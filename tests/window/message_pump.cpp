#include "message_pump.hpp"

#include "test_support/time_limit.hpp"
#include "test_support/waiting.hpp"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using support::TimeLimit;

constexpr auto quietTime = std::chrono::milliseconds(50);
constexpr auto longestSettling = std::chrono::seconds(3);

// Timers do not count: a button under the mouse polls for the mouse leaving
// it every few milliseconds for as long as the mouse stays.
constexpr UINT awaitedMessages = QS_ALLINPUT & ~static_cast<UINT>(QS_TIMER);

bool WaitForMessage(DWORD milliseconds) {
    return MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, awaitedMessages) !=
           WAIT_TIMEOUT;
}

}  // namespace

void PumpMessages(HWND dialog) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        if (IsWindow(dialog) != FALSE && IsDialogMessageW(dialog, &message) != FALSE) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void PumpUntilQuiet(HWND dialog) {
    const auto quietMilliseconds = static_cast<DWORD>(TimeLimit(quietTime).count());
    PumpMessages(dialog);
    // Settling that takes longer than its limit is left to the case's checks.
    (void)support::TryWaitFor("the form's messages quiet for a while", [&] {
        const bool quiet = !WaitForMessage(quietMilliseconds);
        PumpMessages(dialog);
        return quiet;
    }, longestSettling, 0ms);
}

// Each bounded call of the support library gives up within its limit on a
// window that does not answer, and says which message and which window.

#include "test_support/bounded_send.hpp"
#include "test_support/program_folder.hpp"
#include "test_support/running_program.hpp"
#include "test_support/time_limit.hpp"
#include "test_support/waiting.hpp"
#include "test_support/window_text.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;
using namespace support;
using Clock = std::chrono::steady_clock;

constexpr auto callLimit = 500ms;
// What a failing call may take beyond its limit.
constexpr auto overrunAllowed = 2s;

struct BoundedCall {
    const char* name;
    const char* message;  // the message the call's failure must name
    void (*call)(HWND window);
};

const BoundedCall boundedCalls[] = {
    {"SendWithin", "WM_NULL", [](HWND window) { SendWithin(window, WM_NULL, 0, 0, callLimit); }},
    {"TextOf", "WM_GETTEXT", [](HWND window) { (void)TextOf(window, callLimit); }},
    {"SetTextOf", "WM_SETTEXT", [](HWND window) { SetTextOf(window, L"7", callLimit); }},
    {"SendClick", "BM_CLICK", [](HWND window) { SendClick(window, callLimit); }},
};

const BoundedCall& sendClick = boundedCalls[3];

std::chrono::milliseconds since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

void expectFailsWithinItsLimit(const BoundedCall& bounded, HWND window) {
    SCOPED_TRACE(bounded.name);
    const Clock::time_point start = Clock::now();
    std::string failure;
    try {
        bounded.call(window);
    } catch (const std::runtime_error& fault) {
        failure = fault.what();
    }
    EXPECT_LE(since(start), TimeLimit(callLimit + overrunAllowed));
    EXPECT_NE(failure.find(bounded.message), std::string::npos) << failure;
    EXPECT_NE(failure.find(DescribeWindow(window)), std::string::npos) << failure;
}

void expectEveryCallFailsWithinItsLimit(HWND window) {
    for (const BoundedCall& bounded : boundedCalls) {
        expectFailsWithinItsLimit(bounded, window);
    }
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(Answers(window, callLimit));
    EXPECT_LE(since(start), TimeLimit(callLimit + overrunAllowed)) << "Answers";
}

bool isSet(HANDLE object) {
    return WaitForSingleObject(object, 0) == WAIT_OBJECT_0;
}

// A window of this program whose thread takes no message once it has made it.
// The thread's limit is stretched as it is made, so that the thread cannot
// throw (a bad TEST_TIME_SCALE throws here instead).
class SilentWindow {
public:
    SilentWindow()
        : silentLimit_(TimeLimit(5min)),
          made_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          release_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          thread_(CreateThread(nullptr, 0, makeAndKeepSilent, this, 0, nullptr)) {
        (void)TryWaitFor("the silent window made", [this] { return isSet(made_); }, madeLimit);
    }
    ~SilentWindow() {
        SetEvent(release_);
        (void)TryWaitFor("the silent window's thread ending", [this] { return isSet(thread_); },
                         madeLimit);
        CloseHandle(thread_);
        CloseHandle(release_);
        CloseHandle(made_);
    }
    SilentWindow(const SilentWindow&) = delete;
    SilentWindow& operator=(const SilentWindow&) = delete;

    [[nodiscard]] HWND Window() const { return window_; }

private:
    static DWORD WINAPI makeAndKeepSilent(void* self) {
        auto& silent = *static_cast<SilentWindow*>(self);
        silent.window_ = CreateWindowExW(0, L"BUTTON", L"Never answers", WS_OVERLAPPED, 0, 0, 80,
                                         30, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetEvent(silent.made_);
        // Not TryWaitFor: the waits it names are the test's thread's.
        WaitForSingleObject(silent.release_, static_cast<DWORD>(silent.silentLimit_.count()));
        DestroyWindow(silent.window_);
        return 0;
    }

    // For the window to be made, and the thread to end.
    static constexpr std::chrono::milliseconds madeLimit = 10s;
    std::chrono::milliseconds silentLimit_;  // the longest the window stays silent
    HANDLE made_;
    HANDLE release_;
    HWND window_ = nullptr;
    HANDLE thread_;
};

TEST(BoundedCalls, FailWithinTheirLimitsNamingMessageAndWindowWhenTheWindowNeverAnswers) {
    const SilentWindow silent;
    ASSERT_NE(silent.Window(), nullptr);
    expectEveryCallFailsWithinItsLimit(silent.Window());
}

TEST(BoundedCalls, FailWithinTheirLimitsWhenTheProgramsHandlerNeverReturns) {
    const RunningProgram program(ThisProgramsFolder() / "faulty_program.exe");
    const HWND form = program.WaitForWindow(L"TFaultyForm", L"Faulty form", 10s);
    ASSERT_NE(form, nullptr) << "the faulty form did not appear";
    const HWND hang = FindWindowExW(form, nullptr, nullptr, L"Hang");
    ASSERT_NE(hang, nullptr);
    ASSERT_TRUE(Answers(form)) << "the program answers before its handler hangs";
    expectFailsWithinItsLimit(sendClick, hang);
    expectEveryCallFailsWithinItsLimit(form);
}

}  // namespace

#include "test_support/case_watchdog.hpp"

#include "test_support/awaited.hpp"
#include "test_support/screenshot.hpp"
#include "test_support/started_programs.hpp"
#include "test_support/time_limit.hpp"

#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <string>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr int defaultCaseLimitSeconds = 60;
constexpr DWORD checkEveryMs = 200;

struct Watch {
    SRWLOCK lock = SRWLOCK_INIT;
    std::array<char, 512> caseName{};
    HANDLE stop = nullptr;
    HANDLE thread = nullptr;
    ULONGLONG caseLimitMs = 0;
    ULONGLONG overrunMs = 0;
};

Watch& watch() {
    static Watch shared;
    return shared;
}

std::string currentCase() {
    AcquireSRWLockShared(&watch().lock);
    std::string name = watch().caseName.data();
    ReleaseSRWLockShared(&watch().lock);
    return name;
}

// Straight to the handle: the C library's stream may be locked by the very
// thread that hangs.
void say(const std::string& text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
}

std::string fileNameFor(std::string name) {
    std::ranges::replace_if(
        name, [](char character) { return std::string_view("/\\:*?\"<>| ").find(character) != std::string_view::npos; },
        '-');
    return "hung-" + name + ".png";
}

std::string saveTheScreen(const std::string& caseName) {
    try {
        const auto file = ScreenshotsFolder() / fileNameFor(caseName);
        const std::string failure = SaveWindowAsPng(GetDesktopWindow(), file);
        return failure.empty() ? "screenshot: " + file.string() : "no screenshot: " + failure;
    } catch (const std::exception& fault) {
        return std::string("no screenshot: ") + fault.what();
    }
}

[[noreturn]] void endTheHungCase(ULONGLONG quietMs) {
    const std::string name = currentCase();
    say("\n[   HUNG   ] " + name + "\nno progress for " + std::to_string(quietMs / 1000) +
        " s; waiting for: " + DescribeAwaited() + "\n");
    say(saveTheScreen(name) + "\n");
    EndStartedPrograms();
    say("ended the programs it started; exit code " + std::to_string(HungExitCode) + "\n");
    TerminateProcess(GetCurrentProcess(), HungExitCode);
    ExitProcess(HungExitCode);
}

DWORD WINAPI watchTheCases(void* /*unused*/) {
    const Watch& settings = watch();
    while (WaitForSingleObject(settings.stop, checkEveryMs) == WAIT_TIMEOUT) {
        const AwaitedState state = CurrentAwaitedState();
        const ULONGLONG now = GetTickCount64();
        ULONGLONG giveUp = state.lastProgress + settings.caseLimitMs;
        if (state.waitDeadline != 0) {
            giveUp = std::max(giveUp, state.waitDeadline + settings.overrunMs);
        }
        if (now >= giveUp) {
            endTheHungCase(now - state.lastProgress);
        }
    }
    return 0;
}

}  // namespace

void StartCaseWatchdog() {
    Watch& shared = watch();
    if (shared.thread != nullptr) {
        return;
    }
    const int limitSeconds =
        WholeNumberSetting("TEST_CASE_LIMIT", defaultCaseLimitSeconds, 1);
    shared.caseLimitMs = static_cast<ULONGLONG>(
        TimeLimit(std::chrono::seconds(limitSeconds)).count());
    shared.overrunMs = static_cast<ULONGLONG>(TimeLimit(WaitOverrunAllowed).count());
    shared.stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    NoteProgress();
    shared.thread = CreateThread(nullptr, 0, watchTheCases, nullptr, 0, nullptr);
}

void StopCaseWatchdog() {
    Watch& shared = watch();
    if (shared.thread == nullptr) {
        return;
    }
    SetEvent(shared.stop);
    WaitForSingleObject(shared.thread, static_cast<DWORD>(EndingLimit.count()));
    CloseHandle(shared.thread);
    CloseHandle(shared.stop);
    shared.thread = nullptr;
    shared.stop = nullptr;
}

void WatchCase(std::string_view name) {
    AcquireSRWLockExclusive(&watch().lock);
    std::array<char, 512>& kept = watch().caseName;
    kept.fill('\0');
    std::copy_n(name.begin(), std::min(name.size(), kept.size() - 1), kept.begin());
    ReleaseSRWLockExclusive(&watch().lock);
    NoteProgress();
}

}  // namespace support

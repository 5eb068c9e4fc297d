// Cases that hang, each in its own way, for the case watchdog to end. Run by
// case_watchdog_test with a short TEST_CASE_LIMIT, one case at a time.

#include "test_support/awaited.hpp"
#include "test_support/program_folder.hpp"
#include "test_support/running_program.hpp"
#include "test_support/time_limit.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

namespace {

using namespace std::chrono_literals;
using namespace support;

// Far past any case limit the watchdog's test sets, and still not for ever.
void hangForMinutes() {
    Sleep(static_cast<DWORD>(TimeLimit(5min).count()));
}

TEST(PlantedHang, InTheTestsOwnCodeWithAProgramStarted) {
    const RunningProgram program(ThisProgramsFolder() / "faulty_program.exe");
    ASSERT_NE(program.WaitForWindow(L"TFaultyForm", L"Faulty form", 10s), nullptr);
    std::cout << "started process " << program.ProcessId() << std::endl;
    hangForMinutes();
}

TEST(PlantedHang, InAWaitThatOverrunsItsLimit) {
    const Awaiting awaiting("a planted wait that never ends", 1s);
    hangForMinutes();
}

}  // namespace

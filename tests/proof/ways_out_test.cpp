// Every way a user or the system closes the window ends the program cleanly:
// exit code 0, no window and no process of it left.

#include "process_lookup.hpp"
#include "test_support/program_driver.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

namespace proof {
namespace {

using namespace std::chrono_literals;
using support::ProgramDriver;
using support::WayOut;

struct NamedWayOut {
    const char* name;
    WayOut way;
};

const NamedWayOut waysOut[] = {
    {"WmClose", WayOut::WmClose},
    {"SystemMenuCommand", WayOut::SystemMenuCommand},
    {"SystemMenuCloseKey", WayOut::SystemMenuCloseKey},
    {"SystemMenuArrowsAndEnter", WayOut::SystemMenuArrowsAndEnter},
    {"AltF4", WayOut::AltF4},
    {"CloseButton", WayOut::CloseButton},
};

void PrintTo(const NamedWayOut& way, std::ostream* out) {
    *out << way.name;
}

class WaysOut : public testing::TestWithParam<NamedWayOut> {};

TEST_P(WaysOut, EndTheProgramWithExitCodeZero) {
    const ProgramDriver program;
    ASSERT_TRUE(program.Answers());
    const std::optional<DWORD> exitCode = program.CloseBy(GetParam().way);
    ASSERT_TRUE(exitCode.has_value()) << "the program is still running";
    EXPECT_EQ(*exitCode, 0U);
    EXPECT_FALSE(IsWindow(program.Form()));
    EXPECT_EQ(WindowCountOf(program.ProcessId()), 0);
    EXPECT_FALSE(AnyProcessNamed(L"Project1.exe"));
}

std::string nameOf(const testing::TestParamInfo<NamedWayOut>& way) {
    return way.param.name;
}

INSTANTIATE_TEST_SUITE_P(Window, WaysOut, testing::ValuesIn(waysOut), nameOf);

}  // namespace
}  // namespace proof

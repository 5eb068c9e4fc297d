// Every way a user or the system closes the window ends the program cleanly:
// exit code 0, no window and no process of it left.

#include "process_lookup.hpp"
#include "test_support/program_driver.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace support {

// How GoogleTest prints a way out, found beside WayOut.
void PrintTo(WayOut way, std::ostream* out) {
    *out << NameOf(way);
}

}  // namespace support

namespace proof {
namespace {

using support::ProgramDriver;
using support::WayOut;

class WaysOut : public testing::TestWithParam<WayOut> {};

TEST_P(WaysOut, EndTheProgramWithExitCodeZero) {
    const ProgramDriver program;
    ASSERT_TRUE(program.Answers());
    const std::optional<DWORD> exitCode = program.CloseBy(GetParam());
    ASSERT_TRUE(exitCode.has_value()) << "the program is still running";
    EXPECT_EQ(*exitCode, 0U);
    EXPECT_FALSE(IsWindow(program.Form()));
    EXPECT_EQ(WindowCountOf(program.ProcessId()), 0);
    EXPECT_FALSE(AnyProcessNamed(L"Project1.exe"));
}

std::string nameOf(const testing::TestParamInfo<WayOut>& way) {
    return std::string(support::NameOf(way.param));
}

INSTANTIATE_TEST_SUITE_P(Window, WaysOut, testing::ValuesIn(support::WaysOut), nameOf);

}  // namespace
}  // namespace proof

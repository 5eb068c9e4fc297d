// The main of every Windows GoogleTest program of ours: GoogleTest's own,
// with the case watchdog told which case runs.

#include "test_support/case_watchdog.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

class CaseWatch : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& /*unit*/) override {
        support::StartCaseWatchdog();
    }
    void OnTestSuiteStart(const testing::TestSuite& suite) override {
        support::WatchCase(std::string(suite.name()) + " (setting up the suite)");
    }
    void OnTestStart(const testing::TestInfo& test) override {
        support::WatchCase(std::string(test.test_suite_name()) + "." + test.name());
    }
    void OnTestEnd(const testing::TestInfo& test) override {
        support::WatchCase(std::string(test.test_suite_name()) + " (after " + test.name() + ")");
    }
    void OnTestProgramEnd(const testing::UnitTest& /*unit*/) override {
        support::StopCaseWatchdog();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CaseWatch);
    return RUN_ALL_TESTS();
}

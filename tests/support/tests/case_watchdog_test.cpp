// A case that hangs names itself: planted_hangs, run as a child with a short
// case limit, must print the case's name and what it was waiting for, save
// the screen, end the program it started and end with exit code 124.

#include "test_support/case_watchdog.hpp"
#include "test_support/program_folder.hpp"
#include "test_support/running_program.hpp"
#include "test_support/screenshot.hpp"
#include "test_support/time_limit.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;
using namespace support;
using Clock = std::chrono::steady_clock;

constexpr int plantedCaseLimitSeconds = 2;
// Starting the child and ending the hung case, beyond the limits.
constexpr auto endingAllowed = 20s;

struct PlantedHang {
    const char* testCase;
    const char* awaited;  // what the watchdog must say the case was waiting for
    std::chrono::milliseconds earliest;  // no ending before this, stretched
};

const PlantedHang plantedHangs[] = {
    {"InTheTestsOwnCodeWithAProgramStarted",
     "last waited for faulty_program.exe (process ", std::chrono::seconds(plantedCaseLimitSeconds)},
    {"InAWaitThatOverrunsItsLimit", "a planted wait that never ends (for ", 1s + WaitOverrunAllowed},
};

struct Finished {
    std::optional<DWORD> exitCode;  // nothing when it did not end in time
    std::string output;
    std::chrono::milliseconds took;
};

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs planted_hangs on one case, its output into a file, with the case
// limit set for it alone.
Finished runPlanted(const std::string& testCase, const std::filesystem::path& outputFile) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE output = CreateFileW(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(output, INVALID_HANDLE_VALUE);
    ProgramOptions options;
    options.arguments = L"--gtest_filter=PlantedHang." + std::filesystem::path(testCase).wstring();
    options.output = output;
    SetEnvironmentVariableW(L"TEST_CASE_LIMIT", std::to_wstring(plantedCaseLimitSeconds).c_str());
    const Clock::time_point start = Clock::now();
    Finished finished;
    {
        const RunningProgram planted(ThisProgramsFolder() / "planted_hangs.exe", options);
        SetEnvironmentVariableW(L"TEST_CASE_LIMIT", nullptr);
        CloseHandle(output);
        if (!planted.Started()) {
            ADD_FAILURE() << "planted_hangs.exe did not start (error " << planted.StartError() << ")";
            return finished;
        }
        // Ended when PLANTED goes, should it still run.
        finished.exitCode = planted.WaitForExit(std::chrono::seconds(plantedCaseLimitSeconds) +
                                                WaitOverrunAllowed + endingAllowed);
    }
    finished.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    finished.output = contentsOf(outputFile);
    return finished;
}

// The process the planted case said it started, if it said so.
std::optional<DWORD> startedProcessIn(const std::string& output) {
    const std::string said = "started process ";
    const std::size_t at = output.find(said);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return static_cast<DWORD>(std::stoul(output.substr(at + said.size())));
}

bool isRunning(DWORD processId) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (process == nullptr) {
        return false;
    }
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

TEST(CaseWatchdog, EndsAHungCaseNamingItAndWhatItWaitedFor) {
    for (const PlantedHang& planted : plantedHangs) {
        SCOPED_TRACE(planted.testCase);
        const std::string name = std::string("PlantedHang.") + planted.testCase;
        const std::filesystem::path screenshot = ScreenshotsFolder() / ("hung-" + name + ".png");
        std::filesystem::remove(screenshot);
        const Finished finished =
            runPlanted(planted.testCase, ThisProgramsFolder() / ("planted-" + name + ".txt"));
        std::cout << name << " ended after " << finished.took.count() << " ms" << std::endl;

        EXPECT_EQ(finished.exitCode, std::optional<DWORD>(HungExitCode)) << finished.output;
        EXPECT_NE(finished.output.find("[   HUNG   ] " + name + "\n"), std::string::npos)
            << finished.output;
        EXPECT_NE(finished.output.find(planted.awaited), std::string::npos) << finished.output;
        EXPECT_GE(finished.took, TimeLimit(planted.earliest)) << "ended before its limit";
        EXPECT_GT(std::filesystem::exists(screenshot) ? std::filesystem::file_size(screenshot) : 0,
                  0U)
            << screenshot.string();
        if (const std::optional<DWORD> started = startedProcessIn(finished.output)) {
            EXPECT_FALSE(isRunning(*started)) << "the program the hung case started is still running";
        }
    }
}

}  // namespace

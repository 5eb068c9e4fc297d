#include "test_support/program_folder.hpp"
#include "test_support/running_program.hpp"
#include "test_support/screenshot.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

using namespace std::chrono_literals;
using support::RunningProgram;
using support::ThisProgramsFolder;

namespace {

// The text of a message box: its static control has this identifier.
constexpr int MessageBoxTextId = 0xFFFF;
constexpr DWORD FaultExitCode = 3;
constexpr DWORD StartupFaultExitCode = 1;

struct Fault {
    const wchar_t* program;
    const wchar_t* title;  // the application's default title for that program
    const wchar_t* button;
    const wchar_t* named;  // what the report must say about the fault
};

const Fault faults[] = {
    {L"faulty_program.exe", L"faulty_program", L"Throw", L"the Throw button's handler failed"},
    {L"faulty_program.exe", L"faulty_program", L"Library fault", L"basic_string::_M_create"},
    {L"faulty_program_noexcept.exe", L"faulty_program_noexcept", L"Library fault",
     L"basic_string::_M_create"},
};

// A program whose form cannot be built, and what its report must say.
struct StartupFault {
    const wchar_t* program;
    const wchar_t* title;
    const wchar_t* named;
};

const StartupFault startupFaults[] = {
    {L"faulty_program_damaged.exe", L"faulty_program_damaged",
     L"The form TDamagedForm could not be built from its description:\nline 8: unknown property "
     L"'Captoin' of TButton"},
    {L"faulty_program_missing.exe", L"faulty_program_missing",
     L"The program holds no description of the form TMissingForm."},
};

std::wstring ReportTextOf(HWND messageBox) {
    wchar_t text[1024]{};
    GetDlgItemTextW(messageBox, MessageBoxTextId, text, 1024);
    return text;
}

}  // namespace

// A handler that fails does not take the program down silently: the fault is
// named in a message box titled with the application's title, and when the
// box is closed the program ends with exit code 3.
TEST(FailingHandler, IsReportedInAMessageBoxThenTheProgramEndsWithExitCode3) {
    for (const Fault& fault : faults) {
        SCOPED_TRACE(testing::Message() << "program " << std::filesystem::path(fault.program)
                                        << ", button " << std::filesystem::path(fault.button));
        const RunningProgram program(ThisProgramsFolder() / fault.program);
        ASSERT_TRUE(program.Started());
        HWND window = program.WaitForWindow(L"TFaultyForm", L"Faulty form", 10s);
        ASSERT_NE(window, nullptr) << "the faulty form did not appear";
        HWND button = FindWindowExW(window, nullptr, nullptr, fault.button);
        ASSERT_NE(button, nullptr);

        // Posted: the click's handler does not return while the report is up.
        PostMessageW(button, BM_CLICK, 0, 0);
        HWND report = program.WaitForWindow(L"#32770", fault.title, 10s);
        ASSERT_NE(report, nullptr) << "no message box titled with the application's title";
        EXPECT_NE(ReportTextOf(report).find(fault.named), std::wstring::npos)
            << "the report does not name the fault";
        EXPECT_EQ(program.WaitForExit(300ms), std::nullopt) << "ended before the report was read";

        EXPECT_EQ(support::SaveWindowAsPng(report, support::ScreenshotsFolder() / "fault-report.png"),
                  "");

        PostMessageW(report, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(program.WaitForExit(5s), std::optional<DWORD>(FaultExitCode));
    }
}

// A form that cannot be built is never shown: the fault is named in a message
// box titled with the application's title, and when the box is closed the
// program ends with exit code 1.
TEST(StartupFault, IsReportedInAMessageBoxThenTheProgramEndsWithExitCode1) {
    for (const StartupFault& fault : startupFaults) {
        SCOPED_TRACE(testing::Message() << "program " << std::filesystem::path(fault.program));
        const RunningProgram program(ThisProgramsFolder() / fault.program);
        ASSERT_TRUE(program.Started());
        HWND report = program.WaitForWindow(L"#32770", fault.title, 10s);
        ASSERT_NE(report, nullptr) << "no message box titled with the application's title";
        EXPECT_NE(ReportTextOf(report).find(fault.named), std::wstring::npos)
            << "the report does not name the fault";
        EXPECT_EQ(program.WaitForExit(300ms), std::nullopt) << "ended before the report was read";

        PostMessageW(report, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(program.WaitForExit(5s), std::optional<DWORD>(StartupFaultExitCode));
    }
}

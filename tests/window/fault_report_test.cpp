#include "test_support/program_folder.hpp"
#include "test_support/running_program.hpp"
#include "test_support/screenshot.hpp"
#include "test_support/utf8.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

using namespace std::chrono_literals;
using support::RunningProgram;
using support::ThisProgramsFolder;
using support::Utf8;

namespace {

// The text of a message box: its static control has this identifier.
constexpr int MessageBoxTextId = 0xFFFF;
constexpr DWORD FaultExitCode = 3;
constexpr DWORD StartupFaultExitCode = 1;

// What the person reads above the fault's description, in Russian whatever
// the system's code page; the description follows the heading.
const std::wstring heading = L"\n\nСведения для разработчика:\n";

const std::wstring handlerFaultReport =
    L"В программе произошла внутренняя ошибка. Программа завершит работу, когда вы закроете "
    L"это сообщение.\n\n"
    L"Её можно сразу запустить снова: она ничего не сохраняет, достаточно заново ввести "
    L"уровень.\n\n"
    L"Если ошибка повторится, сообщите о ней тому, от кого вы получили программу, и приложите "
    L"сведения ниже." +
    heading;

const std::wstring programFaultReport =
    L"Программа не может открыть своё окно из-за внутренней ошибки. Программа завершит "
    L"работу, когда вы закроете это сообщение.\n\n"
    L"Запускать её снова бесполезно: ошибка повторится. Сообщите о ней тому, от кого вы "
    L"получили программу, и приложите сведения ниже." +
    heading;

const std::wstring noWindowReport =
    L"Windows не удалось создать окно программы. Программа завершит работу, когда вы закроете "
    L"это сообщение.\n\n"
    L"Обычно так бывает, когда системе не хватает памяти или других ресурсов. Закройте "
    L"ненужные программы и попробуйте ещё раз.\n\n"
    L"Если ошибка повторится, сообщите о ней тому, от кого вы получили программу, и приложите "
    L"сведения ниже." +
    heading;

// The name of the faulty programs' version resource; a program without one
// is named by its file.
const wchar_t* const productName = L"Faulty program";

struct Fault {
    const wchar_t* program;
    const wchar_t* title;
    const wchar_t* button;
    const wchar_t* described;  // the fault's own description, below the report
};

// The last one's report is saved as a picture.
const Fault faults[] = {
    {L"faulty_program_untitled.exe", L"faulty_program_untitled", L"Throw",
     L"the Throw button's handler failed"},
    {L"faulty_program.exe", productName, L"Throw", L"the Throw button's handler failed"},
    {L"faulty_program.exe", productName, L"Library fault", L"basic_string::_M_create"},
    {L"faulty_program_noexcept.exe", productName, L"Library fault", L"basic_string::_M_create"},
};

// A program whose form cannot be built, the report it shows and the
// description below it.
struct StartupFault {
    const wchar_t* program;
    const wchar_t* title;
    const std::wstring* report;
    const wchar_t* described;
};

const StartupFault startupFaults[] = {
    {L"faulty_program_damaged.exe", productName, &programFaultReport,
     L"The form TDamagedForm could not be built:\nline 8: unknown property "
     L"'Captoin' of TButton"},
    {L"faulty_program_missing.exe", productName, &programFaultReport,
     L"The program holds no description of the form TMissingForm."},
    {L"faulty_program_no_window.exe", productName, &noWindowReport,
     L"The form TFaultyForm could not be built:\nWindows could not create "
     L"the form's window"},
};

std::wstring ReportTextOf(HWND messageBox) {
    wchar_t text[2048]{};
    GetDlgItemTextW(messageBox, MessageBoxTextId, text, 2048);
    return text;
}

}  // namespace

// A handler that fails does not take the program down silently: a message box
// titled with the program's name says so, the fault named below, and when the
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
        ASSERT_NE(report, nullptr) << "no message box titled with the program's name";
        EXPECT_EQ(Utf8(ReportTextOf(report)), Utf8(handlerFaultReport + fault.described));
        EXPECT_EQ(program.WaitForExit(300ms), std::nullopt) << "ended before the report was read";

        EXPECT_EQ(support::SaveWindowAsPng(report, support::ScreenshotsFolder() / "fault-report.png"),
                  "");

        PostMessageW(report, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(program.WaitForExit(5s), std::optional<DWORD>(FaultExitCode));
    }
}

// A form that cannot be built is never shown: a message box titled with the
// program's name says why, whether starting again may help, the fault
// described below, and when the box is closed the program ends with exit
// code 1.
TEST(StartupFault, IsReportedInAMessageBoxThenTheProgramEndsWithExitCode1) {
    for (const StartupFault& fault : startupFaults) {
        SCOPED_TRACE(testing::Message() << "program " << std::filesystem::path(fault.program));
        const RunningProgram program(ThisProgramsFolder() / fault.program);
        ASSERT_TRUE(program.Started());
        HWND report = program.WaitForWindow(L"#32770", fault.title, 10s);
        ASSERT_NE(report, nullptr) << "no message box titled with the program's name";
        EXPECT_EQ(Utf8(ReportTextOf(report)), Utf8(*fault.report + fault.described));
        EXPECT_EQ(program.WaitForExit(300ms), std::nullopt) << "ended before the report was read";

        PostMessageW(report, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(program.WaitForExit(5s), std::optional<DWORD>(StartupFaultExitCode));
    }
}

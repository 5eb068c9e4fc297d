#include "test_support/program_driver.hpp"

#include "test_support/painted.hpp"
#include "test_support/program_folder.hpp"
#include "test_support/time_limit.hpp"
#include "test_support/utf8.hpp"
#include "test_support/waiting.hpp"
#include "test_support/window_controls.hpp"
#include "test_support/window_text.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace support {
namespace {

using namespace std::chrono_literals;

// Two pictures this far apart that are the same show the drawing finished:
// what a paint drew reaches the screen a moment after the paint has ended.
constexpr auto settleInterval = 100ms;

std::filesystem::path programOf(const ProgramStart& start) {
    return start.program.empty() ? ThisProgramsFolder() / "Project1.exe" : start.program;
}

ProgramOptions optionsOf(const ProgramStart& start) {
    ProgramOptions options;
    options.pollEvery = start.pollEvery;
    return options;
}

const oracle::Control& designOf(std::string_view name) {
    const oracle::Control* const design = oracle::ControlNamed(name);
    if (design == nullptr) {
        throw std::invalid_argument("the oracle has no control " + std::string(name));
    }
    return *design;
}

// Pictures of RECT on the screen until two in a row are the same.
ScreenPixels settledPicture(const RECT& rect) {
    ScreenPixels last = CopyFromScreen(rect);
    WaitFor("the window drawn, two pictures of it the same", [&] {
        ScreenPixels now = CopyFromScreen(rect);
        const bool same = now.bgr == last.bgr;
        last = std::move(now);
        return same;
    }, WaitLimit, settleInterval);
    return last;
}

}  // namespace

ProgramDriver::ProgramDriver(const ProgramStart& start)
    : program_(programOf(start), optionsOf(start)) {
    if (!program_.Started()) {
        throw std::runtime_error(program_.Name() + " did not start (error " +
                                 std::to_string(program_.StartError()) + ")");
    }
    form_ = program_.WaitForWindow(start.windowClass, std::wstring(oracle::Caption.wide).c_str(),
                                   start.windowLimit);
    shownAfter_ = std::chrono::steady_clock::now() - program_.StartedAt();
    if (form_ == nullptr && program_.HasExited()) {
        const std::optional<DWORD> code = program_.WaitForExit(1s);
        throw std::runtime_error(program_.Name() + " ended before it showed its main window, exit code " +
                                 (code ? std::to_string(*code) : std::string("unknown")));
    }
    if (form_ == nullptr) {
        throw std::runtime_error(program_.Name() + " showed no main window within " +
                                 std::to_string(TimeLimit(start.windowLimit).count()) + " ms");
    }
}

HWND ProgramDriver::Control(std::string_view name) const {
    const oracle::Control& design = designOf(name);
    HWND& control = controls_.at(static_cast<std::size_t>(&design - oracle::Controls.data()));
    if (control != nullptr) {
        return control;
    }
    control = GetDlgItem(form_, design.dialogId);
    if (control == nullptr || !IsOfClass(control, oracle::SystemClassOf(design))) {
        control = nullptr;
        throw std::runtime_error("the main window has no " + Utf8(oracle::SystemClassOf(design)) +
                                 " " + std::string(name) + " with dialog id " +
                                 std::to_string(design.dialogId));
    }
    return control;
}

void ProgramDriver::Enter(std::wstring_view text) const {
    SetTextOf(Control("Edit1"), text);
}

void ProgramDriver::Press(std::string_view button) const {
    SendClick(Control(button));
}

std::wstring ProgramDriver::Read(std::string_view control) const {
    return TextOf(Control(control));
}

std::wstring ProgramDriver::Shown(std::string_view control) const {
    return WindowText(Control(control));
}

void ProgramDriver::ShowLevel(std::wstring_view level) const {
    Enter(level);
    Press("Button1");
}

void ProgramDriver::ShowLevelAndLegend(std::wstring_view level) const {
    ShowLevel(level);
    Press("Button3");
}

bool ProgramDriver::Answers(std::chrono::milliseconds limit) const {
    return support::Answers(form_, limit);
}

ScreenPixels ProgramDriver::Picture() const {
    if (!TryWaitForPainted(form_)) {
        throw std::runtime_error("the window was not painted in time");
    }
    return settledPicture(ClientRectOnScreen(form_));
}

std::filesystem::path ProgramDriver::SavePicture(const std::string& name) const {
    if (!TryWaitForPainted(form_)) {
        throw std::runtime_error("the window was not painted in time");
    }
    (void)settledPicture(ScreenRectOf(form_));
    const std::filesystem::path file = ScreenshotsFolder() / name;
    const std::string failure = SaveWindowAsPng(form_, file);
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
    return file;
}

}  // namespace support

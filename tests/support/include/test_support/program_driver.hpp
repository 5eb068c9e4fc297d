#pragma once

// The one driver of the running program, for the window tests, the proof and
// the bench alike: it starts Project1 (or a floor that shows the same window)
// with its limits, finds each control of the main form by the dialog id the
// oracle gives it under the form's own name for it (Edit1, Button1, Label5),
// and does to the window what a test does: enter a text, press a button, read
// a control, take a picture, close it by one of the ways a user or the
// system closes it. Every call is bounded; a window that stops answering
// fails the call, naming what it waited for.
//
// Found by dialog id rather than by what a person sees: the ids are the
// form's from its component list, the same whatever a control shows, so the
// two labels that start empty are told apart and a control is found the same
// once a test has changed its text. What each control shows is the tests'
// to check, against the oracle.

#include "oracle/main_form.hpp"
#include "test_support/running_program.hpp"
#include "test_support/screenshot.hpp"
#include "test_support/started_programs.hpp"
#include "test_support/window_text.hpp"

#include <windows.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace support {

struct ProgramStart {
    // Project1.exe beside this program when empty.
    std::filesystem::path program;
    // The main window's class: Project1's form; nullptr for any (a floor's).
    // Its caption is the oracle's either way.
    const wchar_t* windowClass = L"TForm1";
    std::chrono::milliseconds windowLimit = std::chrono::seconds(20);
    // As TryWaitFor takes it: zero for a caller that times the start.
    std::chrono::milliseconds pollEvery = PollEvery;
};

// The ways out of the window that a user or the system takes.
enum class WayOut {
    WmClose,                   // a program posts WM_CLOSE
    SystemMenuCommand,         // the system sends SC_CLOSE
    SystemMenuCloseKey,        // Alt+Space, then the menu's key for Close
    SystemMenuArrowsAndEnter,  // Alt+Space, down to Close, Enter
    AltF4,
    CloseButton,               // a mouse click on the caption's close button
};

inline constexpr std::array<WayOut, 6> WaysOut = {
    WayOut::WmClose, WayOut::SystemMenuCommand, WayOut::SystemMenuCloseKey,
    WayOut::SystemMenuArrowsAndEnter, WayOut::AltF4, WayOut::CloseButton,
};

// The way's name as its enumerator spells it ("AltF4").
[[nodiscard]] std::string_view NameOf(WayOut way);

class ProgramDriver {
public:
    // Starts the program and waits for its main window; throws
    // std::runtime_error when it does not start, ends first or shows none.
    explicit ProgramDriver(const ProgramStart& start = {});

    [[nodiscard]] HWND Form() const { return form_; }
    // The control the oracle calls NAME; throws for a name it does not know
    // and when the form has no such control.
    [[nodiscard]] HWND Control(std::string_view name) const;
    [[nodiscard]] const RunningProgram& Program() const { return program_; }
    // From the start, so it still names the process once its window is gone.
    [[nodiscard]] DWORD ProcessId() const { return program_.ProcessId(); }
    // From just before the program was started to its window found visible.
    [[nodiscard]] std::chrono::steady_clock::duration ShownAfter() const { return shownAfter_; }

    // Edit1's text set as a program sets it (WM_SETTEXT).
    void Enter(std::wstring_view text) const;
    // A click sent to the button (BM_CLICK), returning once its handler has run.
    void Press(std::string_view button) const;
    // The text the control gives (WM_GETTEXT).
    [[nodiscard]] std::wstring Read(std::string_view control) const;
    // The text the system keeps for it, which sends the program no message.
    [[nodiscard]] std::wstring Shown(std::string_view control) const;
    // The scenes of many tests: LEVEL entered and Calculate pressed; the
    // same, then Show.
    void ShowLevel(std::wstring_view level) const;
    void ShowLevelAndLegend(std::wstring_view level) const;

    // Whether the program's thread takes and answers a message in that time.
    [[nodiscard]] bool Answers(std::chrono::milliseconds limit = ResponsiveLimit) const;

    // The form's client area as the screen shows it, once the program has
    // finished drawing it and the screen has it: two pictures a little
    // apart the same. Throws when that does not come about in time.
    [[nodiscard]] ScreenPixels Picture() const;
    // The window, frame included, once drawn, saved as NAME in the
    // screenshots folder; returns the file. Throws when it cannot be saved.
    std::filesystem::path SavePicture(const std::string& name) const;

    // Closes the window that way, and waits up to LIMIT for the program to
    // end: its exit code, or nothing while it still runs.
    [[nodiscard]] std::optional<DWORD> CloseBy(
        WayOut way, std::chrono::milliseconds limit = EndingLimit) const;

private:
    RunningProgram program_;
    HWND form_ = nullptr;
    std::chrono::steady_clock::duration shownAfter_{};
    // Each control once found, in the oracle's order: looked up when first
    // asked for, so that the start is timed without it.
    mutable std::array<HWND, oracle::Controls.size()> controls_{};
};

}  // namespace support

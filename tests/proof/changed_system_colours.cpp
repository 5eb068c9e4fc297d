#include "changed_system_colours.hpp"

#include "inside/colour_change.hpp"
#include "inside/shared_with_the_test.hpp"
#include "probe_link.hpp"
#include "test_support/bounded_send.hpp"

#include <stdexcept>

namespace proof {

ChangedSystemColours::ChangedSystemColours(const support::ProgramDriver& program, SystemColours colours)
    : form_(program.Form()), processId_(program.ProcessId()), previous_(change(colours)) {}

ChangedSystemColours::~ChangedSystemColours() {
    // An exception leaving a destructor would end the whole test run, so a failed restore stops
    // here.
    try {
        (void)change(previous_);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // The program is ended with the test anyway, and its colours with it.
    }
}

SystemColours ChangedSystemColours::change(SystemColours colours) const {
    const SharedWithTheProbe<ColourChange> shared(ColourChangeName(processId_));
    *shared = ColourChange{};
    shared->form = reinterpret_cast<std::uintptr_t>(form_);
    shared->buttonFace = colours.buttonFace;
    shared->windowText = colours.windowText;

    const LoadedProbe probe;
    Hook hook = probe.HookThread(WH_CALLWNDPROC, colourChangeEntry,
                                 GetWindowThreadProcessId(form_, nullptr));
    // The hook runs before the window's procedure gets the message, so it
    // has run once the send is answered.
    support::SendWithin(form_, RegisterWindowMessageW(colourChangeMessage), 0, 0);
    hook.reset();
    const std::int32_t changed = ProbeProgress(shared->changed);
    if (changed != ProbeDone) {
        throw std::runtime_error(changed == ProbeNotDone
                                     ? "the colour change's hook was not called in the program"
                                     : "the colour change's hook ran on another thread");
    }
    return {shared->previousButtonFace, shared->previousWindowText};
}

}  // namespace proof

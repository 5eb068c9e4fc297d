#pragma once

// The system's button face and window text changed inside the running
// program, by the probe's hook on its window's thread (inside/colour_change.hpp),
// for as long as the object lives; put back as they were, and the window
// drawn again, when it goes. Nothing of the test's stays in the program: the
// hook is there only while it is called.

#include "test_support/program_driver.hpp"

#include <windows.h>

namespace proof {

struct SystemColours {
    COLORREF buttonFace;
    COLORREF windowText;
};

class ChangedSystemColours {
public:
    // Throws when the probe cannot be had or did not answer in time.
    ChangedSystemColours(const support::ProgramDriver& program, SystemColours colours);
    ~ChangedSystemColours();
    ChangedSystemColours(const ChangedSystemColours&) = delete;
    ChangedSystemColours& operator=(const ChangedSystemColours&) = delete;

    // The program's colours before the change.
    [[nodiscard]] SystemColours Previous() const { return previous_; }

private:
    // Sets them in the program and asks its window to be drawn again; returns
    // the colours they replaced.
    [[nodiscard]] SystemColours change(SystemColours colours) const;

    HWND form_;
    DWORD processId_;
    SystemColours previous_;
};

}  // namespace proof

#include "calculator_window.hpp"

#include "painting.hpp"
#include "stopwatch.hpp"
#include "test_support/window_text.hpp"

#include <stdexcept>

namespace {

using support::SendClick;
using support::WindowText;

constexpr double changeTimeoutMilliseconds = 5'000;

void throwAfterTimeout(const Stopwatch& stopwatch, const char* what) {
    if (stopwatch.Milliseconds() > changeTimeoutMilliseconds) {
        throw std::runtime_error(what);
    }
}

// Asked of the label and the form only: each look at another program's window
// is a trip to the Wine server (0.1 to 0.25 ms on a loaded machine), so a look
// at every control would cost more than the click.
bool resultWaitsForPaint(const support::MainFormControls& window) {
    return GetUpdateRect(window.values, nullptr, FALSE) != FALSE ||
           GetUpdateRect(window.form, nullptr, FALSE) != FALSE;
}

bool resultShown(const support::MainFormControls& window, bool namesLevel) {
    // Read as the system keeps it, which sends the program no message.
    return !namesLevel || !WindowText(window.values).empty();
}

void clearUntimed(const support::MainFormControls& window) {
    const Stopwatch stopwatch;
    SendClick(window.clear);
    if (!WindowText(window.values).empty()) {
        throw std::runtime_error("Clear left the values label showing a text");
    }
    while (WaitsForPaint(window.form)) {
        throwAfterTimeout(stopwatch, "the window was not painted after Clear");
        SwitchToThread();
    }
}

}  // namespace

void TypeInto(const support::MainFormControls& window, const std::wstring& typed) {
    support::SetTextOf(window.edit, typed);
    if (support::TextOf(window.edit) != typed) {
        throw std::runtime_error("the edit did not take the whole text (" +
                                 std::to_string(typed.size()) + " characters)");
    }
}

ClickTimes TimeCalculateClick(const support::MainFormControls& window, bool namesLevel) {
    clearUntimed(window);
    ClickTimes times;
    const Stopwatch stopwatch;
    // Returns once the button's click handler has run in the program.
    SendClick(window.calculate);
    times.painted = stopwatch.Milliseconds();
    // The clock is read again only when something was left to paint.
    while (!resultShown(window, namesLevel) || resultWaitsForPaint(window)) {
        times.paintedLater = true;
        throwAfterTimeout(stopwatch, "Calculate's result was not shown and painted in time");
        SwitchToThread();
    }
    if (times.paintedLater) {
        times.painted = stopwatch.Milliseconds();
    }
    if (!namesLevel && !WindowText(window.values).empty()) {
        throw std::runtime_error("Calculate filled the values label for no level");
    }
    return times;
}

#include "calculator_window.hpp"

#include "stopwatch.hpp"
#include "test_support/painted.hpp"
#include "test_support/waiting.hpp"
#include "test_support/window_text.hpp"

#include <chrono>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using support::SendClick;
using support::WindowText;

constexpr auto changeTimeout = 5s;
// Polled without sleeping: a sleep would be timed as part of the click.
constexpr auto busyPolling = 0ms;

// Asked of the label and the form only: each look at another program's window
// is a trip to the Wine server (0.1 to 0.25 ms on a loaded machine), so a look
// at every control would cost more than the click.
bool resultWaitsForPaint(const CalculatorWindow& window) {
    return GetUpdateRect(window.values, nullptr, FALSE) != FALSE ||
           GetUpdateRect(window.form, nullptr, FALSE) != FALSE;
}

bool resultShown(const CalculatorWindow& window, bool namesLevel) {
    // Read as the system keeps it, which sends the program no message.
    return !namesLevel || !WindowText(window.values).empty();
}

void clearUntimed(const CalculatorWindow& window) {
    SendClick(window.clear);
    if (!WindowText(window.values).empty()) {
        throw std::runtime_error("Clear left the values label showing a text");
    }
    support::WaitFor("the window painted after Clear",
                     [&] { return !support::WaitsForPaint(window.form); }, changeTimeout, busyPolling);
}

}  // namespace

CalculatorWindow::CalculatorWindow(const support::ProgramDriver& driver)
    : form(driver.Form()),
      edit(driver.Control("Edit1")),
      calculate(driver.Control("Button1")),
      clear(driver.Control("Button2")),
      values(driver.Control("Label1")) {}

void TypeInto(const CalculatorWindow& window, const std::wstring& typed) {
    support::SetTextOf(window.edit, typed);
    if (support::TextOf(window.edit) != typed) {
        throw std::runtime_error("the edit did not take the whole text (" +
                                 std::to_string(typed.size()) + " characters)");
    }
}

ClickTimes TimeCalculateClick(const CalculatorWindow& window, bool namesLevel) {
    clearUntimed(window);
    ClickTimes times;
    const Stopwatch stopwatch;
    // Returns once the button's click handler has run in the program.
    SendClick(window.calculate);
    times.painted = stopwatch.Milliseconds();
    // The clock is read again only when something was left to paint.
    support::WaitFor("Calculate's result shown and painted", [&] {
        if (resultShown(window, namesLevel) && !resultWaitsForPaint(window)) {
            return true;
        }
        times.paintedLater = true;
        return false;
    }, changeTimeout, busyPolling);
    if (times.paintedLater) {
        times.painted = stopwatch.Milliseconds();
    }
    if (!namesLevel && !WindowText(window.values).empty()) {
        throw std::runtime_error("Calculate filled the values label for no level");
    }
    return times;
}

#include "calculator_window.hpp"

#include "stopwatch.hpp"
#include "test_support/window_text.hpp"

#include <stdexcept>

namespace {

using support::SendClick;
using support::WindowText;

constexpr double changeTimeoutMilliseconds = 5'000;

// The label's text as the system keeps it: reading it sends the program no
// message, so the reading costs the program nothing that is timed.
std::wstring waitForText(HWND label, const Stopwatch& stopwatch) {
    std::wstring shown = WindowText(label);
    while (shown.empty() && stopwatch.Milliseconds() < changeTimeoutMilliseconds) {
        SwitchToThread();
        shown = WindowText(label);
    }
    return shown;
}

double timeOneClick(const support::MainFormControls& window, bool namesLevel) {
    SendClick(window.clear);
    if (!WindowText(window.values).empty()) {
        throw std::runtime_error("Clear left the values label showing a text");
    }
    const Stopwatch stopwatch;
    // Returns once the button's click handler has run in the program.
    SendClick(window.calculate);
    const std::wstring shown =
        namesLevel ? waitForText(window.values, stopwatch) : WindowText(window.values);
    const double elapsed = stopwatch.Milliseconds();
    if (shown.empty() == namesLevel) {
        throw std::runtime_error(namesLevel ? "Calculate did not fill the values label"
                                            : "Calculate filled the values label for no level");
    }
    return elapsed;
}

}  // namespace

std::vector<double> TimeCalculateClicks(const support::MainFormControls& window,
                                        const std::wstring& typed, bool namesLevel, int clicks) {
    support::SetTextOf(window.edit, typed);
    if (support::TextOf(window.edit) != typed) {
        throw std::runtime_error("the edit did not take the whole text (" +
                                 std::to_string(typed.size()) + " characters)");
    }
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(clicks));
    for (int i = 0; i < clicks; ++i) {
        times.push_back(timeOneClick(window, namesLevel));
    }
    return times;
}

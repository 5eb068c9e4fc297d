#include "calculator_window.hpp"

#include "controls.hpp"
#include "stopwatch.hpp"

#include <stdexcept>

namespace {

constexpr POINT ValuesLabelPosition{152, 96};
constexpr double ChangeTimeoutMilliseconds = 5'000;

HWND required(HWND control, const char* what) {
    if (control == nullptr) {
        throw std::runtime_error(std::string("the main window has no ") + what);
    }
    return control;
}

void click(HWND button) {
    // Returns once the button's click handler has run in the program.
    SendMessageW(button, BM_CLICK, 0, 0);
}

std::wstring waitForText(HWND label, const Stopwatch& stopwatch) {
    std::wstring shown = windowText(label);
    while (shown.empty() && stopwatch.milliseconds() < ChangeTimeoutMilliseconds) {
        SwitchToThread();
        shown = windowText(label);
    }
    return shown;
}

double timeOneClick(const CalculatorWindow& window, bool namesLevel) {
    click(window.clear);
    if (!windowText(window.values).empty()) {
        throw std::runtime_error("Clear left the values label showing a text");
    }
    const Stopwatch stopwatch;
    click(window.calculate);
    const std::wstring shown =
        namesLevel ? waitForText(window.values, stopwatch) : windowText(window.values);
    const double elapsed = stopwatch.milliseconds();
    if (shown.empty() == namesLevel) {
        throw std::runtime_error(namesLevel ? "Calculate did not fill the values label"
                                            : "Calculate filled the values label for no level");
    }
    return elapsed;
}

}  // namespace

CalculatorWindow findCalculatorWindow(HWND mainWindow) {
    return {
        required(findControlNearest(mainWindow, L"Edit", {8, 8}), "edit"),
        required(findControlByCaption(mainWindow, L"Button", L"Посчитать"), "Calculate button"),
        required(findControlByCaption(mainWindow, L"Button", L"Очистить"), "Clear button"),
        required(findControlNearest(mainWindow, L"Static", ValuesLabelPosition), "values label"),
    };
}

std::vector<double> timeCalculateClicks(const CalculatorWindow& window, const std::wstring& typed,
                                        bool namesLevel, int clicks) {
    setWindowText(window.edit, typed);
    if (windowText(window.edit) != typed) {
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

#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The controls of the program's main window that a Calculate click involves.
struct CalculatorWindow {
    HWND edit;
    HWND calculate;
    HWND clear;
    HWND values;
};

// Finds them by class and caption, the values label by its place; throws
// std::runtime_error when one is missing.
[[nodiscard]] CalculatorWindow findCalculatorWindow(HWND mainWindow);

// Puts `typed` into the edit, then clicks Clear and Calculate `clicks` times and
// returns how long each Calculate click took, in milliseconds: from sending the
// click to the values label showing a text when `typed` names a level, or to
// the click's handler having returned (the label stays empty) when it names
// none. Throws std::runtime_error when the label does not do that.
[[nodiscard]] std::vector<double> timeCalculateClicks(const CalculatorWindow& window,
                                                      const std::wstring& typed, bool namesLevel,
                                                      int clicks);

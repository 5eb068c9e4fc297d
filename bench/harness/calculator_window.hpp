#pragma once

#include "test_support/program_driver.hpp"

#include <windows.h>

#include <string>

// The controls a Calculate click touches, found through the driver once,
// before anything is timed.
struct CalculatorWindow {
    explicit CalculatorWindow(const support::ProgramDriver& driver);

    HWND form;
    HWND edit;       // Edit1
    HWND calculate;  // Button1
    HWND clear;      // Button2
    HWND values;     // Label1
};

// One Calculate click, timed from sending it.
struct ClickTimes {
    // What a person waits for: the click answered (its handler has run in the
    // program) and its result painted, the values label showing a text when
    // the edit names a level, and nothing of the label or the form left to
    // paint. Under Wine the label paints its new text while it takes it, so
    // this is mostly the moment the click is answered; a program that left
    // the drawing for later would be timed until it had drawn.
    double painted = 0;
    // Whether anything of the label or the form was still to be painted when
    // the click was answered.
    bool paintedLater = false;
};

// Puts `typed` into the edit; throws std::runtime_error when the edit did not
// take the whole text.
void TypeInto(const CalculatorWindow& window, const std::wstring& typed);

// Clicks Clear and waits, untimed, until the whole window is painted; then
// times one Calculate click. Throws std::runtime_error when the values label
// shows no text after it although `namesLevel`, or one although not, or when
// the window is not painted within a few seconds.
[[nodiscard]] ClickTimes TimeCalculateClick(const CalculatorWindow& window, bool namesLevel);

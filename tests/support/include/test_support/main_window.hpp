#pragma once

// The program's main window seen from another process: its controls found by
// kind, caption and place. The bench's bare window has the same controls, so
// it is found the same way.

#include "oracle/main_form.hpp"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace support {

struct MainWindow {
    HWND form;
    HWND edit;
    HWND calculate;
    HWND clear;
    HWND show;
    HWND hide;
    HWND values;   // empty at start, the right one of the two
    HWND legend;   // empty at start, the left one of the two
    HWND heading;
    HWND maker;
    HWND contact;
};

// Each of the oracle's controls found under its name in the description.
struct NamedControl {
    std::string_view name;
    HWND MainWindow::*control;
};

inline constexpr std::array<NamedControl, oracle::Controls.size()> NamedControls = {{
    {"Edit1", &MainWindow::edit},     {"Button1", &MainWindow::calculate},
    {"Button2", &MainWindow::clear},  {"Button3", &MainWindow::show},
    {"Button4", &MainWindow::hide},   {"Label1", &MainWindow::values},
    {"Label2", &MainWindow::legend},  {"Label3", &MainWindow::contact},
    {"Label4", &MainWindow::heading}, {"Label5", &MainWindow::maker},
}};

static_assert(std::ranges::all_of(NamedControls,
                                  [](const NamedControl& named) { return oracle::ControlNamed(named.name) != nullptr; }),
              "every control named here is one of the oracle's");

// Finds the controls of a window in its starting state, where the values and
// the legend are the two empty labels; throws std::runtime_error when one is
// missing or two have the same caption.
[[nodiscard]] MainWindow FindControls(HWND form);

}  // namespace support

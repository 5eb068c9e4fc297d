#pragma once

// The controls of the program's main form, seen from another process: found
// by kind, caption and place. The bench's bare window has the same controls, so
// it is found the same way.

#include "oracle/main_form.hpp"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace support {

struct MainFormControls {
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
    HWND MainFormControls::*control;
};

inline constexpr std::array<NamedControl, oracle::Controls.size()> NamedControls = {{
    {"Edit1", &MainFormControls::edit},     {"Button1", &MainFormControls::calculate},
    {"Button2", &MainFormControls::clear},  {"Button3", &MainFormControls::show},
    {"Button4", &MainFormControls::hide},   {"Label1", &MainFormControls::values},
    {"Label2", &MainFormControls::legend},  {"Label3", &MainFormControls::contact},
    {"Label4", &MainFormControls::heading}, {"Label5", &MainFormControls::maker},
}};

static_assert(std::ranges::all_of(NamedControls,
                                  [](const NamedControl& named) { return oracle::ControlNamed(named.name) != nullptr; }),
              "every control named here is one of the oracle's");

// Finds the controls of a window in its starting state, where the values and
// the legend are the two empty labels; throws std::runtime_error when one is
// missing or two have the same caption.
[[nodiscard]] MainFormControls FindControls(HWND form);

}  // namespace support

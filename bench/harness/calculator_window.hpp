#pragma once

#include "test_support/main_form_controls.hpp"

#include <string>
#include <vector>

// Puts `typed` into the edit, then clicks Clear and Calculate `clicks` times and
// returns how long each Calculate click took, in milliseconds: from sending the
// click to the values label showing a text when `typed` names a level, or to
// the click's handler having returned (the label stays empty) when it names
// none. Throws std::runtime_error when the label does not do that.
[[nodiscard]] std::vector<double> TimeCalculateClicks(const support::MainFormControls& window,
                                                      const std::wstring& typed, bool namesLevel,
                                                      int clicks);

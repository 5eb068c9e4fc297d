#pragma once

// Why a form could not be built: a fault in its stored description, or the
// system refusing the form its window.

#include "description/form_description.hpp"

#include <string>
#include <variant>

namespace forms {

// CreateWindowExW gave no window for the form itself; the description was fine.
struct WindowCreationError {};

using LoadFault = std::variant<DescriptionError, WindowCreationError>;

// The text the start-up report shows under its first line.
[[nodiscard]] inline std::string Describe(const LoadFault& fault) {
    if (const auto* description = std::get_if<DescriptionError>(&fault)) {
        return Describe(*description);
    }
    return "Windows could not create the form's window";
}

}  // namespace forms

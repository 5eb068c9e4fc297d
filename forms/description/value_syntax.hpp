#pragma once

// The values a property line can hold: integers, quoted texts, identifiers
// and sets of identifiers.

#include "description/form_description.hpp"

#include <string>
#include <string_view>
#include <variant>

namespace forms::syntax {

struct SyntaxError {
    std::string message;
};

template <typename T>
using Parsed = std::variant<T, SyntaxError>;

// Everything right of the '=': one value with optional blanks around it.
[[nodiscard]] Parsed<PropertyValue> ParseValue(std::string_view text);

}  // namespace forms::syntax

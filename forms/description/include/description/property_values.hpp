#pragma once

// A property's value taken as the kind its rule gives it. The reader has
// checked the kind, so these are for descriptions it accepted.

#include "description/form_description.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace forms {

[[nodiscard]] inline int IntegerValue(const Property& property) {
    return std::get<std::int16_t>(property.value);
}

[[nodiscard]] inline const std::string& TextValue(const Property& property) {
    return std::get<std::string>(property.value);
}

// An enumeration value, a component or an event handler.
[[nodiscard]] inline const std::string& IdentifierName(const Property& property) {
    return std::get<Identifier>(property.value).name;
}

}  // namespace forms

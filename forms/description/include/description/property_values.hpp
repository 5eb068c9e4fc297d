#pragma once

// A property's value taken as the kind its rule gives it. The reader has
// checked the kind, so these are for descriptions it accepted.

#include "description/form_description.hpp"

#include <string>

namespace forms {

// Every integer rule keeps within 16 bits, so the value always fits.
[[nodiscard]] int IntegerValue(const Property& property);
[[nodiscard]] const std::string& TextValue(const Property& property);
// An enumeration value, a component or an event handler.
[[nodiscard]] const std::string& IdentifierName(const Property& property);

}  // namespace forms

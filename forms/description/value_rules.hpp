#pragma once

// Whether a property's value is one its rule allows: the right kind, within
// range, one of the allowed names. Names that refer to other parts of the
// form (handlers, controls) are left to the reader.

#include "description/form_description.hpp"
#include "description/property_rules.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace forms {

[[nodiscard]] ValueKind KindOf(const PropertyValue& value);

// "an integer", "a text", "an identifier", "a set"
[[nodiscard]] std::string_view DescribeKind(ValueKind kind);

// The fault, or nothing when the value is allowed. className is the class as
// the description declares it, for the message.
[[nodiscard]] std::optional<std::string> CheckValue(const PropertyRule& rule, const PropertyValue& value,
                                                    std::string_view className);

}  // namespace forms

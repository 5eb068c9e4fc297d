#pragma once

// Whether a property's value is one its rule allows: the right kind, within
// range, one of the allowed names. Names that refer to other parts of the
// form (handlers, controls) are left to the reader.

#include "description/component_classes.hpp"
#include "description/form_description.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace forms {

[[nodiscard]] ValueKind KindOf(const PropertyValue& value);

// The fault, or nothing when the value is allowed. className is the class as
// the description declares it, for the message.
[[nodiscard]] std::optional<std::string> CheckValue(const PropertyRule& rule, const PropertyValue& value,
                                                    std::string_view className);

}  // namespace forms

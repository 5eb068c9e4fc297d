#pragma once

// Whether a property's value is one its field's entry allows: the right kind,
// within range, one of the allowed names. Names that refer to other parts of
// the form (handlers, controls) are left to the reader.

#include "description/field_rules.hpp"
#include "syntax.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The fault, or nothing when the value is allowed. subject names the
// property for the message: "Left of TEdit".
[[nodiscard]] std::optional<std::string> CheckValue(const FieldRule& rule, const syntax::Value& value,
                                                    const std::string& subject);

}  // namespace forms

#pragma once

// A line is a declaration "Edit1 is TEdit", a property "Edit1.Left = 8", a blank line or a comment.
// Nothing here knows a class or a property: only the structure is checked, every object declared once
// and before it is given a property.

#include "description/form_description.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace forms::syntax {

// Unquoted: an enumeration value (bsSingle), a colour, a component or an event handler.
struct Identifier {
    std::string name;
    friend bool operator==(const Identifier&, const Identifier&) = default;
};

using IdentifierSet = std::vector<Identifier>;

// Integers are 16-bit, as window coordinates are; a larger number is a fault.
using Value = std::variant<std::int16_t, std::string, Identifier, IdentifierSet>;

struct Property {
    std::string name;  // the dotted rest of "Form1.Font.Height": "Font.Height"
    int line = 0;
    Value value;
};

struct Object {
    std::string name;
    std::string className;  // as declared
    int line = 0;
    std::vector<Property> properties;  // in the order of their lines
};

struct Tree {
    std::vector<Object> objects;  // the form first, then its components
    // The fault that ended the reading; the objects hold what the lines before it say.
    std::optional<DescriptionError> stop;
};

[[nodiscard]] Tree ReadTree(std::string_view source);

}  // namespace forms::syntax

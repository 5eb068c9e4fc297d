#pragma once

// One line of a description: nothing (blank or comment), a declaration
// "Edit1 is TEdit" or a property "Edit1.Left = 8".

#include "description/form_description.hpp"
#include "value_syntax.hpp"

#include <string>
#include <string_view>
#include <variant>

namespace forms::syntax {

struct NoStatement {};

struct Declaration {
    std::string name;
    std::string className;
};

struct Assignment {
    std::string component;
    std::string property;  // the rest of the dotted name: "Font.Height"
    PropertyValue value;
};

using Statement = std::variant<NoStatement, Declaration, Assignment>;

// A line without its line end.
[[nodiscard]] Parsed<Statement> ParseStatement(std::string_view line);

}  // namespace forms::syntax

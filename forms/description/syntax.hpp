#pragma once

// The two statements of a description, one a line: a declaration
// "Edit1 is TEdit" or a property "Edit1.Left = 8" (or nothing: a blank line or
// a comment), and the values a property line can hold: integers, quoted texts,
// identifiers and sets of identifiers.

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

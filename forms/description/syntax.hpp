#pragma once

// The two statements of a description, one a line: a declaration
// "Edit1 is TEdit" or a property "Edit1.Left = 8" (or nothing: a blank line or
// a comment), and the values a property line can hold: integers, quoted texts,
// identifiers and sets of identifiers.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace forms::syntax {

// A name written without quotes: an enumeration value (bsSingle), a colour
// (clBtnFace), a component (Edit1) or an event handler (Button1Click).
struct Identifier {
    std::string name;
    friend bool operator==(const Identifier&, const Identifier&) = default;
};

using IdentifierSet = std::vector<Identifier>;

// Integers are 16-bit, as every rule's range is; a number beyond that is a
// fault in the description. Texts are the line's bytes, escapes resolved.
using Value = std::variant<std::int16_t, std::string, Identifier, IdentifierSet>;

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
    Value value;
};

using Statement = std::variant<NoStatement, Declaration, Assignment>;

// A line without its line end.
[[nodiscard]] Parsed<Statement> ParseStatement(std::string_view line);

}  // namespace forms::syntax

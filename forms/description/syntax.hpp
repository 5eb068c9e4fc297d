#pragma once

// A line is a declaration "Edit1 is TEdit", a property "Edit1.Left = 8", a blank line or a comment.
// Nothing here knows a class or a property: only the structure is checked, every object declared once
// and before it is given a property, and each property set once.

#include "description/description_error.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace forms::syntax {

// Unquoted: an enumeration value (bsSingle), a colour, a component or an event handler.
struct Identifier {
    std::string name;
    friend bool operator==(const Identifier&, const Identifier&) = default;
};

using IdentifierSet = std::vector<Identifier>;

// Integers are 16-bit, as window coordinates are; a larger number is a fault. True and False are the
// booleans.
using Value = std::variant<std::int16_t, bool, std::string, Identifier, IdentifierSet>;

// What a message calls each kind of value; a kind without a name does not compile.
template <class Kind> struct KindOf;
template <> struct KindOf<std::int16_t> { static constexpr std::string_view name = "an integer"; };
template <> struct KindOf<bool> { static constexpr std::string_view name = "a boolean"; };
template <> struct KindOf<std::string> { static constexpr std::string_view name = "a text"; };
template <> struct KindOf<Identifier> { static constexpr std::string_view name = "an identifier"; };
template <> struct KindOf<IdentifierSet> { static constexpr std::string_view name = "a set"; };

[[nodiscard]] inline std::string_view KindNameOf(const Value& value) {
    return std::visit([](const auto& held) { return KindOf<std::decay_t<decltype(held)>>::name; }, value);
}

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

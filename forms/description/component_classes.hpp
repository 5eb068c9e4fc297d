#pragma once

// The component classes the form layer can build, and for each class the
// properties a stored description may set and the values each one takes.
// The description reader checks against these rules; the window side can use
// them to know which properties it has to apply.

#include <cstdint>
#include <span>
#include <string_view>

namespace forms {

enum class ValueKind { integer, text, identifier, identifierSet };

// A value that names something beyond the rule itself, checked by the reader.
enum class ValueReference {
    none,
    handler,       // one of the form class's published event handlers
    focusControl,  // a declared component whose class canHaveFocus
};

struct PropertyRule {
    std::string_view name;  // "Left", "Font.Height"
    ValueKind kind = ValueKind::integer;
    // For integers: the inclusive range, and whether zero is excluded.
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    bool nonZero = false;
    // For identifiers: the values allowed (none listed: any, see reference).
    // For sets: the members allowed (none listed: the set must be empty).
    std::span<const std::string_view> allowed = {};
    ValueReference reference = ValueReference::none;
    bool uniqueInForm = false;  // no two components of a form share the value
};

struct ComponentClass {
    std::string_view name;  // "TEdit"; for the form, "TForm"
    std::span<const PropertyRule> properties = {};
    bool canHaveFocus = false;  // may be the form's ActiveControl

    [[nodiscard]] const PropertyRule* find(std::string_view propertyName) const;
};

// The rules for the form itself, whatever its own class is called.
[[nodiscard]] const ComponentClass& FormClass();

// The classes a form can own: TEdit, TButton, TLabel and TXPManifest.
[[nodiscard]] std::span<const ComponentClass> ComponentClasses();

// One of ComponentClasses(); nullptr for any other name.
[[nodiscard]] const ComponentClass* FindComponentClass(std::string_view className);

// "an integer", "a text", "an identifier", "a set"
[[nodiscard]] std::string_view DescribeKind(ValueKind kind);

}  // namespace forms

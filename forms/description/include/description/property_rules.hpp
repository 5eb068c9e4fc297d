#pragma once

// What a stored description may say about a component of one class: the
// properties it may set and the values each one takes. The reader checks a
// description against these rules, and each component class on the window
// side is checked at compile time to store every property they allow.

#include <algorithm>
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
    std::int16_t minimum = 0;
    std::int16_t maximum = 0;
    bool nonZero = false;
    // For identifiers: the values allowed (none listed: any, see reference).
    // For sets: the members allowed (none listed: the set must be empty).
    std::span<const std::string_view> allowed = {};
    ValueReference reference = ValueReference::none;
    bool uniqueInForm = false;  // no two components of a form share the value
    // The description states what every window of the class already is, so
    // no component stores it; every other property has a setter.
    bool fixedValue = false;
};

// Whether the description names a handler for the component's event rather
// than giving a property a value.
[[nodiscard]] constexpr bool IsEvent(const PropertyRule& rule) {
    return rule.reference == ValueReference::handler;
}

struct ComponentClass {
    std::string_view name;  // "TEdit"; for the form, "TForm"
    std::span<const PropertyRule> properties = {};
    bool canHaveFocus = false;  // may be the form's ActiveControl

    [[nodiscard]] constexpr const PropertyRule* find(std::string_view propertyName) const {
        const auto found = std::ranges::find(properties, propertyName, &PropertyRule::name);
        return found == properties.end() ? nullptr : &*found;
    }
};

}  // namespace forms

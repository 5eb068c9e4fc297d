#pragma once

// The component classes the form layer can build, and the rules of each.
// Constant expressions, so that the window side's components can be checked
// against them when they are compiled.

#include "description/property_rules.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

namespace forms {
namespace class_rules {

// Window coordinates and sizes travel as 16-bit values in places, so the
// description keeps within that range.
inline constexpr std::int16_t coordinateMinimum = std::numeric_limits<std::int16_t>::min();
inline constexpr std::int16_t coordinateMaximum = std::numeric_limits<std::int16_t>::max();

constexpr PropertyRule Integer(std::string_view name, std::int16_t minimum, bool nonZero = false) {
    return {.name = name, .kind = ValueKind::integer, .minimum = minimum,
            .maximum = coordinateMaximum, .nonZero = nonZero};
}

constexpr PropertyRule Position(std::string_view name) {
    return Integer(name, coordinateMinimum);
}

constexpr PropertyRule Size(std::string_view name) {
    return Integer(name, 0);
}

// Each focusable control's place in the Tab key's order.
constexpr PropertyRule TabOrder() {
    PropertyRule rule = Size("TabOrder");
    rule.uniqueInForm = true;
    return rule;
}

constexpr PropertyRule Text(std::string_view name) {
    return {.name = name, .kind = ValueKind::text};
}

constexpr PropertyRule OneOf(std::string_view name, std::span<const std::string_view> allowed) {
    return {.name = name, .kind = ValueKind::identifier, .allowed = allowed};
}

constexpr PropertyRule SetOf(std::string_view name, std::span<const std::string_view> allowed) {
    return {.name = name, .kind = ValueKind::identifierSet, .allowed = allowed};
}

constexpr PropertyRule Reference(std::string_view name, ValueReference reference) {
    return {.name = name, .kind = ValueKind::identifier, .reference = reference};
}

constexpr PropertyRule Fixed(PropertyRule rule) {
    rule.fixedValue = true;
    return rule;
}

inline constexpr std::array positions{std::string_view{"poDesigned"}};
inline constexpr std::array borderStyles{std::string_view{"bsSingle"}};
inline constexpr std::array borderIcons{std::string_view{"biSystemMenu"}};
inline constexpr std::array formColors{std::string_view{"clBtnFace"}};
inline constexpr std::array fontColors{std::string_view{"clWindowText"}};
inline constexpr std::array fontCharsets{std::string_view{"DEFAULT_CHARSET"}};

inline constexpr std::array form{
    Position("Left"),
    Position("Top"),
    Size("ClientWidth"),
    Size("ClientHeight"),
    Text("Caption"),
    Fixed(OneOf("Position", positions)),
    Fixed(OneOf("BorderStyle", borderStyles)),
    // The empty set reads too; the window keeps its system menu either way.
    Fixed(SetOf("BorderIcons", borderIcons)),
    Fixed(OneOf("Color", formColors)),
    Text("Font.Name"),
    Integer("Font.Height", coordinateMinimum, true),
    Fixed(OneOf("Font.Color", fontColors)),
    Fixed(OneOf("Font.Charset", fontCharsets)),
    Fixed(SetOf("Font.Style", {})),
    Integer("PixelsPerInch", 1),
    Integer("TextHeight", 1),
    Reference("ActiveControl", ValueReference::focusControl),
};

inline constexpr std::array edit{
    Position("Left"), Position("Top"), Size("Width"), Size("Height"),
    Text("Text"), TabOrder(),
};

inline constexpr std::array button{
    Position("Left"), Position("Top"), Size("Width"), Size("Height"),
    Text("Caption"), TabOrder(), Reference("OnClick", ValueReference::handler),
};

inline constexpr std::array label{
    Position("Left"), Position("Top"), Size("Width"), Size("Height"), Text("Caption"),
};

inline constexpr ComponentClass formClass{.name = "TForm", .properties = form};

inline constexpr std::array componentClasses{
    ComponentClass{.name = "TEdit", .properties = edit, .canHaveFocus = true},
    ComponentClass{.name = "TButton", .properties = button, .canHaveFocus = true},
    ComponentClass{.name = "TLabel", .properties = label},
    ComponentClass{.name = "TXPManifest"},
};

}  // namespace class_rules

// The rules for the form itself, whatever its own class is called.
[[nodiscard]] constexpr const ComponentClass& FormClass() {
    return class_rules::formClass;
}

// The classes a form can own: TEdit, TButton, TLabel and TXPManifest.
[[nodiscard]] constexpr std::span<const ComponentClass> ComponentClasses() {
    return class_rules::componentClasses;
}

// One of ComponentClasses(); nullptr for any other name.
[[nodiscard]] constexpr const ComponentClass* FindComponentClass(std::string_view className) {
    const std::span<const ComponentClass> classes = ComponentClasses();
    const auto found = std::ranges::find(classes, className, &ComponentClass::name);
    return found == classes.end() ? nullptr : &*found;
}

}  // namespace forms

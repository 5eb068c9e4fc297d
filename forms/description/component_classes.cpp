/*
 * Holds the rule tables that decide which properties a description may set on the form and on the
 * controls it owns, and what values they take. Small builders turn a name and a limit into a rule,
 * the rules are grouped in arrays, and a class entry views its array through a span. Lookups scan
 * these tables in order for an exact, case-sensitive name and return pointers into static storage,
 * which stay valid while the program runs. The form's entry is kept out of the list of ownable
 * classes, so it is reached through its own accessor.
 */
#include "description/component_classes.hpp"

#include <algorithm>
#include <array>

namespace forms {
namespace {

// Window coordinates and sizes travel as 16-bit values in places, so the
// description keeps within that range.
constexpr std::int64_t coordinateMinimum = -32768;
constexpr std::int64_t coordinateMaximum = 32767;

// The upper bound is the same for the integer rules built here; callers choose the lower one, so 1
// gives the range 1 to 32767.
constexpr PropertyRule Integer(std::string_view name, std::int64_t minimum, bool nonZero = false) {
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
    // Zero is a valid place, and no two controls may share one.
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

// The explicit string_view lets these arrays convert to the span a rule holds; bare literals would
// deduce an array of const char*.
constexpr std::array positions{std::string_view{"poDesigned"}};
constexpr std::array borderStyles{std::string_view{"bsSingle"}};
constexpr std::array borderIcons{std::string_view{"biSystemMenu"}};
constexpr std::array formColors{std::string_view{"clBtnFace"}};
constexpr std::array fontColors{std::string_view{"clWindowText"}};
constexpr std::array fontCharsets{std::string_view{"DEFAULT_CHARSET"}};

// Dotted names such as Font.Height are single keys, matched whole. Font.Height may be negative but
// not 0, and Font.Style lists no members, so it accepts just the empty set.
constexpr std::array formRules{
    Position("Left"),
    Position("Top"),
    Size("ClientWidth"),
    Size("ClientHeight"),
    Text("Caption"),
    OneOf("Position", positions),
    OneOf("BorderStyle", borderStyles),
    SetOf("BorderIcons", borderIcons),
    OneOf("Color", formColors),
    Text("Font.Name"),
    Integer("Font.Height", coordinateMinimum, true),
    OneOf("Font.Color", fontColors),
    OneOf("Font.Charset", fontCharsets),
    SetOf("Font.Style", {}),
    Integer("PixelsPerInch", 1),
    Integer("TextHeight", 1),
    Reference("ActiveControl", ValueReference::focusControl),
};

constexpr std::array editRules{
    Position("Left"), Position("Top"), Size("Width"), Size("Height"),
    Text("Text"), TabOrder(),
};

constexpr std::array buttonRules{
    Position("Left"), Position("Top"), Size("Width"), Size("Height"),
    Text("Caption"), TabOrder(), Reference("OnClick", ValueReference::handler),
};

constexpr std::array labelRules{
    Position("Left"), Position("Top"), Size("Width"), Size("Height"), Text("Caption"),
};

const ComponentClass formClass{.name = "TForm", .properties = formRules};

// TXPManifest has no properties, so a lookup in it finds no rule and the reader refuses an
// assignment to it.
const std::array componentClasses{
    ComponentClass{.name = "TEdit", .properties = editRules, .canHaveFocus = true},
    ComponentClass{.name = "TButton", .properties = buttonRules, .canHaveFocus = true},
    ComponentClass{.name = "TLabel", .properties = labelRules},
    ComponentClass{.name = "TXPManifest"},
};

}  // namespace

const PropertyRule* ComponentClass::find(std::string_view propertyName) const {
    const auto found = std::ranges::find(properties, propertyName, &PropertyRule::name);
    return found == properties.end() ? nullptr : &*found;
}

const ComponentClass& FormClass() {
    return formClass;
}

std::span<const ComponentClass> ComponentClasses() {
    return componentClasses;
}

const ComponentClass* FindComponentClass(std::string_view className) {
    const std::span<const ComponentClass> classes = ComponentClasses();
    const auto found = std::ranges::find(classes, className, &ComponentClass::name);
    return found == classes.end() ? nullptr : &*found;
}

std::string_view DescribeKind(ValueKind kind) {
    switch (kind) {
        case ValueKind::integer: return "an integer";
        case ValueKind::text: return "a text";
        case ValueKind::identifier: return "an identifier";
        case ValueKind::identifierSet: return "a set";
    }
    // Reached only when kind holds a number outside the enumerators.
    return "a value";
}

}  // namespace forms

#pragma once

// How a model says what a stored description may set in it: one entry a
// field, written beside the field, giving the property's name, the kind and
// range of its value, and the field that keeps it. The reader checks every
// property against these entries and stores each value it accepts in its
// field, so a component reads only typed fields of values already checked.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace forms {

enum class ValueKind : std::uint8_t { integer, text, identifier, identifierSet };

// A value that names something beyond the rule itself, checked by the reader.
enum class ValueReference : std::uint8_t {
    none,
    handler,       // one of the form class's published event handlers
    focusControl,  // a declared component whose class canHaveFocus
};

// The members are in the order that packs them tightest: the program holds
// one of these for every property of every class.
struct FieldRule {
    std::string_view name;  // "Left", "Font.Height"
    // For identifiers: the values allowed (none listed: any, see reference).
    // For sets: the members allowed (none listed: the set must be empty).
    std::span<const std::string_view> allowed = {};
    // For integers: the inclusive range, and whether zero is excluded.
    std::int16_t minimum = 0;
    std::int16_t maximum = 0;
    bool nonZero = false;
    ValueKind kind = ValueKind::integer;
    ValueReference reference = ValueReference::none;
    bool uniqueInForm = false;  // no two components of a form share the value
};

// Where a model keeps a property's value. A property that may only state
// what every window of the class already is has no field (monostate).
template <class Model>
using FieldMember = std::variant<std::monostate, int Model::*, std::optional<int> Model::*, std::string Model::*>;

template <class Model>
struct Field {
    FieldRule rule;
    FieldMember<Model> member;
};

// The entries a model writes, each for one kind of property.
template <class Model>
struct FieldsOf {
    // Window coordinates and sizes travel as 16-bit values in places, so the
    // description keeps within that range.
    static constexpr std::int16_t coordinateMinimum = std::numeric_limits<std::int16_t>::min();
    static constexpr std::int16_t coordinateMaximum = std::numeric_limits<std::int16_t>::max();

    template <class Member>
    static constexpr Field<Model> Integer(std::string_view name, Member Model::*member, std::int16_t minimum,
                                          bool nonZero = false) {
        return {{.name = name, .minimum = minimum, .maximum = coordinateMaximum, .nonZero = nonZero}, member};
    }

    static constexpr Field<Model> Position(std::string_view name, int Model::*member) {
        return Integer(name, member, coordinateMinimum);
    }

    static constexpr Field<Model> Size(std::string_view name, int Model::*member) {
        return Integer(name, member, 0);
    }

    // Each focusable control's place in the Tab key's order.
    static constexpr Field<Model> TabOrder(std::optional<int> Model::*member) {
        Field<Model> field = Integer("TabOrder", member, 0);
        field.rule.uniqueInForm = true;
        return field;
    }

    static constexpr Field<Model> Text(std::string_view name, std::string Model::*member) {
        return {{.name = name, .kind = ValueKind::text}, member};
    }

    // An identifier naming a handler or a control, kept as the name.
    static constexpr Field<Model> Reference(std::string_view name, std::string Model::*member,
                                            ValueReference reference) {
        return {{.name = name, .kind = ValueKind::identifier, .reference = reference}, member};
    }

    // What every window of the class already is: the description may say so,
    // and nothing else, and no field keeps it.
    static constexpr Field<Model> OneOf(std::string_view name, std::span<const std::string_view> allowed) {
        return {{.name = name, .allowed = allowed, .kind = ValueKind::identifier}, {}};
    }

    static constexpr Field<Model> SetOf(std::string_view name, std::span<const std::string_view> allowed) {
        return {{.name = name, .allowed = allowed, .kind = ValueKind::identifierSet}, {}};
    }
};

// Entries of a model and of its base, as one table.
template <class Model, std::size_t First, std::size_t Second>
constexpr std::array<Field<Model>, First + Second> JoinFields(const std::array<Field<Model>, First>& first,
                                                              const std::array<Field<Model>, Second>& second) {
    std::array<Field<Model>, First + Second> joined{};
    std::ranges::copy(second, std::ranges::copy(first, joined.begin()).out);
    return joined;
}

}  // namespace forms

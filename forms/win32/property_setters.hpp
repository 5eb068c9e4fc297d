#pragma once

// Where each component class stores the properties and events a description
// sets, by the names the reader's rules give them: one table per group of
// properties, and one list of tables per class. Each list is checked against
// the class's rules when the tables are compiled, so a name spelt one way
// here and another way in the rules stops the build instead of being ignored.

#include "button.hpp"
#include "description/property_rules.hpp"
#include "edit.hpp"
#include "form.hpp"
#include "label.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>

namespace forms {

// Stores one value, a Property or a TNotifyEvent, in a Component. The name
// is a plain C string, which keeps the released program's tables small.
template <class Component, class Value = Property>
struct Setter {
    // Handlers are named by events; everything else is a property.
    static constexpr bool setsEvent = std::is_same_v<Value, TNotifyEvent>;

    const char* name;
    void (*set)(Component& component, const Value& value);
};

// A friend of each component class, so that its setters reach the fields.
// The tables are defined, and checked against the rules, in
// property_setters.cpp alone, so the program holds one copy of each, not
// one for every component's source.
struct PropertySetters {
    static const std::array<Setter<TControl>, 4> bounds;
    static const std::array<Setter<TControl>, 1> tabStop;
    static const std::array<Setter<TEdit>, 1> edit;
    static const std::array<Setter<TButton>, 1> button;
    static const std::array<Setter<TButton, TNotifyEvent>, 1> buttonEvents;
    static const std::array<Setter<TLabel>, 1> label;
    static const std::array<Setter<TForm>, 10> form;
};

// The tables one class takes its properties and events from.
template <const auto&... tables>
struct SetterTables {
    // False when no table has a setter of that name for that kind of value.
    template <class Component, class Value>
    static bool Set(Component& component, std::string_view name, const Value& value) {
        return (SetFrom<tables>(component, name, value) || ...);
    }

    // Every rule that is not fixed has a setter here, and every setter a rule
    // that takes what it stores.
    static constexpr bool BindExactly(const ComponentClass& rules) {
        const bool everyRuleBound = std::ranges::all_of(rules.properties, [](const PropertyRule& rule) {
            return rule.fixedValue != HasSetter(rule.name);
        });
        const bool everySetterRuled = (std::ranges::all_of(tables, [&rules](const auto& setter) {
            const PropertyRule* rule = rules.find(setter.name);
            return rule != nullptr && !rule->fixedValue &&
                   (rule->reference == ValueReference::handler) == setter.setsEvent;
        }) && ...);
        return everyRuleBound && everySetterRuled;
    }

private:
    static constexpr bool HasSetter([[maybe_unused]] std::string_view name) {
        return (std::ranges::any_of(tables, [name](const auto& setter) { return name == setter.name; }) || ...);
    }

    template <const auto& table, class Component, class Value>
    static bool SetFrom(Component& component, std::string_view name, const Value& value) {
        using Entry = typename std::remove_cvref_t<decltype(table)>::value_type;
        if constexpr (std::is_invocable_v<decltype(Entry::set), Component&, const Value&>) {
            const auto found = std::ranges::find(table, name, &Entry::name);
            if (found != table.end()) {
                found->set(component, value);
                return true;
            }
        }
        return false;
    }
};

using FormSetters = SetterTables<PropertySetters::form>;
using EditSetters = SetterTables<PropertySetters::bounds, PropertySetters::tabStop, PropertySetters::edit>;
using ButtonSetters = SetterTables<PropertySetters::bounds, PropertySetters::tabStop, PropertySetters::button,
                                   PropertySetters::buttonEvents>;
using LabelSetters = SetterTables<PropertySetters::bounds, PropertySetters::label>;

}  // namespace forms

#pragma once

// The setter tables (property_binding.hpp) one class takes its properties and
// events from, and the check that binds them to the class's rules: a name
// spelt one way in a table and another way in the rules stops the build
// instead of being ignored.

#include "description/component_classes.hpp"
#include "property_binding.hpp"

#include <algorithm>
#include <string_view>
#include <type_traits>

namespace forms {

template <const auto&... tables>
struct SetterTables {
    // The reader has checked the name against the class's rules; a property
    // whose value every window of the class already has, has no setter. An
    // event's setter is given the handler, every other one the property.
    template <class Component>
    static void Set(Component& component, const Property& property, const TNotifyEvent& handler) {
        (SetFrom<tables>(component, property, handler) || ...);
    }

    // Every rule that is not fixed has a setter here, and every setter a rule
    // that takes what it stores.
    static constexpr bool BindExactly(const ComponentClass& rules) {
        const bool everyRuleBound = std::ranges::all_of(rules.properties, [](const PropertyRule& rule) {
            return rule.fixedValue != HasSetter(rule.name);
        });
        const bool everySetterRuled = (std::ranges::all_of(tables, [&rules](const auto& setter) {
            const PropertyRule* rule = rules.find(setter.name);
            return rule != nullptr && !rule->fixedValue && IsEvent(*rule) == setter.setsEvent;
        }) && ...);
        return everyRuleBound && everySetterRuled;
    }

private:
    static constexpr bool HasSetter([[maybe_unused]] std::string_view name) {
        return (std::ranges::any_of(tables, [name](const auto& setter) { return name == setter.name; }) || ...);
    }

    template <const auto& table, class Component>
    static bool SetFrom(Component& component, const Property& property, const TNotifyEvent& handler) {
        using Entry = std::remove_cvref_t<decltype(table)>::value_type;
        const auto found = std::ranges::find(table, std::string_view(property.name), &Entry::name);
        if (found == table.end()) {
            return false;
        }
        if constexpr (Entry::setsEvent) {
            found->set(component, handler);
        } else {
            found->set(component, property);
        }
        return true;
    }
};

}  // namespace forms

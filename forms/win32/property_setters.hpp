#pragma once

// Where each component class stores the properties and events a description
// sets, by the names the reader's rules give them: one table per group of
// properties, and one list of tables per class. Each list is checked against
// the class's rules when this is compiled, so a name spelt one way here and
// another way in the rules stops the build instead of being ignored.

#include "ansi_text.hpp"
#include "button.hpp"
#include "description/component_classes.hpp"
#include "description/property_values.hpp"
#include "edit.hpp"
#include "form.hpp"
#include "label.hpp"
#include "xp_manifest.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>

namespace forms {

// Stores one value, a Property or a TNotifyEvent, in a Component.
template <class Component, class Value = Property>
struct Setter {
    std::string_view name;
    void (*set)(Component& component, const Value& value);
};

// A friend of each component class, so that its setters reach the fields.
struct PropertySetters {
    static constexpr std::array<Setter<TControl>, 4> bounds{{
        {"Left", [](TControl& control, const Property& value) { control.left_ = IntegerValue(value); }},
        {"Top", [](TControl& control, const Property& value) { control.top_ = IntegerValue(value); }},
        {"Width", [](TControl& control, const Property& value) { control.width_ = IntegerValue(value); }},
        {"Height", [](TControl& control, const Property& value) { control.height_ = IntegerValue(value); }},
    }};

    static constexpr std::array<Setter<TControl>, 1> tabStop{{
        {"TabOrder", [](TControl& control, const Property& value) { control.tabOrder_ = IntegerValue(value); }},
    }};

    static constexpr std::array<Setter<TEdit>, 1> edit{{
        {"Text", [](TEdit& edit, const Property& value) { edit.initialText_ = TextValue(value); }},
    }};

    static constexpr std::array<Setter<TButton>, 1> button{{
        {"Caption", [](TButton& button, const Property& value) { button.caption_ = TextValue(value); }},
    }};

    static constexpr std::array<Setter<TButton, TNotifyEvent>, 1> buttonEvents{{
        {"OnClick", [](TButton& button, const TNotifyEvent& handler) { button.onClick_ = handler; }},
    }};

    static constexpr std::array<Setter<TLabel>, 1> label{{
        {"Caption", [](TLabel& label, const Property& value) { label.caption_ = TextValue(value); }},
    }};

    static constexpr std::array<Setter<TForm>, 10> form{{
        {"Left", [](TForm& form, const Property& value) { form.left_ = IntegerValue(value); }},
        {"Top", [](TForm& form, const Property& value) { form.top_ = IntegerValue(value); }},
        {"ClientWidth", [](TForm& form, const Property& value) { form.clientWidth_ = IntegerValue(value); }},
        {"ClientHeight", [](TForm& form, const Property& value) { form.clientHeight_ = IntegerValue(value); }},
        {"Caption", [](TForm& form, const Property& value) { form.caption_ = WideFromAnsi(TextValue(value)); }},
        {"Font.Name", [](TForm& form, const Property& value) { form.fontName_ = TextValue(value); }},
        {"Font.Height", [](TForm& form, const Property& value) { form.fontHeight_ = IntegerValue(value); }},
        {"PixelsPerInch",
         [](TForm& form, const Property& value) { form.design_.pixelsPerInch = IntegerValue(value); }},
        {"TextHeight", [](TForm& form, const Property& value) { form.design_.textHeight = IntegerValue(value); }},
        {"ActiveControl",
         [](TForm& form, const Property& value) { form.activeControlName_ = IdentifierName(value); }},
    }};
};

// The tables one class takes its properties and events from.
template <const auto&... tables>
struct SetterTables {
    // False when no table has a setter of that name for that kind of value.
    template <class Component, class Value>
    static bool Set(Component& component, std::string_view name, const Value& value) {
        return (SetFrom<tables>(component, name, value) || ...);
    }

    // Every rule that is not fixed has a setter here, and every setter a rule.
    static constexpr bool BindExactly(const ComponentClass& rules) {
        const bool everyRuleBound = std::ranges::all_of(rules.properties, [](const PropertyRule& rule) {
            return rule.fixedValue != HasSetter(rule.name);
        });
        const bool everySetterRuled = (std::ranges::all_of(tables, [&rules](const auto& setter) {
                                           const PropertyRule* rule = rules.find(setter.name);
                                           return rule != nullptr && !rule->fixedValue;
                                       }) && ...);
        return everyRuleBound && everySetterRuled;
    }

private:
    static constexpr bool HasSetter([[maybe_unused]] std::string_view name) {
        return (std::ranges::any_of(tables, [name](const auto& setter) { return setter.name == name; }) || ...);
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

static_assert(FormSetters::BindExactly(FormClass()), "TForm's setters and the form's rules differ");
static_assert(EditSetters::BindExactly(*FindComponentClass(TEdit::ClassName)),
              "TEdit's setters and its rules differ");
static_assert(ButtonSetters::BindExactly(*FindComponentClass(TButton::ClassName)),
              "TButton's setters and its rules differ");
static_assert(LabelSetters::BindExactly(*FindComponentClass(TLabel::ClassName)),
              "TLabel's setters and its rules differ");
static_assert(SetterTables<>::BindExactly(*FindComponentClass(TXPManifest::ClassName)),
              "TXPManifest stores no property, so its rules allow none");

}  // namespace forms

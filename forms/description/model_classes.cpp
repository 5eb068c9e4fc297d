#include "model_classes.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace forms {
namespace {

// Whether an entry's kind is one its field can keep: a number in an int, a
// text or a name in a string, and a value only stated in no field.
template <class Model>
constexpr bool KeepsItsKind(const Field<Model>& field) {
    if (field.rule.uniqueInForm && field.rule.kind != ValueKind::integer) {
        return false;  // the reader compares integers only
    }
    switch (field.rule.kind) {
        case ValueKind::integer:
            return std::holds_alternative<int Model::*>(field.member) ||
                   std::holds_alternative<std::optional<int> Model::*>(field.member);
        case ValueKind::text:
            return std::holds_alternative<std::string Model::*>(field.member);
        case ValueKind::identifier:
            return field.rule.reference == ValueReference::none
                       ? std::holds_alternative<std::monostate>(field.member)
                       : std::holds_alternative<std::string Model::*>(field.member);
        case ValueKind::identifierSet:
            return std::holds_alternative<std::monostate>(field.member);
    }
    return false;
}

// A model's entries as two tables: the rules, which the reader reads whatever
// the model, and beside each the field it names.
template <class Model>
struct EntriesOf {
    static constexpr std::size_t count = Model::Fields().size();
    static constexpr auto rules = [] {
        std::array<FieldRule, count> rules{};
        std::ranges::transform(Model::Fields(), rules.begin(), &Field<Model>::rule);
        return rules;
    }();
    static constexpr auto members = [] {
        std::array<FieldMember<Model>, count> members{};
        std::ranges::transform(Model::Fields(), members.begin(), &Field<Model>::member);
        return members;
    }();

    static_assert(std::ranges::all_of(Model::Fields(), [](const Field<Model>& field) { return KeepsItsKind(field); }),
                  "an entry's kind does not fit the field it names");
};

template <class Model>
FieldPointer FieldAt(void* model, std::size_t index) {
    auto& typed = *static_cast<Model*>(model);
    const FieldMember<Model>& member = EntriesOf<Model>::members[index];
    if (const auto* integer = std::get_if<int Model::*>(&member)) {
        return {.integer = &(typed.**integer)};
    }
    if (const auto* optional = std::get_if<std::optional<int> Model::*>(&member)) {
        return {.optional = &(typed.**optional)};
    }
    if (const auto* text = std::get_if<std::string Model::*>(&member)) {
        return {.text = &(typed.**text)};
    }
    return {};
}

template <class Model>
constexpr ModelClass ModelClassOf(std::string_view className) {
    return {className, Model::canHaveFocus, EntriesOf<Model>::rules, &FieldAt<Model>};
}

constexpr ModelClass formClass{{}, false, EntriesOf<FormModel>::rules, &FieldAt<FormModel>};

// A value unique in the form is one that no two of its components share.
static_assert(std::ranges::none_of(EntriesOf<FormModel>::rules, &FieldRule::uniqueInForm),
              "the form is none of its own components");

template <std::size_t... Index>
constexpr auto ComponentClasses(std::index_sequence<Index...> /*classes*/) {
    return std::array{ModelClassOf<std::variant_alternative_t<Index, ComponentModel>>(
        std::variant_alternative_t<Index, ComponentModel>::className)...};
}

constexpr auto componentClasses = ComponentClasses(std::make_index_sequence<std::variant_size_v<ComponentModel>>{});

static_assert(std::ranges::all_of(componentClasses, [](const ModelClass& modelClass) {
                  return modelClass.rules.size() <= MostFields;
              }) && formClass.rules.size() <= MostFields);

constexpr auto focusableClassNames = [] {
    constexpr auto count = static_cast<std::size_t>(std::ranges::count_if(componentClasses, &ModelClass::canHaveFocus));
    std::array<std::string_view, count> names{};
    std::size_t next = 0;
    for (const ModelClass& modelClass : componentClasses) {
        if (modelClass.canHaveFocus) {
            names[next++] = modelClass.className;
        }
    }
    return names;
}();

template <std::size_t Index = 0>
ComponentModel NewModel(std::size_t classIndex, std::string&& name) {
    if constexpr (Index + 1 < std::variant_size_v<ComponentModel>) {
        if (Index != classIndex) {
            return NewModel<Index + 1>(classIndex, std::move(name));
        }
    }
    ComponentModel model{std::in_place_index<Index>};
    std::get<Index>(model).name = std::move(name);
    return model;
}

}  // namespace

const ModelClass& FormModelClass() {
    return formClass;
}

const ModelClass* FindComponentClass(std::string_view className) {
    const auto* const found = std::ranges::find(componentClasses, className, &ModelClass::className);
    return found == componentClasses.end() ? nullptr : found;
}

ComponentModel NewComponentModel(const ModelClass& modelClass, std::string name) {
    return NewModel(static_cast<std::size_t>(&modelClass - componentClasses.data()), std::move(name));
}

void* AddressOf(ComponentModel& component) {
    return std::visit([](auto& model) -> void* { return &model; }, component);
}

std::span<const std::string_view> FocusableClassNames() {
    return focusableClassNames;
}

std::size_t IndexOf(std::span<const FieldRule> rules, std::string_view propertyName) {
    return static_cast<std::size_t>(std::ranges::find(rules, propertyName, &FieldRule::name) - rules.begin());
}

void Store(const FieldPointer& field, const syntax::Value& value) {
    // The value's kind is the rule's, and the rule's fits its field.
    const auto* integer = std::get_if<std::int16_t>(&value);
    if (field.integer != nullptr) {
        *field.integer = *integer;
    } else if (field.optional != nullptr) {
        *field.optional = *integer;
    } else if (field.text != nullptr) {
        const auto* identifier = std::get_if<syntax::Identifier>(&value);
        *field.text = identifier != nullptr ? identifier->name : *std::get_if<std::string>(&value);
    }
}

}  // namespace forms

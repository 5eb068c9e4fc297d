#pragma once

// The models of form_model.hpp as the reader sees them, whatever their type:
// the rules of each class's entries, and where in a model each entry's field
// is. The templates stay in model_classes.cpp, so the reader is one piece of
// code for every class.

#include "description/form_model.hpp"
#include "syntax.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace forms {

// Where one model keeps one property's value: one of these, or none when it
// keeps none.
struct FieldPointer {
    int* integer = nullptr;
    std::optional<int>* optional = nullptr;
    std::string* text = nullptr;
};

// The most properties a class may have.
inline constexpr std::size_t MostFields = 32;

struct ModelClass {
    std::string_view className;  // for the form, empty: its class is the form class's own
    bool canHaveFocus = false;
    std::span<const FieldRule> rules;
    // The field that rules[index] names in the model, a model of this class.
    FieldPointer (*field)(void* model, std::size_t index) = nullptr;
};

[[nodiscard]] const ModelClass& FormModelClass();

// The component class so named, or nullptr.
[[nodiscard]] const ModelClass* FindComponentClass(std::string_view className);

// A model of that class, named name, with no property set yet.
[[nodiscard]] ComponentModel NewComponentModel(const ModelClass& modelClass, std::string name);

[[nodiscard]] void* AddressOf(ComponentModel& component);

// "TEdit", "TButton": the classes whose components can have the focus.
[[nodiscard]] std::span<const std::string_view> FocusableClassNames();

// The rule's place among rules, or rules.size() when none is so named.
[[nodiscard]] std::size_t IndexOf(std::span<const FieldRule> rules, std::string_view propertyName);

// Stores a value that the field's rule accepted.
void Store(const FieldPointer& field, const syntax::Value& value);

}  // namespace forms

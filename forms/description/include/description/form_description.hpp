#pragma once

// A form's stored description read into the models of form_model.hpp, checked whole against them and
// against what the form class publishes, so that a form is built only from a correct one.

#include "description/description_error.hpp"
#include "description/form_model.hpp"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace forms {

struct FormDescription {
    FormModel form;
    std::vector<ComponentModel> components;  // in the order declared
    friend bool operator==(const FormDescription&, const FormDescription&) = default;
};

// What a form class publishes: its component fields in declaration order, and its event handlers.
struct PublishedField {
    std::string name;
    std::string className;
};

struct PublishedForm {
    std::string className;
    std::vector<PublishedField> fields;
    std::vector<std::string> handlers;
};

using ReadResult = std::variant<FormDescription, DescriptionError>;

// Never throws on bad input. The first fault comes back: line by line first, then the checks that need
// the whole description (a missing field, an ActiveControl that names no focusable control).
[[nodiscard]] ReadResult ReadFormDescription(std::string_view source, const PublishedForm& published);

// "line 12: unknown property 'Captoin' of TButton" (or without the line part).
[[nodiscard]] std::string Describe(const DescriptionError& error);

}  // namespace forms

#include "description/form_description.hpp"

#include "form_reading.hpp"
#include "message_text.hpp"
#include "syntax.hpp"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {
namespace {

using messages::Quoted;
using Components = std::span<const syntax::Object>;  // the objects after the form's

// A component class the form layer builds, and how a model of it is read.
struct ComponentClass {
    std::string_view name;
    ComponentModel (*read)(const std::string& name, PropertyReader& properties) = nullptr;
};

template <class Model>
ComponentModel Read(const std::string& name, PropertyReader& properties) {
    Model model;
    model.name = name;
    model.ReadFrom(properties);
    return model;
}

constexpr std::array componentClasses{
    ComponentClass{EditModel::className, Read<EditModel>},
    ComponentClass{ButtonModel::className, Read<ButtonModel>},
    ComponentClass{LabelModel::className, Read<LabelModel>},
    ComponentClass{XPManifestModel::className, Read<XPManifestModel>},
};

// The classes whose controls can have the focus.
constexpr std::array focusableClasses{EditModel::className, ButtonModel::className};

const ComponentClass* FindClass(std::string_view name) {
    const auto* const found = std::ranges::find(componentClasses, name, &ComponentClass::name);
    return found == componentClasses.end() ? nullptr : found;
}

void ReadForm(const syntax::Object& object, FormReading& reading, FormModel& form) {
    const std::string& className = reading.published.className;
    if (object.className != className) {
        reading.Fault(object.line, "the first declaration must be the form, of class " + className + ", not " +
                                       Quoted(object.className));
        return;
    }
    form.name = object.name;
    PropertyReader properties(object, className, reading);
    form.ReadFrom(properties);
    properties.NoteUntaken();
}

// The fault in declaring a component of that class under that name.
std::optional<std::string> CheckDeclaration(const syntax::Object& object, const ComponentClass* componentClass,
                                            const PublishedForm& published) {
    if (componentClass == nullptr) {
        return "unknown class " + Quoted(object.className) + " of " + object.name;
    }
    const auto field = std::ranges::find(published.fields, object.name, &PublishedField::name);
    if (field == published.fields.end()) {
        return published.className + " has no field " + Quoted(object.name);
    }
    if (field->className != object.className) {
        return object.name + " is a " + field->className + " in " + published.className + ", not a " +
               object.className;
    }
    return std::nullopt;
}

void ReadComponent(const syntax::Object& object, FormReading& reading, std::vector<ComponentModel>& components) {
    const ComponentClass* componentClass = FindClass(object.className);
    if (auto fault = CheckDeclaration(object, componentClass, reading.published)) {
        reading.Fault(object.line, std::move(*fault));
        return;
    }
    PropertyReader properties(object, componentClass->name, reading);
    components.push_back(componentClass->read(object.name, properties));
    properties.NoteUntaken();
}

// A tab order is at fault on the line after another of the same value.
void CheckTabOrders(FormReading& reading) {
    for (const TabOrderSet& set : reading.tabOrders) {
        auto sameValue = reading.tabOrders | std::views::filter([&set](const TabOrderSet& other) {
                             return other.value == set.value;
                         });
        const TabOrderSet& first = *std::ranges::min_element(sameValue, {}, &TabOrderSet::line);
        if (&first != &set) {
            reading.Fault(set.line, set.subject + " has the same value as " + std::string(first.owner) + "'s (line " +
                                        std::to_string(first.line) + ")");
        }
    }
}

std::optional<DescriptionError> FindMissingField(Components components, const PublishedForm& published) {
    for (const PublishedField& field : published.fields) {
        if (std::ranges::find(components, field.name, &syntax::Object::name) == components.end()) {
            return DescriptionError{0, "the field " + field.name + " (" + field.className + ") of " +
                                           published.className + " is not declared"};
        }
    }
    return std::nullopt;
}

// A control can be named only once every component is declared.
std::optional<DescriptionError> FindBadControlName(Components components, const FormReading& reading) {
    for (const ControlNamed& named : reading.controlsNamed) {
        const auto control = std::ranges::find(components, named.name, &syntax::Object::name);
        const std::string_view className = control == components.end() ? "" : control->className;
        if (std::ranges::find(focusableClasses, className) == focusableClasses.end()) {
            const std::string focusable = messages::JoinWithOr(focusableClasses);
            return DescriptionError{named.line,
                                    named.subject + " names " + Quoted(named.name) + ", which is not a declared " + focusable};
        }
    }
    return std::nullopt;
}

}  // namespace

ReadResult ReadFormDescription(std::string_view source, const PublishedForm& published) {
    const syntax::Tree described = syntax::ReadTree(source);
    if (described.objects.empty()) {
        return described.stop.value_or(DescriptionError{0, "the description declares no form"});
    }
    FormReading reading(published);
    FormDescription description;
    ReadForm(described.objects.front(), reading, description.form);
    const Components components = std::span(described.objects).subspan(1);
    for (const syntax::Object& component : components) {
        ReadComponent(component, reading, description.components);
    }
    CheckTabOrders(reading);
    // Each of these is on a line before the one that stopped the reading.
    if (reading.firstFault) {
        return std::move(*reading.firstFault);
    }
    if (described.stop) {
        return *described.stop;
    }
    if (auto missing = FindMissingField(components, published)) {
        return std::move(*missing);
    }
    if (auto badName = FindBadControlName(components, reading)) {
        return std::move(*badName);
    }
    return description;
}

std::string Describe(const DescriptionError& error) {
    if (error.line == 0) {
        return error.message;
    }
    return "line " + std::to_string(error.line) + ": " + error.message;
}

}  // namespace forms

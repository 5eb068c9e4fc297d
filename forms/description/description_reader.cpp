/*
 * Feeds parsed statements into a form description and reports the first fault it meets in a line.
 * A line goes from the parser to the handling of a declaration or an assignment, whose checks run
 * before anything is stored, so a refused line leaves the description as it was. Lines must come
 * in order: the form first, and a component before assignments to it. Faults travel up as plain
 * messages, and the entry point adds the line number. The closing check must follow the last line,
 * since missing fields and focus targets can't be judged earlier.
 */
#include "description_reader.hpp"

#include "message_text.hpp"
#include "value_rules.hpp"

#include <algorithm>
#include <vector>

namespace forms {
namespace {

using messages::JoinWithOr;
using messages::Quoted;

std::string OnLine(int lineNumber) {
    return "line " + std::to_string(lineNumber);
}

// "TEdit or TButton"
std::string FocusableClassNames() {
    std::vector<std::string_view> names;
    for (const ComponentClass& componentClass : ComponentClasses()) {
        if (componentClass.canHaveFocus) {
            names.push_back(componentClass.name);
        }
    }
    // Built from the class table, so the message follows when a class gains or loses focus.
    return JoinWithOr(names);
}

}  // namespace

std::optional<DescriptionError> DescriptionReader::ReadLine(int lineNumber, std::string_view line) {
    syntax::Parsed<syntax::Statement> parsed = syntax::ParseStatement(line);
    if (const auto* error = std::get_if<syntax::SyntaxError>(&parsed)) {
        return DescriptionError{lineNumber, error->message};
    }
    const Fault fault = Apply(lineNumber, std::get<syntax::Statement>(parsed));
    if (fault) {
        return DescriptionError{lineNumber, *fault};
    }
    return std::nullopt;
}

std::optional<DescriptionError> DescriptionReader::Finish() const {
    if (!HasForm()) {
        return DescriptionError{0, "the description declares no form"};
    }
    if (auto missing = FindMissingField()) {
        return missing;
    }
    return FindBadFocusReference();
}

DescriptionReader::Fault DescriptionReader::Apply(int lineNumber, const syntax::Statement& statement) {
    if (const auto* declaration = std::get_if<syntax::Declaration>(&statement)) {
        return Declare(lineNumber, *declaration);
    }
    if (const auto* assignment = std::get_if<syntax::Assignment>(&statement)) {
        return Assign(lineNumber, *assignment);
    }
    // A statement of any other kind is accepted and changes nothing.
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::Declare(int lineNumber, const syntax::Declaration& declaration) {
    // Until a form exists, a declaration can only be the form; after that, each one is taken as a
    // component, even one that repeats the form's class.
    return HasForm() ? DeclareComponent(lineNumber, declaration) : DeclareForm(lineNumber, declaration);
}

DescriptionReader::Fault DescriptionReader::Assign(int lineNumber, const syntax::Assignment& assignment) {
    // The pointer leads into the description itself, so the push_back below changes the stored
    // component.
    ComponentDescription* component = FindComponent(assignment.component);
    if (component == nullptr) {
        return Quoted(assignment.component) + " is not declared before this line";
    }
    const PropertyRule* rule = ClassOf(*component).find(assignment.property);
    if (rule == nullptr) {
        return "unknown property " + Quoted(assignment.property) + " of " + component->className;
    }
    // Refusing a second setting also keeps the component's own earlier value out of the uniqueness
    // check below.
    if (const Property* earlier = component->find(assignment.property)) {
        return component->name + "." + assignment.property + " is set twice (first on " +
               OnLine(earlier->line) + ")";
    }
    // The kind must be settled first: the handler check reads the value as an Identifier, and
    // std::get would throw on another kind.
    if (Fault fault = CheckValue(*rule, assignment.value, component->className)) {
        return fault;
    }
    if (Fault fault = CheckHandler(*rule, assignment.value, component->className)) {
        return fault;
    }
    if (Fault fault = CheckUnique(*rule, assignment.value, component->className)) {
        return fault;
    }
    component->properties.push_back(Property{assignment.property, assignment.value, lineNumber});
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::DeclareForm(int lineNumber, const syntax::Declaration& declaration) {
    if (declaration.className != published_.className) {
        return "the first declaration must be the form, of class " + published_.className + ", not " +
               Quoted(declaration.className);
    }
    // Storing the name is what makes HasForm() true and sends later declarations to
    // DeclareComponent.
    description_.form = ComponentDescription{declaration.name, declaration.className, lineNumber, {}};
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::DeclareComponent(int lineNumber,
                                                             const syntax::Declaration& declaration) {
    // The search includes the form, so a component can't take the form's name either.
    if (const ComponentDescription* earlier = FindComponent(declaration.name)) {
        return Quoted(declaration.name) + " is declared twice (first on " + OnLine(earlier->line) + ")";
    }
    // ClassOf later dereferences this same lookup without a test, so an unknown class must not be
    // stored.
    if (FindComponentClass(declaration.className) == nullptr) {
        return "unknown class " + Quoted(declaration.className) + " of " + declaration.name;
    }
    if (Fault fault = CheckField(declaration)) {
        return fault;
    }
    description_.components.push_back(
        ComponentDescription{declaration.name, declaration.className, lineNumber, {}});
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::CheckField(const syntax::Declaration& declaration) const {
    // Name and class must both agree with the published field: a TEdit field declared as a TButton
    // is refused.
    const auto field = std::ranges::find(published_.fields, declaration.name, &PublishedField::name);
    if (field == published_.fields.end()) {
        return published_.className + " has no field " + Quoted(declaration.name);
    }
    if (field->className != declaration.className) {
        return declaration.name + " is a " + field->className + " in " + published_.className + ", not a " +
               declaration.className;
    }
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::CheckHandler(const PropertyRule& rule, const PropertyValue& value,
                                                         std::string_view className) const {
    if (rule.reference != ValueReference::handler) {
        return std::nullopt;
    }
    const std::string& handler = std::get<Identifier>(value).name;
    if (std::ranges::find(published_.handlers, handler) != published_.handlers.end()) {
        return std::nullopt;
    }
    return std::string(rule.name) + " of " + std::string(className) + " names " + Quoted(handler) +
           ", which is not a handler of " + published_.className;
}

DescriptionReader::Fault DescriptionReader::CheckUnique(const PropertyRule& rule, const PropertyValue& value,
                                                        std::string_view className) const {
    if (!rule.uniqueInForm) {
        return std::nullopt;
    }
    // The form is not searched, as its rules mark no property unique. With TabOrder 0 on one edit,
    // 0 on a later button is refused, and the message gives the line of the first.
    for (const ComponentDescription& other : description_.components) {
        const Property* same = other.find(rule.name);
        if (same != nullptr && same->value == value) {
            return std::string(rule.name) + " of " + std::string(className) + " has the same value as " +
                   other.name + "'s (" + OnLine(same->line) + ")";
        }
    }
    return std::nullopt;
}

// Components without a field were refused when declared, so this looks for the opposite case and
// reports the first gap in published order.
std::optional<DescriptionError> DescriptionReader::FindMissingField() const {
    for (const PublishedField& field : published_.fields) {
        if (FindOwned(field.name) == nullptr) {
            return DescriptionError{0, "the field " + field.name + " (" + field.className + ") of " +
                                           published_.className + " is not declared"};
        }
    }
    return std::nullopt;
}

std::optional<DescriptionError> DescriptionReader::FindBadFocusReference() const {
    // ActiveControl may name a control declared further down, so Assign leaves the target
    // unchecked until here.
    for (const Property& property : description_.form.properties) {
        const PropertyRule* rule = FormClass().find(property.name);
        if (rule == nullptr || rule->reference != ValueReference::focusControl) {
            continue;
        }
        const std::string& target = std::get<Identifier>(property.value).name;
        const ComponentDescription* control = FindOwned(target);
        // A label can be declared but can't take focus, so naming one fails like an unknown name.
        if (control == nullptr || !ClassOf(*control).canHaveFocus) {
            return DescriptionError{property.line, property.name + " of " + description_.form.className +
                                                       " names " + Quoted(target) + ", which is not a declared " +
                                                       FocusableClassNames()};
        }
    }
    return std::nullopt;
}

// Leaves out the form, so the form's name can't satisfy a published field or a focus reference.
const ComponentDescription* DescriptionReader::FindOwned(std::string_view name) const {
    const auto found = std::ranges::find(description_.components, name, &ComponentDescription::name);
    return found == description_.components.end() ? nullptr : &*found;
}

// The result can point into a vector, so a later DeclareComponent may invalidate it.
ComponentDescription* DescriptionReader::FindComponent(std::string_view name) {
    if (HasForm() && description_.form.name == name) {
        return &description_.form;
    }
    const auto found = std::ranges::find(description_.components, name, &ComponentDescription::name);
    return found == description_.components.end() ? nullptr : &*found;
}

const ComponentClass& DescriptionReader::ClassOf(const ComponentDescription& component) const {
    // Compares addresses, not names, so callers must pass the stored object; a copy of the form
    // would be looked up among the owned classes instead.
    if (&component == &description_.form) {
        return FormClass();
    }
    // Every owned component was declared with one of the known classes.
    return *FindComponentClass(component.className);
}

}  // namespace forms

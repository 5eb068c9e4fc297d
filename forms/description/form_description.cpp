#include "description/form_description.hpp"

#include "description/component_classes.hpp"
#include "message_text.hpp"
#include "syntax.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace forms {
namespace {

using messages::JoinWithOr;
using messages::Quoted;

// An exact, case-sensitive match. With an empty list this is false, so callers deal with that case
// first.
bool IsAllowed(const PropertyRule& rule, const Identifier& identifier) {
    return std::ranges::find(rule.allowed, identifier.name) != rule.allowed.end();
}

std::optional<std::string> CheckInteger(const PropertyRule& rule, std::int16_t value, const std::string& subject) {
    // The bounds are 64-bit, so the 16-bit value is widened without loss. For a Width, -1 is
    // refused as outside 0 to 32767; for Left, whose range covers the whole type, this can't fail.
    if (value < rule.minimum || value > rule.maximum) {
        return subject + " must be from " + std::to_string(rule.minimum) + " to " +
               std::to_string(rule.maximum) + ", not " + std::to_string(value);
    }
    // Zero lies within a range such as Font.Height's, -32768 to 32767, so it needs its own test.
    if (rule.nonZero && value == 0) {
        return subject + " cannot be 0";
    }
    return std::nullopt;
}

std::optional<std::string> CheckIdentifier(const PropertyRule& rule, const Identifier& value,
                                           const std::string& subject) {
    // No list means any name passes here; for OnClick and ActiveControl, the reader checks what
    // the name refers to.
    if (rule.allowed.empty() || IsAllowed(rule, value)) {
        return std::nullopt;
    }
    return subject + " cannot be " + Quoted(value.name) + "; it takes only " + JoinWithOr(rule.allowed);
}

std::optional<std::string> CheckSet(const PropertyRule& rule, const IdentifierSet& members,
                                    const std::string& subject) {
    // An empty set skips the loop and passes under any rule.
    for (auto member = members.begin(); member != members.end(); ++member) {
        // An empty list has the opposite sense from CheckIdentifier: it permits no member, so
        // Font.Style takes {} alone.
        if (rule.allowed.empty()) {
            return subject + " must be the empty set {}, not hold " + Quoted(member->name);
        }
        if (!IsAllowed(rule, *member)) {
            return subject + " cannot hold " + Quoted(member->name) + "; it takes only " +
                   JoinWithOr(rule.allowed);
        }
        // Searches only the members before this one; when none is equal, find returns its end,
        // which is member itself. In {biSystemMenu, biSystemMenu} the second finds the first and
        // is refused.
        if (std::find(members.begin(), member, *member) != member) {
            return subject + " lists " + Quoted(member->name) + " twice";
        }
    }
    return std::nullopt;
}

ValueKind KindOf(const PropertyValue& value) {
    // One overload for each kind of value; std::visit won't compile if an alternative fits none of
    // them.
    struct Kinds {
        ValueKind operator()(std::int16_t) const { return ValueKind::integer; }
        ValueKind operator()(const std::string&) const { return ValueKind::text; }
        ValueKind operator()(const Identifier&) const { return ValueKind::identifier; }
        ValueKind operator()(const IdentifierSet&) const { return ValueKind::identifierSet; }
    };
    return std::visit(Kinds{}, value);
}

// "an integer", "a text", "an identifier", "a set"
std::string_view DescribeKind(ValueKind kind) {
    switch (kind) {
        case ValueKind::integer: return "an integer";
        case ValueKind::text: return "a text";
        case ValueKind::identifier: return "an identifier";
        case ValueKind::identifierSet: return "a set";
    }
    return "a value";
}

// Whether a property's value is one its rule allows: the right kind, within
// range, one of the allowed names; the fault, or nothing when the value is
// allowed. Names that refer to other parts of the form (handlers, controls)
// are left to the reader. className is the class as the description declares
// it, for the message.
std::optional<std::string> CheckValue(const PropertyRule& rule, const PropertyValue& value,
                                      std::string_view className) {
    const std::string subject = std::string(rule.name) + " of " + std::string(className);
    // Checking the kind first means the branches below can go by the type the value holds, knowing
    // the rule was written for it.
    if (KindOf(value) != rule.kind) {
        return subject + " takes " + std::string(DescribeKind(rule.kind)) + ", not " +
               std::string(DescribeKind(KindOf(value)));
    }
    if (const auto* integer = std::get_if<std::int16_t>(&value)) {
        return CheckInteger(rule, *integer, subject);
    }
    if (const auto* identifier = std::get_if<Identifier>(&value)) {
        return CheckIdentifier(rule, *identifier, subject);
    }
    if (const auto* members = std::get_if<IdentifierSet>(&value)) {
        return CheckSet(rule, *members, subject);
    }
    // A text has no limits beyond its kind.
    return std::nullopt;
}

// Builds a form description one line at a time, checking each statement
// against the component classes and the form class as it goes, and the
// description as a whole at the end.
class DescriptionReader {
public:
    // Keeps a reference, so the published form must outlive the reader.
    explicit DescriptionReader(const PublishedForm& published) : published_(published) {}

    // An empty result means the line was accepted; a refused line stores nothing.
    [[nodiscard]] std::optional<DescriptionError> ReadLine(int lineNumber, std::string_view line);
    // The checks that need every line read.
    [[nodiscard]] std::optional<DescriptionError> Finish() const;
    // Moves the description out, so it can be called only on a reader being given up. It checks
    // nothing itself: Finish() must have passed first.
    [[nodiscard]] FormDescription Take() && { return std::move(description_); }

private:
    using Fault = std::optional<std::string>;

    // A Fault is a message without a line number, or empty on success; ReadLine adds the number.
    [[nodiscard]] Fault Apply(int lineNumber, const syntax::Statement& statement);
    [[nodiscard]] Fault Declare(int lineNumber, const syntax::Declaration& declaration);
    [[nodiscard]] Fault Assign(int lineNumber, const syntax::Assignment& assignment);

    [[nodiscard]] Fault DeclareForm(int lineNumber, const syntax::Declaration& declaration);
    [[nodiscard]] Fault DeclareComponent(int lineNumber, const syntax::Declaration& declaration);
    [[nodiscard]] Fault CheckField(const syntax::Declaration& declaration) const;
    [[nodiscard]] Fault CheckHandler(const PropertyRule& rule, const PropertyValue& value,
                                     std::string_view className) const;
    [[nodiscard]] Fault CheckUnique(const PropertyRule& rule, const PropertyValue& value,
                                    std::string_view className) const;

    [[nodiscard]] std::optional<DescriptionError> FindMissingField() const;
    [[nodiscard]] std::optional<DescriptionError> FindBadFocusReference() const;

    // The form's name doubles as the mark that it has been declared.
    [[nodiscard]] bool HasForm() const { return !description_.form.name.empty(); }
    // Searches the owned components alone, while FindComponent also considers the form.
    [[nodiscard]] const ComponentDescription* FindOwned(std::string_view name) const;
    [[nodiscard]] ComponentDescription* FindComponent(std::string_view name);
    [[nodiscard]] const ComponentClass& ClassOf(const ComponentDescription& component) const;

    const PublishedForm& published_;
    FormDescription description_;
};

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
    return JoinWithOr(names);
}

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
    // An empty source ends here, as no line was read to declare a form.
    if (!HasForm()) {
        return DescriptionError{0, "the description declares no form"};
    }
    // Missing fields come first, so a focus target that is a published field but was not declared
    // is reported as missing.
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
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::Declare(int lineNumber, const syntax::Declaration& declaration) {
    return HasForm() ? DeclareComponent(lineNumber, declaration) : DeclareForm(lineNumber, declaration);
}

DescriptionReader::Fault DescriptionReader::Assign(int lineNumber, const syntax::Assignment& assignment) {
    // Only earlier lines have been stored, so an assignment above its component's declaration
    // fails here.
    ComponentDescription* component = FindComponent(assignment.component);
    if (component == nullptr) {
        return Quoted(assignment.component) + " is not declared before this line";
    }
    const PropertyRule* rule = ClassOf(*component).find(assignment.property);
    if (rule == nullptr) {
        return "unknown property " + Quoted(assignment.property) + " of " + component->className;
    }
    // Must come before CheckUnique, which goes through the stored components, this one included:
    // without it, a repeated TabOrder could be reported as clashing with itself.
    if (const Property* earlier = component->find(assignment.property)) {
        return component->name + "." + assignment.property + " is set twice (first on " +
               OnLine(earlier->line) + ")";
    }
    // Must pass before CheckHandler, which takes the value as an Identifier without testing its
    // kind.
    if (Fault fault = CheckValue(*rule, assignment.value, component->className)) {
        return fault;
    }
    if (Fault fault = CheckHandler(*rule, assignment.value, component->className)) {
        return fault;
    }
    if (Fault fault = CheckUnique(*rule, assignment.value, component->className)) {
        return fault;
    }
    // Reached only when each check has passed. The line number is kept for later messages about
    // duplicates and focus.
    component->properties.push_back(Property{assignment.property, assignment.value, lineNumber});
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::DeclareForm(int lineNumber, const syntax::Declaration& declaration) {
    if (declaration.className != published_.className) {
        return "the first declaration must be the form, of class " + published_.className + ", not " +
               Quoted(declaration.className);
    }
    description_.form = ComponentDescription{declaration.name, declaration.className, lineNumber, {}};
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::DeclareComponent(int lineNumber,
                                                             const syntax::Declaration& declaration) {
    // The form and its components share one set of names, because assignments find either by name
    // alone.
    if (const ComponentDescription* earlier = FindComponent(declaration.name)) {
        return Quoted(declaration.name) + " is declared twice (first on " + OnLine(earlier->line) + ")";
    }
    // Keeps the promise ClassOf relies on when it dereferences the same lookup.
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
    // The component being assigned is in this list too, but it holds no value for this property
    // yet, so it can't match itself. A control without the property is skipped, not counted as 0.
    for (const ComponentDescription& other : description_.components) {
        const Property* same = other.find(rule.name);
        if (same != nullptr && same->value == value) {
            return std::string(rule.name) + " of " + std::string(className) + " has the same value as " +
                   other.name + "'s (" + OnLine(same->line) + ")";
        }
    }
    return std::nullopt;
}

std::optional<DescriptionError> DescriptionReader::FindMissingField() const {
    // Finds the first published field without a component. Together with CheckField, which refuses
    // unpublished names, this makes fields and components correspond.
    const auto missing = std::ranges::find_if(
        published_.fields, [this](const PublishedField& field) { return FindOwned(field.name) == nullptr; });
    if (missing == published_.fields.end()) {
        return std::nullopt;
    }
    return DescriptionError{0, "the field " + missing->name + " (" + missing->className + ") of " +
                                   published_.className + " is not declared"};
}

std::optional<DescriptionError> DescriptionReader::FindBadFocusReference() const {
    for (const Property& property : description_.form.properties) {
        const PropertyRule* rule = FormClass().find(property.name);
        if (rule == nullptr || rule->reference != ValueReference::focusControl) {
            continue;
        }
        const std::string& target = std::get<Identifier>(property.value).name;
        const ComponentDescription* control = FindOwned(target);
        // ClassOf is reached only with a control found. Naming a TLabel fails because its class
        // can't have focus; a TEdit or TButton passes.
        if (control == nullptr || !ClassOf(*control).canHaveFocus) {
            return DescriptionError{property.line, property.name + " of " + description_.form.className +
                                                       " names " + Quoted(target) + ", which is not a declared " +
                                                       FocusableClassNames()};
        }
    }
    return std::nullopt;
}

const ComponentDescription* DescriptionReader::FindOwned(std::string_view name) const {
    const auto found = std::ranges::find(description_.components, name, &ComponentDescription::name);
    return found == description_.components.end() ? nullptr : &*found;
}

ComponentDescription* DescriptionReader::FindComponent(std::string_view name) {
    if (HasForm() && description_.form.name == name) {
        return &description_.form;
    }
    const auto found = std::ranges::find(description_.components, name, &ComponentDescription::name);
    return found == description_.components.end() ? nullptr : &*found;
}

const ComponentClass& DescriptionReader::ClassOf(const ComponentDescription& component) const {
    // The form's className comes from the published form and need not be in the class table, so
    // the form is told by its address.
    if (&component == &description_.form) {
        return FormClass();
    }
    // Every owned component was declared with one of the known classes.
    return *FindComponentClass(component.className);
}

// The next line of rest without its LF or CRLF; rest moves past it. A
// description saved on Windows reads as the same one saved elsewhere. LF CR,
// the order of the program's own multi-line texts, is no line end: its CR
// starts the next line, which reports it; a text writes that pair as \n\r.
std::string_view TakeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    // For "a\r\nb", end is 2: the line starts as "a\r" and rest becomes "b". Without an LF, end is
    // npos and substr takes what is left.
    std::string_view line = rest.substr(0, end);
    // npos + 1 would wrap to 0 and remove nothing, leaving ReadLines looping on the same text.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    // At most one CR goes, also from a last line that has no LF.
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

std::optional<DescriptionError> ReadLines(std::string_view source, DescriptionReader& reader) {
    int lineNumber = 0;
    // A final LF leaves nothing behind it, so it adds no empty line.
    while (!source.empty()) {
        // Tested before the increment, because overflowing a signed int is undefined.
        if (lineNumber == std::numeric_limits<int>::max()) {
            return DescriptionError{0, "the description has too many lines"};
        }
        ++lineNumber;
        const std::string_view line = TakeLine(source);
        // Measured without the line end, and before parsing, so an overlong line never reaches the
        // parser.
        if (line.size() > MaxLineLength) {
            return DescriptionError{lineNumber, "the line is longer than " + std::to_string(MaxLineLength) +
                                                    " bytes"};
        }
        if (auto error = reader.ReadLine(lineNumber, line)) {
            return error;
        }
    }
    return reader.Finish();
}

}  // namespace

const Property* ComponentDescription::find(std::string_view propertyName) const {
    // Assign refuses repeated names within a component, so in a description read here the first
    // match is the only one.
    const auto found = std::ranges::find(properties, propertyName, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

ReadResult ReadFormDescription(std::string_view source, const PublishedForm& published) {
    DescriptionReader reader(published);
    if (auto error = ReadLines(source, reader)) {
        return std::move(*error);
    }
    // Take() accepts only an rvalue, hence the std::move.
    return std::move(reader).Take();
}

std::string Describe(const DescriptionError& error) {
    // Line numbers start at 1, so 0 is free to mean the description as a whole.
    if (error.line == 0) {
        return error.message;
    }
    return "line " + std::to_string(error.line) + ": " + error.message;
}

}  // namespace forms

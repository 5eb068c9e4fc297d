#include "description/form_description.hpp"

#include "message_text.hpp"
#include "model_classes.hpp"
#include "syntax.hpp"
#include "value_check.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace forms {
namespace {

using messages::JoinWithOr;
using messages::Quoted;
using syntax::Identifier;
using syntax::Value;

std::string OnLine(int lineNumber) {
    return "line " + std::to_string(lineNumber);
}

// What the reader keeps of a declared component beside its model, for the
// checks and their messages: its class, where it was declared, and where
// each of its properties was set (0: not yet), in the order of its rules.
struct Declared {
    std::string name;
    std::string_view className;  // as declared
    const ModelClass* modelClass = nullptr;
    int line = 0;
    std::array<int, MostFields> setOn{};
};

// Builds a form description one line at a time, checking each statement
// against the models and the form class as it goes, and the description as a
// whole at the end.
class DescriptionReader {
public:
    explicit DescriptionReader(const PublishedForm& published) : published_(published) {}

    [[nodiscard]] std::optional<DescriptionError> ReadLine(int lineNumber, std::string_view line);
    // The checks that need every line read.
    [[nodiscard]] std::optional<DescriptionError> Finish();
    [[nodiscard]] FormDescription Take() && { return std::move(description_); }

private:
    using Fault = std::optional<std::string>;

    // A value no two components may share, and whose it is.
    struct UniqueValue {
        std::string_view property;
        std::int16_t value;
        std::size_t component;  // in components_
        int line;
    };

    [[nodiscard]] Fault Apply(int lineNumber, const syntax::Statement& statement);
    [[nodiscard]] Fault Declare(int lineNumber, const syntax::Declaration& declaration);
    [[nodiscard]] Fault Assign(int lineNumber, const syntax::Assignment& assignment);
    // Every check of a property against its rule; the fault, or nothing when
    // the value may be stored.
    [[nodiscard]] Fault Accept(std::size_t index, Declared& declared, int lineNumber,
                               const syntax::Assignment& assignment);

    [[nodiscard]] Fault DeclareForm(int lineNumber, const syntax::Declaration& declaration);
    [[nodiscard]] Fault DeclareComponent(int lineNumber, const syntax::Declaration& declaration);
    [[nodiscard]] Fault CheckField(const syntax::Declaration& declaration) const;
    // subject: "OnClick of TButton".
    [[nodiscard]] Fault CheckHandler(const FieldRule& rule, const Value& value, const std::string& subject) const;
    [[nodiscard]] Fault CheckUnique(const FieldRule& rule, const Value& value, const std::string& subject) const;
    void Remember(const FieldRule& rule, const Value& value, const Declared& declared, int lineNumber);

    [[nodiscard]] std::optional<DescriptionError> FindMissingField() const;
    [[nodiscard]] std::optional<DescriptionError> FindBadFocusReference();

    [[nodiscard]] bool HasForm() const { return !form_.name.empty(); }
    [[nodiscard]] const Declared* FindDeclared(std::string_view name) const;
    [[nodiscard]] const Declared* FindOwned(std::string_view name) const;

    const PublishedForm& published_;
    FormDescription description_;
    Declared form_;
    std::vector<Declared> components_;  // beside description_.components
    std::vector<UniqueValue> uniqueValues_;
};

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

std::optional<DescriptionError> DescriptionReader::Finish() {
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
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::Declare(int lineNumber, const syntax::Declaration& declaration) {
    return HasForm() ? DeclareComponent(lineNumber, declaration) : DeclareForm(lineNumber, declaration);
}

DescriptionReader::Fault DescriptionReader::Assign(int lineNumber, const syntax::Assignment& assignment) {
    Declared* declared = &form_;
    void* model = &description_.form;
    if (!HasForm() || form_.name != assignment.component) {
        const auto found = std::ranges::find(components_, assignment.component, &Declared::name);
        if (found == components_.end()) {
            return Quoted(assignment.component) + " is not declared before this line";
        }
        declared = &*found;
        model = AddressOf(description_.components[static_cast<std::size_t>(found - components_.begin())]);
    }
    const ModelClass& modelClass = *declared->modelClass;
    const std::size_t index = IndexOf(modelClass.rules, assignment.property);
    if (Fault fault = Accept(index, *declared, lineNumber, assignment)) {
        return fault;
    }
    Store(modelClass.field(model, index), assignment.value);
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::Accept(std::size_t index, Declared& declared, int lineNumber,
                                                   const syntax::Assignment& assignment) {
    const std::span<const FieldRule> rules = declared.modelClass->rules;
    if (index == rules.size()) {
        return "unknown property " + Quoted(assignment.property) + " of " + std::string(declared.className);
    }
    const FieldRule& rule = rules[index];
    if (const int earlier = declared.setOn[index]; earlier != 0) {
        return declared.name + "." + assignment.property + " is set twice (first on " + OnLine(earlier) + ")";
    }
    const std::string subject = std::string(rule.name) + " of " + std::string(declared.className);
    if (Fault fault = CheckValue(rule, assignment.value, subject)) {
        return fault;
    }
    if (Fault fault = CheckHandler(rule, assignment.value, subject)) {
        return fault;
    }
    if (Fault fault = CheckUnique(rule, assignment.value, subject)) {
        return fault;
    }
    declared.setOn[index] = lineNumber;
    Remember(rule, assignment.value, declared, lineNumber);
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::DeclareForm(int lineNumber, const syntax::Declaration& declaration) {
    if (declaration.className != published_.className) {
        return "the first declaration must be the form, of class " + published_.className + ", not " +
               Quoted(declaration.className);
    }
    description_.form.name = declaration.name;
    form_ = Declared{declaration.name, published_.className, &FormModelClass(), lineNumber};
    return std::nullopt;
}

DescriptionReader::Fault DescriptionReader::DeclareComponent(int lineNumber,
                                                             const syntax::Declaration& declaration) {
    if (const Declared* earlier = FindDeclared(declaration.name)) {
        return Quoted(declaration.name) + " is declared twice (first on " + OnLine(earlier->line) + ")";
    }
    const ModelClass* modelClass = FindComponentClass(declaration.className);
    if (modelClass == nullptr) {
        return "unknown class " + Quoted(declaration.className) + " of " + declaration.name;
    }
    if (Fault fault = CheckField(declaration)) {
        return fault;
    }
    description_.components.push_back(NewComponentModel(*modelClass, declaration.name));
    components_.push_back(Declared{declaration.name, modelClass->className, modelClass, lineNumber});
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

DescriptionReader::Fault DescriptionReader::CheckHandler(const FieldRule& rule, const Value& value,
                                                         const std::string& subject) const {
    if (rule.reference != ValueReference::handler) {
        return std::nullopt;
    }
    const std::string& handler = std::get_if<Identifier>(&value)->name;
    if (std::ranges::find(published_.handlers, handler) != published_.handlers.end()) {
        return std::nullopt;
    }
    return subject + " names " + Quoted(handler) + ", which is not a handler of " + published_.className;
}

DescriptionReader::Fault DescriptionReader::CheckUnique(const FieldRule& rule, const Value& value,
                                                        const std::string& subject) const {
    if (!rule.uniqueInForm) {
        return std::nullopt;
    }
    const std::int16_t number = *std::get_if<std::int16_t>(&value);
    const auto same = std::ranges::find_if(uniqueValues_, [&rule, number](const UniqueValue& other) {
        return other.property == rule.name && other.value == number;
    });
    if (same == uniqueValues_.end()) {
        return std::nullopt;
    }
    return subject + " has the same value as " + components_[same->component].name + "'s (" + OnLine(same->line) +
           ")";
}

// What the check of uniqueness needs of a value just accepted.
void DescriptionReader::Remember(const FieldRule& rule, const Value& value, const Declared& declared,
                                 int lineNumber) {
    if (rule.uniqueInForm) {
        const auto component = static_cast<std::size_t>(&declared - components_.data());
        uniqueValues_.push_back({rule.name, *std::get_if<std::int16_t>(&value), component, lineNumber});
    }
}

std::optional<DescriptionError> DescriptionReader::FindMissingField() const {
    const auto missing = std::ranges::find_if(
        published_.fields, [this](const PublishedField& field) { return FindOwned(field.name) == nullptr; });
    if (missing == published_.fields.end()) {
        return std::nullopt;
    }
    return DescriptionError{0, "the field " + missing->name + " (" + missing->className + ") of " +
                                   published_.className + " is not declared"};
}

// Only the form names a control; that is checked once every component is declared.
std::optional<DescriptionError> DescriptionReader::FindBadFocusReference() {
    const std::span<const FieldRule> rules = form_.modelClass->rules;
    for (std::size_t index = 0; index < rules.size(); ++index) {
        const int line = form_.setOn[index];
        if (rules[index].reference != ValueReference::focusControl || line == 0) {
            continue;
        }
        const std::string* target = form_.modelClass->field(&description_.form, index).text;
        const Declared* control = FindOwned(*target);
        if (control == nullptr || !control->modelClass->canHaveFocus) {
            return DescriptionError{line, std::string(rules[index].name) + " of " + published_.className + " names " +
                                              Quoted(*target) + ", which is not a declared " +
                                              JoinWithOr(FocusableClassNames())};
        }
    }
    return std::nullopt;
}

const Declared* DescriptionReader::FindDeclared(std::string_view name) const {
    return form_.name == name ? &form_ : FindOwned(name);
}

const Declared* DescriptionReader::FindOwned(std::string_view name) const {
    const auto found = std::ranges::find(components_, name, &Declared::name);
    return found == components_.end() ? nullptr : &*found;
}

// The next line of rest without its LF or CRLF; rest moves past it. A
// description saved on Windows reads as the same one saved elsewhere. LF CR,
// the order of the program's own multi-line texts, is no line end: its CR
// starts the next line, which reports it; a text writes that pair as \n\r.
std::string_view TakeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

std::optional<DescriptionError> ReadLines(std::string_view source, DescriptionReader& reader) {
    int lineNumber = 0;
    while (!source.empty()) {
        if (lineNumber == std::numeric_limits<int>::max()) {
            return DescriptionError{0, "the description has too many lines"};
        }
        ++lineNumber;
        const std::string_view line = TakeLine(source);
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

ReadResult ReadFormDescription(std::string_view source, const PublishedForm& published) {
    DescriptionReader reader(published);
    if (auto error = ReadLines(source, reader)) {
        return std::move(*error);
    }
    return std::move(reader).Take();
}

std::string Describe(const DescriptionError& error) {
    if (error.line == 0) {
        return error.message;
    }
    return "line " + std::to_string(error.line) + ": " + error.message;
}

}  // namespace forms

#pragma once

// Builds a form description one line at a time, checking each statement
// against the component classes and the form class as it goes, and the
// description as a whole at the end.

#include "description/component_classes.hpp"
#include "description/form_description.hpp"
#include "statement_syntax.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace forms {

class DescriptionReader {
public:
    explicit DescriptionReader(const PublishedForm& published) : published_(published) {}

    [[nodiscard]] std::optional<DescriptionError> ReadLine(int lineNumber, std::string_view line);
    // The checks that need every line read.
    [[nodiscard]] std::optional<DescriptionError> Finish() const;
    [[nodiscard]] FormDescription Take() && { return std::move(description_); }

private:
    using Fault = std::optional<std::string>;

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

    [[nodiscard]] bool HasForm() const { return !description_.form.name.empty(); }
    [[nodiscard]] const ComponentDescription* FindOwned(std::string_view name) const;
    [[nodiscard]] ComponentDescription* FindComponent(std::string_view name);
    [[nodiscard]] const ComponentClass& ClassOf(const ComponentDescription& component) const;

    const PublishedForm& published_;
    FormDescription description_;
};

}  // namespace forms

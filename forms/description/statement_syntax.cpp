/*
 * Turns one line into a declaration, an assignment, no statement at all, or a syntax error.
 * ParseStatement reads the leading name and property path, then picks the branch by what follows:
 * '=' or the word "is". The helpers share its cursor by reference, each starting where the last
 * one stopped, so their order matters. Errors are returned as values and passed up unchanged.
 */
#include "statement_syntax.hpp"

#include "line_cursor.hpp"
#include "message_text.hpp"

#include <utility>

namespace forms::syntax {
namespace {

using messages::DescribeByte;
using messages::Quoted;

// Relies on a failed TakeIdentifier consuming nothing, so the cursor still stands at the offending
// byte.
std::string Found(const LineCursor& cursor) {
    return cursor.AtEnd() ? "the end of the line" : DescribeByte(cursor.Peek());
}

// The words after the component name, joined by dots: "Font.Height".
Parsed<std::string> ParsePropertyPath(LineCursor& cursor) {
    std::string path;
    // With no dot the path stays empty, which is no error here: ParseStatement uses it to tell a
    // component from a property. Blanks aren't skipped around dots.
    while (cursor.Accept('.')) {
        const std::string_view part = cursor.TakeIdentifier();
        if (part.empty()) {
            return SyntaxError{"expected a property name after '.', found " + Found(cursor)};
        }
        if (!path.empty()) {
            path += '.';
        }
        path += part;
    }
    return path;
}

// After "Name is".
Parsed<Statement> ParseDeclaration(std::string_view name, LineCursor& cursor) {
    cursor.SkipBlanks();
    const std::string_view className = cursor.TakeIdentifier();
    if (className.empty()) {
        return SyntaxError{"expected a class name after 'is', found " + Found(cursor)};
    }
    cursor.SkipBlanks();
    // Even a comment is refused here: "Edit1 is TEdit # x" fails at '#'.
    if (!cursor.AtEnd()) {
        return SyntaxError{"unexpected " + DescribeByte(cursor.Peek()) + " after the class name"};
    }
    return Declaration{std::string(name), std::string(className)};
}

// valueText: what follows "Name.Property =".
Parsed<Statement> ParseAssignment(std::string_view name, std::string property, std::string_view valueText) {
    Parsed<PropertyValue> value = ParseValue(valueText);
    if (auto* error = std::get_if<SyntaxError>(&value)) {
        return std::move(*error);
    }
    return Assignment{std::string(name), std::move(property), std::move(std::get<PropertyValue>(value))};
}

bool IsComment(const LineCursor& cursor) {
    return !cursor.AtEnd() && cursor.Peek() == '#';
}

}  // namespace

Parsed<Statement> ParseStatement(std::string_view line) {
    LineCursor cursor(line);
    cursor.SkipBlanks();
    // A '#' opens a comment only as the first non-blank byte of the line.
    if (cursor.AtEnd() || IsComment(cursor)) {
        return NoStatement{};
    }
    const std::string_view name = cursor.TakeIdentifier();
    if (name.empty()) {
        return SyntaxError{"expected a component name at the start of the line, found " + Found(cursor)};
    }
    Parsed<std::string> property = ParsePropertyPath(cursor);
    if (auto* error = std::get_if<SyntaxError>(&property)) {
        return std::move(*error);
    }
    auto& path = std::get<std::string>(property);
    // Needed only for the error messages below.
    const std::string dottedName = path.empty() ? std::string(name) : std::string(name) + "." + path;
    cursor.SkipBlanks();
    if (cursor.Accept('=')) {
        if (path.empty()) {
            return SyntaxError{"expected Component.Property before '=', found only " + Quoted(name)};
        }
        return ParseAssignment(name, std::move(path), cursor.Rest());
    }
    // The blank before "is" matters: "Edit1is TEdit" is read as the name "Edit1is", then fails
    // because TEdit is not "is". The comparison is case-sensitive.
    if (cursor.TakeIdentifier() == "is") {
        if (!path.empty()) {
            return SyntaxError{"a declaration names a component, not a property: " + Quoted(dottedName)};
        }
        return ParseDeclaration(name, cursor);
    }
    return SyntaxError{"expected '=' or 'is' after " + Quoted(dottedName)};
}

}  // namespace forms::syntax

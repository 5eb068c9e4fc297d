#include "described_objects.hpp"

#include "message_text.hpp"

#include <algorithm>
#include <limits>
#include <utility>
#include <variant>

namespace forms {
namespace {

using messages::Quoted;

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

DescribedObject* Find(DescribedForm& described, std::string_view name) {
    if (described.form.name == name) {
        return &described.form;
    }
    const auto found = std::ranges::find(described.components, name, &DescribedObject::name);
    return found == described.components.end() ? nullptr : &*found;
}

// The fault in the statement, or nothing once it is added.
std::optional<std::string> Add(DescribedForm& described, int line, syntax::Statement&& statement) {
    if (auto* declaration = std::get_if<syntax::Declaration>(&statement)) {
        if (const DescribedObject* earlier = Find(described, declaration->name)) {
            return Quoted(declaration->name) + " is declared twice (first on line " +
                   std::to_string(earlier->line) + ")";
        }
        DescribedObject declared{std::move(declaration->name), std::move(declaration->className), line, {}};
        if (described.form.name.empty()) {
            described.form = std::move(declared);
        } else {
            described.components.push_back(std::move(declared));
        }
    } else if (auto* assignment = std::get_if<syntax::Assignment>(&statement)) {
        DescribedObject* object = Find(described, assignment->component);
        if (object == nullptr) {
            return Quoted(assignment->component) + " is not declared before this line";
        }
        object->properties.push_back({std::move(assignment->property), line, std::move(assignment->value)});
    }
    return std::nullopt;
}

// The fault in the line, or nothing once its statement is added.
std::optional<std::string> ReadLine(DescribedForm& described, int lineNumber, std::string_view line) {
    if (line.size() > MaxLineLength) {
        return "the line is longer than " + std::to_string(MaxLineLength) + " bytes";
    }
    syntax::Parsed<syntax::Statement> parsed = syntax::ParseStatement(line);
    if (auto* error = std::get_if<syntax::SyntaxError>(&parsed)) {
        return std::move(error->message);
    }
    return Add(described, lineNumber, std::get<syntax::Statement>(std::move(parsed)));
}

}  // namespace

DescribedForm ReadObjects(std::string_view source) {
    DescribedForm described;
    int lineNumber = 0;
    while (!source.empty()) {
        if (lineNumber == std::numeric_limits<int>::max()) {
            described.stop = DescriptionError{0, "the description has too many lines"};
            break;
        }
        ++lineNumber;
        if (auto fault = ReadLine(described, lineNumber, TakeLine(source))) {
            described.stop = DescriptionError{lineNumber, std::move(*fault)};
            break;
        }
    }
    return described;
}

}  // namespace forms

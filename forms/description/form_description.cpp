#include "description/form_description.hpp"

#include "description_reader.hpp"

#include <algorithm>
#include <limits>

namespace forms {
namespace {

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

const Property* ComponentDescription::find(std::string_view propertyName) const {
    const auto found = std::ranges::find(properties, propertyName, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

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

#include "syntax.hpp"

#include "message_text.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace forms::syntax {
namespace {

using messages::DescribeByte;
using messages::Quoted;

// Walking one line of a description byte by byte.
[[nodiscard]] constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

[[nodiscard]] constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] constexpr bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

[[nodiscard]] constexpr bool IsIdentifierPart(char c) {
    return IsIdentifierStart(c) || IsDigit(c);
}

class LineCursor {
public:
    explicit constexpr LineCursor(std::string_view line) : rest_(line) {}

    [[nodiscard]] constexpr bool AtEnd() const { return rest_.empty(); }
    // The next byte; only when not AtEnd().
    [[nodiscard]] constexpr char Peek() const { return rest_.front(); }
    [[nodiscard]] constexpr std::string_view Rest() const { return rest_; }

    constexpr char Take() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    constexpr bool Accept(char c) {
        if (AtEnd() || Peek() != c) {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }

    constexpr void SkipBlanks() {
        while (!AtEnd() && IsBlank(Peek())) {
            rest_.remove_prefix(1);
        }
    }

    // The longest run of bytes from here that satisfy isPart.
    template <typename Predicate>
    constexpr std::string_view TakeWhile(Predicate isPart) {
        std::size_t length = 0;
        while (length < rest_.size() && isPart(rest_[length])) {
            ++length;
        }
        const std::string_view run = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return run;
    }

    // An identifier, or empty when none starts here.
    constexpr std::string_view TakeIdentifier() {
        if (AtEnd() || !IsIdentifierStart(Peek())) {
            return {};
        }
        return TakeWhile(IsIdentifierPart);
    }

private:
    std::string_view rest_;
};


std::optional<int> HexDigitValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return std::nullopt;
}

// After "\x": two hex digits.
Parsed<char> ParseHexEscape(LineCursor& cursor) {
    int code = 0;
    for (int digit = 0; digit < 2; ++digit) {
        const std::optional<int> value = cursor.AtEnd() ? std::nullopt : HexDigitValue(cursor.Peek());
        if (!value) {
            return SyntaxError{"the escape \\x needs two hex digits"};
        }
        cursor.Take();
        code = code * 16 + *value;
    }
    if (code == 0) {
        // Window texts end at the first NUL, so it would silently cut the text.
        return SyntaxError{"a text cannot hold a NUL byte (\\x00)"};
    }
    return static_cast<char>(code);
}

std::string DescribeEscape(char c) {
    if (messages::IsPrintable(c)) {
        return std::string{'\'', '\\', c, '\''};
    }
    return "'\\' before " + DescribeByte(c);
}

// After a backslash.
Parsed<char> ParseEscape(LineCursor& cursor) {
    if (cursor.AtEnd()) {
        return SyntaxError{"the text is not closed: a '\"' is missing"};
    }
    switch (const char c = cursor.Take()) {
        case '"': return '"';
        case '\\': return '\\';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'x': return ParseHexEscape(cursor);
        default: return SyntaxError{"unknown escape " + DescribeEscape(c) + " in a text"};
    }
}

bool IsControlByte(char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code < 0x20 && c != '\t') || code == 0x7F;
}

// After the opening quote, up to and including the closing one.
Parsed<Value> ParseText(LineCursor& cursor) {
    std::string text;
    while (!cursor.AtEnd()) {
        const char c = cursor.Take();
        if (c == '"') {
            return Value{std::move(text)};
        }
        if (IsControlByte(c)) {
            return SyntaxError{"a text cannot hold the raw control " + DescribeByte(c) +
                               "; write it as an escape"};
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        Parsed<char> escaped = ParseEscape(cursor);
        if (auto* error = std::get_if<SyntaxError>(&escaped)) {
            return std::move(*error);
        }
        text += std::get<char>(escaped);
    }
    return SyntaxError{"the text is not closed: a '\"' is missing"};
}

Parsed<Value> ParseInteger(LineCursor& cursor) {
    const std::string_view rest = cursor.Rest();
    const bool negative = cursor.Accept('-');
    const bool hasSign = negative || cursor.Accept('+');
    const std::string_view digits = cursor.TakeWhile(IsIdentifierPart);
    const std::string_view written = rest.substr(0, digits.size() + (hasSign ? 1 : 0));
    if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) {
        return SyntaxError{Quoted(written) + " is not a number"};
    }
    // from_chars takes a minus sign but no plus sign.
    const std::string_view parsed = negative ? written : digits;
    std::int16_t value = 0;
    const auto [end, status] = std::from_chars(parsed.data(), parsed.data() + parsed.size(), value);
    if (status == std::errc::result_out_of_range) {
        return SyntaxError{"the number " + Quoted(written) + " does not fit in 16 bits"};
    }
    if (status != std::errc{} || end != parsed.data() + parsed.size()) {
        return SyntaxError{Quoted(written) + " is not a number"};
    }
    return Value{value};
}

// After the opening brace, up to and including the closing one.
Parsed<Value> ParseSet(LineCursor& cursor) {
    IdentifierSet members;
    cursor.SkipBlanks();
    if (cursor.Accept('}')) {
        return Value{std::move(members)};
    }
    while (true) {
        const std::string_view member = cursor.TakeIdentifier();
        if (member.empty()) {
            return SyntaxError{cursor.AtEnd() ? "the set is not closed: a '}' is missing"
                                              : "expected a name in the set, found " +
                                                    DescribeByte(cursor.Peek())};
        }
        members.push_back(Identifier{std::string(member)});
        cursor.SkipBlanks();
        if (cursor.Accept('}')) {
            return Value{std::move(members)};
        }
        if (cursor.AtEnd()) {
            return SyntaxError{"the set is not closed: a '}' is missing"};
        }
        if (!cursor.Accept(',')) {
            return SyntaxError{"expected ',' or '}' in the set, found " + DescribeByte(cursor.Peek())};
        }
        cursor.SkipBlanks();
    }
}

Parsed<Value> ParseIdentifier(LineCursor& cursor) {
    return Value{Identifier{std::string(cursor.TakeIdentifier())}};
}

Parsed<Value> ParseAnyValue(LineCursor& cursor) {
    if (cursor.AtEnd()) {
        return SyntaxError{"a value is missing after '='"};
    }
    const char first = cursor.Peek();
    if (cursor.Accept('"')) {
        return ParseText(cursor);
    }
    if (cursor.Accept('{')) {
        return ParseSet(cursor);
    }
    if (IsDigit(first) || first == '-' || first == '+') {
        return ParseInteger(cursor);
    }
    if (IsIdentifierStart(first)) {
        return ParseIdentifier(cursor);
    }
    return SyntaxError{"expected a value after '=', found " + DescribeByte(first)};
}

// Everything right of the '=': one value with optional blanks around it.
Parsed<Value> ParseValue(std::string_view text) {
    LineCursor cursor(text);
    cursor.SkipBlanks();
    Parsed<Value> value = ParseAnyValue(cursor);
    if (std::holds_alternative<SyntaxError>(value)) {
        return value;
    }
    cursor.SkipBlanks();
    if (!cursor.AtEnd()) {
        return SyntaxError{"unexpected " + DescribeByte(cursor.Peek()) + " after the value"};
    }
    return value;
}

std::string Found(const LineCursor& cursor) {
    return cursor.AtEnd() ? "the end of the line" : DescribeByte(cursor.Peek());
}

// The words after the component name, joined by dots: "Font.Height".
Parsed<std::string> ParsePropertyPath(LineCursor& cursor) {
    std::string path;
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
    if (!cursor.AtEnd()) {
        return SyntaxError{"unexpected " + DescribeByte(cursor.Peek()) + " after the class name"};
    }
    return Declaration{std::string(name), std::string(className)};
}

// valueText: what follows "Name.Property =".
Parsed<Statement> ParseAssignment(std::string_view name, std::string property, std::string_view valueText) {
    Parsed<Value> value = ParseValue(valueText);
    if (auto* error = std::get_if<SyntaxError>(&value)) {
        return std::move(*error);
    }
    return Assignment{std::string(name), std::move(property), std::move(std::get<Value>(value))};
}

bool IsComment(const LineCursor& cursor) {
    return !cursor.AtEnd() && cursor.Peek() == '#';
}

}  // namespace

Parsed<Statement> ParseStatement(std::string_view line) {
    LineCursor cursor(line);
    cursor.SkipBlanks();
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
    const std::string dottedName = path.empty() ? std::string(name) : std::string(name) + "." + path;
    cursor.SkipBlanks();
    if (cursor.Accept('=')) {
        if (path.empty()) {
            return SyntaxError{"expected Component.Property before '=', found only " + Quoted(name)};
        }
        return ParseAssignment(name, std::move(path), cursor.Rest());
    }
    if (cursor.TakeIdentifier() == "is") {
        if (!path.empty()) {
            return SyntaxError{"a declaration names a component, not a property: " + Quoted(dottedName)};
        }
        return ParseDeclaration(name, cursor);
    }
    return SyntaxError{"expected '=' or 'is' after " + Quoted(dottedName)};
}

}  // namespace forms::syntax

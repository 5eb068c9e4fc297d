#include "syntax.hpp"

#include "message_text.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace forms::syntax {
namespace {

using messages::Quoted;
using Fault = std::optional<std::string>;

// Visible ASCII: not a blank, not a control byte, not beyond 0x7E.
bool IsPrintable(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code > 0x20 && code < 0x7F;
}

// 'x' for a printable character, otherwise "byte 0x00".
std::string DescribeByte(char byte) {
    if (IsPrintable(byte)) {
        return std::string{'\'', byte, '\''};
    }
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    const auto code = static_cast<unsigned char>(byte);
    std::string described = "byte 0x";
    described += hexDigits[code >> 4];
    described += hexDigits[code & 0x0F];
    return described;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool IsIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

constexpr bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || IsDigit(c); }

Object* Find(Tree& tree, std::string_view name) {
    const auto found = std::ranges::find(tree.objects, name, &Object::name);
    return found == tree.objects.end() ? nullptr : &*found;
}

Fault Declare(Tree& tree, std::string_view name, std::string_view className, int line) {
    if (const Object* earlier = Find(tree, name)) {
        return Quoted(name) + " is declared twice (first on line " + std::to_string(earlier->line) + ")";
    }
    tree.objects.push_back({std::string(name), std::string(className), line, {}});
    return std::nullopt;
}

Fault Assign(Tree& tree, std::string_view component, std::string_view property, int line, Value&& value) {
    Object* object = Find(tree, component);
    if (object == nullptr) {
        return Quoted(component) + " is not declared before this line";
    }
    if (const auto earlier = std::ranges::find(object->properties, property, &Property::name);
        earlier != object->properties.end()) {
        return object->name + "." + earlier->name + " is set twice (first on line " + std::to_string(earlier->line) +
               ")";
    }
    object->properties.push_back({std::string(property), line, std::move(value)});
    return std::nullopt;
}

class LineReader {
public:
    explicit LineReader(std::string_view line) : rest_(line) {}

    Fault ReadInto(Tree& tree, int line) {
        SkipBlanks();
        if (AtEnd() || rest_.front() == '#') {
            return std::nullopt;
        }
        const std::string_view name = TakeIdentifier();
        if (name.empty()) {
            return "expected a component name at the start of the line, found " + Found();
        }
        std::string dotted(name);  // "Form1.Font.Height"
        while (Accept('.')) {
            const std::string_view part = TakeIdentifier();
            if (part.empty()) {
                return "expected a property name after '.', found " + Found();
            }
            (dotted += '.') += part;
        }
        const bool namesProperty = dotted.size() > name.size();
        SkipBlanks();
        if (Accept('=')) {
            if (!namesProperty) {
                return "expected Component.Property before '=', found only " + Quoted(name);
            }
            Value value;
            Fault fault = ReadValue(value);
            return fault ? fault : Assign(tree, name, std::string_view(dotted).substr(name.size() + 1), line, std::move(value));
        }
        if (TakeIdentifier() != "is") {
            return "expected '=' or 'is' after " + Quoted(dotted);
        }
        if (namesProperty) {
            return "a declaration names a component, not a property: " + Quoted(dotted);
        }
        SkipBlanks();
        const std::string_view className = TakeIdentifier();
        if (className.empty()) {
            return "expected a class name after 'is', found " + Found();
        }
        SkipBlanks();
        return AtEnd() ? Declare(tree, name, className, line) : "unexpected " + Found() + " after the class name";
    }

private:
    [[nodiscard]] bool AtEnd() const { return rest_.empty(); }
    [[nodiscard]] std::string Found() const { return AtEnd() ? "the end of the line" : DescribeByte(rest_.front()); }
    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t"), rest_.size())); }

    char Take() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    bool Accept(char c) {
        if (AtEnd() || rest_.front() != c) {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view TakeWhile(bool (*isPart)(char)) {
        const std::string_view run(rest_.begin(), std::ranges::find_if_not(rest_, isPart));
        rest_.remove_prefix(run.size());
        return run;
    }

    // Empty when none starts here.
    std::string_view TakeIdentifier() {
        return AtEnd() || !IsIdentifierStart(rest_.front()) ? std::string_view{} : TakeWhile(IsIdentifierPart);
    }

    // All that follows the '='.
    Fault ReadValue(Value& value) {
        SkipBlanks();
        if (AtEnd()) {
            return "a value is missing after '='";
        }
        const char first = rest_.front();
        Fault fault;
        if (Accept('"')) {
            fault = ReadText(value.emplace<std::string>());
        } else if (Accept('{')) {
            fault = ReadSet(value.emplace<IdentifierSet>());
        } else if (IsDigit(first) || first == '-' || first == '+') {
            fault = ReadInteger(value.emplace<std::int16_t>());
        } else if (const std::string_view word = TakeIdentifier(); word == "True" || word == "False") {
            value.emplace<bool>(word == "True");
        } else if (!word.empty()) {
            value.emplace<Identifier>(std::string(word));
        } else {
            return "expected a value after '=', found " + DescribeByte(first);
        }
        SkipBlanks();
        return fault || AtEnd() ? fault : "unexpected " + Found() + " after the value";
    }

    // After the opening quote, up to and including the closing one.
    Fault ReadText(std::string& text) {
        while (!AtEnd()) {
            const char c = Take();
            const auto code = static_cast<unsigned char>(c);
            if (c == '"') {
                return std::nullopt;
            }
            if ((code < 0x20 && c != '\t') || code == 0x7F) {
                return "a text cannot hold the raw control " + DescribeByte(c) + "; write it as an escape";
            }
            if (c != '\\') {
                text += c;
            } else if (Fault fault = ReadEscape(text)) {
                return fault;
            }
        }
        return "the text is not closed: a '\"' is missing";
    }

    // After a backslash in a text.
    Fault ReadEscape(std::string& text) {
        if (AtEnd()) {
            return "the text is not closed: a '\"' is missing";
        }
        const char c = Take();
        constexpr std::string_view escapes = "\"\\nrt";
        if (const std::size_t at = escapes.find(c); at != std::string_view::npos) {
            text += "\"\\\n\r\t"[at];
            return std::nullopt;
        }
        if (c != 'x') {
            const std::string escape = IsPrintable(c) ? std::string{'\'', '\\', c, '\''}
                                                                : "'\\' before " + DescribeByte(c);
            return "unknown escape " + escape + " in a text";
        }
        const std::string_view digits = rest_.substr(0, 2);
        unsigned char code = 0;
        const char* const parsedEnd = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr;
        if (digits.size() != 2 || parsedEnd != digits.data() + 2) {
            return "the escape \\x needs two hex digits";
        }
        rest_.remove_prefix(2);
        if (code == 0) {
            // Window texts end at the first NUL, so it would silently cut the text.
            return "a text cannot hold a NUL byte (\\x00)";
        }
        text += static_cast<char>(code);
        return std::nullopt;
    }

    Fault ReadInteger(std::int16_t& value) {
        const std::string_view start = rest_;
        const bool negative = Accept('-');
        const bool hasSign = negative || Accept('+');
        const std::string_view digits = TakeWhile(IsIdentifierPart);
        const std::string_view written = start.substr(0, digits.size() + (hasSign ? 1 : 0));
        if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) {
            return Quoted(written) + " is not a number";
        }
        // from_chars takes a minus sign but no plus sign.
        const std::string_view parsed = negative ? written : digits;
        if (std::from_chars(parsed.data(), parsed.data() + parsed.size(), value).ec != std::errc{}) {
            return "the number " + Quoted(written) + " does not fit in 16 bits";
        }
        return std::nullopt;
    }

    // After the opening brace, up to and including the closing one.
    Fault ReadSet(IdentifierSet& members) {
        SkipBlanks();
        if (Accept('}')) {
            return std::nullopt;
        }
        do {
            SkipBlanks();
            const std::string_view member = TakeIdentifier();
            if (member.empty()) {
                return AtEnd() ? "the set is not closed: a '}' is missing"
                               : "expected a name in the set, found " + Found();
            }
            members.push_back(Identifier{std::string(member)});
            SkipBlanks();
        } while (Accept(','));
        if (Accept('}')) {
            return std::nullopt;
        }
        return AtEnd() ? "the set is not closed: a '}' is missing"
                       : "expected ',' or '}' in the set, found " + Found();
    }

    std::string_view rest_;
};

// Without its LF or CRLF. LF CR, the order of the program's own multi-line texts, is no line end: its CR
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

}  // namespace

Tree ReadTree(std::string_view source) {
    Tree tree;
    int lineNumber = 0;
    while (!source.empty()) {
        ++lineNumber;
        const std::string_view line = TakeLine(source);
        Fault fault = line.size() > MaxLineLength
                          ? "the line is longer than " + std::to_string(MaxLineLength) + " bytes"
                          : LineReader(line).ReadInto(tree, lineNumber);
        if (fault) {
            tree.stop = DescriptionError{lineNumber, std::move(*fault)};
            break;
        }
    }
    return tree;
}

}  // namespace forms::syntax

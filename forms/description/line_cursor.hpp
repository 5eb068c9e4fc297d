/*
 * Holds a view of the unread part of the line and consumes it from the front, so there is no way
 * to step back. Nothing is copied: the line's storage must outlive the cursor and the views it
 * hands out. Peek and Take need a byte to be there, while the other calls accept an exhausted
 * line.
 */
#pragma once

// Walks one line of a description byte by byte.

#include <cstddef>
#include <string_view>

namespace forms::syntax {

[[nodiscard]] constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

[[nodiscard]] constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII ranges only, whatever the locale, so a Windows-1251 letter never starts or continues an
// identifier.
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

    // Consumes the byte only on a match; otherwise the cursor stays put and the caller can try
    // something else.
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
        // Zero when the first byte fails the test or the line is used up; the run is then empty
        // and nothing is consumed.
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
        // A digit may continue a name but not start one: "Edit1 is" yields "Edit1", while "1Edit"
        // yields nothing and stays unread.
        if (AtEnd() || !IsIdentifierStart(Peek())) {
            return {};
        }
        return TakeWhile(IsIdentifierPart);
    }

private:
    std::string_view rest_;
};

}  // namespace forms::syntax

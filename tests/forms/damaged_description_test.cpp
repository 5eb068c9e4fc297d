/*
 * Damages descriptions in three ways and checks that reading them ends in a description or a
 * well-formed error. The main form's layout is cut at every length and has each byte replaced in
 * turn, and random sources are put together from pieces of syntax. ExpectWellFormed is applied to
 * every result; where a declaration is sure to be absent, the tests also insist on an error.
 */
#include "test_forms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {

using forms::DescriptionError;
using forms::ReadFormDescription;
using forms::ReadResult;
using forms::testing::MainForm;
using forms::testing::MainFormLayout;
using namespace std::string_literals;

// The + 1 counts the last line, which may lack a newline or be empty, so the empty source has one
// line.
int LineCount(const std::string& source) {
    return static_cast<int>(std::ranges::count(source, '\n')) + 1;
}

bool IsError(const ReadResult& result) {
    return std::holds_alternative<DescriptionError>(result);
}

// An error names a line that exists (or none) and says something.
void ExpectWellFormed(const ReadResult& result, const std::string& source) {
    if (const auto* error = std::get_if<DescriptionError>(&result)) {
        EXPECT_GE(error->line, 0);
        EXPECT_LE(error->line, LineCount(source));
        EXPECT_FALSE(error->message.empty());
    }
}

}  // namespace

TEST(DamagedDescription, EveryTruncationBeforeTheLastDeclarationFails) {
    const std::string layout = MainFormLayout();
    const std::string lastDeclaration = "Label5 is TLabel";
    // From this offset on every field is declared and a cut may leave a valid description, so only
    // shorter prefixes must fail.
    const std::size_t complete = layout.find(lastDeclaration) + lastDeclaration.size();
    ASSERT_LT(complete, layout.size());
    for (std::size_t length = 0; length <= layout.size(); ++length) {
        const std::string prefix = layout.substr(0, length);
        const ReadResult result = ReadFormDescription(prefix, MainForm());
        ExpectWellFormed(result, prefix);
        if (length < complete) {
            ASSERT_TRUE(IsError(result)) << "cut after " << length << " bytes";
        }
    }
}

TEST(DamagedDescription, AnyByteReplacedGivesADescriptionOrAnError) {
    const std::string layout = MainFormLayout();
    // The s suffix keeps the leading NUL; without it the string would be empty and the inner loop
    // would test nothing.
    const std::string replacements = "\0\n\r\t\"\\{},=.# x9\x80\xFF"s;
    for (std::size_t at = 0; at < layout.size(); ++at) {
        for (const char replacement : replacements) {
            std::string damaged = layout;
            damaged[at] = replacement;
            // Lines are counted in the damaged text, since a replacement can add or remove a
            // newline.
            ExpectWellFormed(ReadFormDescription(damaged, MainForm()), damaged);
            // The first damage that reads wrongly is enough; thousands would follow.
            if (testing::Test::HasFailure()) {
                FAIL() << "byte " << at << " replaced by " << static_cast<int>(replacement);
            }
        }
    }
}

TEST(DamagedDescription, RandomPiecesGiveAnError) {
    // Pieces of the syntax, so that random lines get past their first bytes.
    const std::vector<std::string> pieces = {
        "Form1 is TForm1\n", "Edit1 is TEdit\n", "Button1 is TButton\n", "Edit1", "Form1", ".", "Left",
        "Font.Height", "Caption", "Text", "OnClick", "ActiveControl", "BorderIcons", " = ", "=", " ", "\t",
        "\"", "\\", "\\x", "\\x0", "{", "}", ",", "biSystemMenu", "Button1Click", "-", "+", "0", "9",
        "2147483648", "32768", "#", "\n", "\r", "\r\n", "\0"s, "\xC0", "\xFF", " is ", "TEdit", "TMemo",
    };
    // The fixed seed gives the same sources on each run with the same library, so a failure can be
    // repeated.
    std::mt19937 random(20240501);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(0, 80);
    for (int round = 0; round < 5000; ++round) {
        std::string source;
        for (int piece = count(random); piece > 0; --piece) {
            source += pieces[pick(random)];
        }
        const ReadResult result = ReadFormDescription(source, MainForm());
        ExpectWellFormed(result, source);
        // No piece declares a label, so the description can never be complete.
        EXPECT_TRUE(IsError(result));
    }
}

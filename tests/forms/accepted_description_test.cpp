#include "test_forms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

using forms::ComponentDescription;
using forms::DescriptionError;
using forms::FormDescription;
using forms::Identifier;
using forms::IdentifierSet;
using forms::PropertyValue;
using forms::ReadFormDescription;
using forms::ReadResult;
using forms::testing::SmallForm;
using forms::testing::smallFormDeclarations;

const ComponentDescription& Named(const FormDescription& description, const std::string& name) {
    if (description.form.name == name) {
        return description.form;
    }
    const auto found = std::ranges::find(description.components, name, &ComponentDescription::name);
    if (found == description.components.end()) {
        throw std::runtime_error("no component " + name);
    }
    return *found;
}

// A line added after the declarations, and the one property it sets.
struct Spelling {
    std::string line;
    std::string component;
    std::string property;
    PropertyValue value;
};

const std::vector<Spelling> spellings = {
    {"Edit1.Left=8", "Edit1", "Left", PropertyValue{std::int16_t{8}}},
    {"\t Edit1.Left \t= \t8\t ", "Edit1", "Left", PropertyValue{std::int16_t{8}}},
    {"Edit1.Left = +8", "Edit1", "Left", PropertyValue{std::int16_t{8}}},
    {"Edit1.Left = -0", "Edit1", "Left", PropertyValue{std::int16_t{0}}},
    {"Edit1.Left = 0007", "Edit1", "Left", PropertyValue{std::int16_t{7}}},
    {"Edit1.Left = -32768", "Edit1", "Left", PropertyValue{std::int16_t{-32768}}},
    {"Edit1.Width = 32767", "Edit1", "Width", PropertyValue{std::int16_t{32767}}},
    {"Edit1.Width = 0", "Edit1", "Width", PropertyValue{std::int16_t{0}}},
    {"Form1.Font.Height = 11", "Form1", "Font.Height", PropertyValue{std::int16_t{11}}},
    {R"(Edit1.Text = "")", "Edit1", "Text", PropertyValue{""}},
    {R"(Edit1.Text = "a\"b\\c\nd\re\tf\x41\xfF\x7e")", "Edit1", "Text", PropertyValue{"a\"b\\c\nd\re\tf\x41\xFF~"}},
    {R"(Edit1.Text = "# not a comment")", "Edit1", "Text", PropertyValue{"# not a comment"}},
    {R"(Edit1.Text = "a = {b, c}")", "Edit1", "Text", PropertyValue{"a = {b, c}"}},
    {"Edit1.Text = \"\xC2\xE2\xE5\xE4\xE8\xF2\xE5 \xFF\x80\x98\"", "Edit1", "Text",
     PropertyValue{"\xC2\xE2\xE5\xE4\xE8\xF2\xE5 \xFF\x80\x98"}},
    {"Edit1.Text = \"tab\there\"", "Edit1", "Text", PropertyValue{"tab\there"}},
    {"Form1.BorderIcons = {biSystemMenu}", "Form1", "BorderIcons",
     PropertyValue{IdentifierSet{Identifier{"biSystemMenu"}}}},
    {"Form1.BorderIcons = {  biSystemMenu\t}", "Form1", "BorderIcons",
     PropertyValue{IdentifierSet{Identifier{"biSystemMenu"}}}},
    {"Form1.BorderIcons = {}", "Form1", "BorderIcons", PropertyValue{IdentifierSet{}}},
    {"Form1.Font.Style = { }", "Form1", "Font.Style", PropertyValue{IdentifierSet{}}},
    {"Form1.Position = poDesigned", "Form1", "Position", PropertyValue{Identifier{"poDesigned"}}},
    {"Form1.ActiveControl = Button1", "Form1", "ActiveControl", PropertyValue{Identifier{"Button1"}}},
    {"Button1.OnClick=Button1Click", "Button1", "OnClick", PropertyValue{Identifier{"Button1Click"}}},
    {"Edit1.Text = \"" + std::string(forms::MaxLineLength - 15, 'a') + "\"", "Edit1", "Text",
     PropertyValue{std::string(forms::MaxLineLength - 15, 'a')}},
};

}  // namespace

TEST(AcceptedDescription, ReadsEverySpellingOfAValue) {
    for (const Spelling& spelling : spellings) {
        SCOPED_TRACE(spelling.line.substr(0, 80));
        const ReadResult result = ReadFormDescription(smallFormDeclarations + spelling.line, SmallForm());
        const auto* description = std::get_if<FormDescription>(&result);
        ASSERT_NE(description, nullptr) << forms::Describe(std::get<DescriptionError>(result));
        const ComponentDescription& component = Named(*description, spelling.component);
        ASSERT_EQ(component.properties.size(), 1U);
        EXPECT_EQ(component.properties[0].name, spelling.property);
        EXPECT_EQ(component.properties[0].value, spelling.value);
        EXPECT_EQ(component.properties[0].line, 6);
    }
}

TEST(AcceptedDescription, CountsCommentAndBlankLinesAndTakesBothLineEnds) {
    const std::string source =
        "# the form\r\n"
        "   # indented comment\n"
        " \t\r\n"
        "\n"
        "Form1 is TForm1\r\n"
        "Edit1 is TEdit\n"
        "Edit1.Top = 3\r\n"
        "Edit1.Left = 2\n"
        "Button1 is TButton\r\n"
        "Label1 is TLabel\r\n"
        "XPManifest1 is TXPManifest";
    const ReadResult result = ReadFormDescription(source, SmallForm());
    ASSERT_TRUE(std::holds_alternative<FormDescription>(result))
        << forms::Describe(std::get<DescriptionError>(result));
    const auto& description = std::get<FormDescription>(result);
    EXPECT_EQ(description.form.line, 5);
    ASSERT_EQ(description.components.size(), 4U);
    const ComponentDescription& edit = description.components[0];
    EXPECT_EQ(edit.line, 6);
    ASSERT_EQ(edit.properties.size(), 2U);
    EXPECT_EQ(edit.properties[0], (forms::Property{"Top", PropertyValue{std::int16_t{3}}, 7}));
    EXPECT_EQ(edit.properties[1], (forms::Property{"Left", PropertyValue{std::int16_t{2}}, 8}));
    EXPECT_EQ(description.components[3].name, "XPManifest1");
    EXPECT_EQ(description.components[3].line, 11);
}

TEST(AcceptedDescription, DescribesAnErrorWithItsLine) {
    EXPECT_EQ(forms::Describe(DescriptionError{12, "unknown class 'TMemo' of Memo1"}),
              "line 12: unknown class 'TMemo' of Memo1");
    EXPECT_EQ(forms::Describe(DescriptionError{0, "the description declares no form"}),
              "the description declares no form");
}

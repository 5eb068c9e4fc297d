#include "test_forms.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

using forms::ButtonModel;
using forms::DescriptionError;
using forms::EditModel;
using forms::FormDescription;
using forms::ReadFormDescription;
using forms::ReadResult;
using forms::testing::SmallForm;
using forms::testing::smallFormDeclarations;

// SmallForm's components in the order smallFormDeclarations declares them.
EditModel& Edit1(FormDescription& description) {
    return std::get<EditModel>(description.components.at(0));
}

ButtonModel& Button1(FormDescription& description) {
    return std::get<ButtonModel>(description.components.at(1));
}

FormDescription Read(const std::string& source) {
    ReadResult result = ReadFormDescription(source, SmallForm());
    if (const auto* error = std::get_if<DescriptionError>(&result)) {
        ADD_FAILURE() << forms::Describe(*error);
        return {};
    }
    return std::get<FormDescription>(std::move(result));
}

// A line added after the declarations, and what it changes in the
// description they alone give; nothing, for a property whose only allowed
// value is what the window always is.
struct Spelling {
    std::string line;
    std::function<void(FormDescription&)> change;
};

const std::string longText(forms::MaxLineLength - 15, 'a');

const std::vector<Spelling> spellings = {
    {"Edit1.Left=8", [](FormDescription& d) { Edit1(d).left = 8; }},
    {"\t Edit1.Left \t= \t8\t ", [](FormDescription& d) { Edit1(d).left = 8; }},
    {"Edit1.Left = +8", [](FormDescription& d) { Edit1(d).left = 8; }},
    {"Edit1.Left = -0", [](FormDescription& d) { Edit1(d).left = 0; }},
    {"Edit1.Left = 0007", [](FormDescription& d) { Edit1(d).left = 7; }},
    {"Edit1.Left = -32768", [](FormDescription& d) { Edit1(d).left = -32768; }},
    {"Edit1.Top = 3", [](FormDescription& d) { Edit1(d).top = 3; }},
    {"Edit1.Width = 32767", [](FormDescription& d) { Edit1(d).width = 32767; }},
    {"Edit1.Height = 21", [](FormDescription& d) { Edit1(d).height = 21; }},
    {"Edit1.Width = 0", [](FormDescription& d) { Edit1(d).width = 0; }},
    {"Edit1.TabOrder = 0", [](FormDescription& d) { Edit1(d).tabOrder = 0; }},
    {"Button1.TabOrder = 32767", [](FormDescription& d) { Button1(d).tabOrder = 32767; }},
    {"Form1.Left = -5", [](FormDescription& d) { d.form.left = -5; }},
    {"Form1.Top = 426", [](FormDescription& d) { d.form.top = 426; }},
    {"Form1.ClientWidth = 223", [](FormDescription& d) { d.form.clientWidth = 223; }},
    {"Form1.ClientHeight = 198", [](FormDescription& d) { d.form.clientHeight = 198; }},
    {"Form1.Font.Height = 11", [](FormDescription& d) { d.form.fontHeight = 11; }},
    {"Form1.PixelsPerInch = 120", [](FormDescription& d) { d.form.pixelsPerInch = 120; }},
    {"Form1.TextHeight = 16", [](FormDescription& d) { d.form.textHeight = 16; }},
    {R"(Form1.Caption = "Velbrin")", [](FormDescription& d) { d.form.caption = "Velbrin"; }},
    {R"(Form1.Font.Name = "Tahoma")", [](FormDescription& d) { d.form.fontName = "Tahoma"; }},
    {R"(Edit1.Text = "")", [](FormDescription& d) { Edit1(d).text = ""; }},
    {R"(Edit1.Text = "a\"b\\c\nd\re\tf\x41\xfF\x7e")",
     [](FormDescription& d) { Edit1(d).text = "a\"b\\c\nd\re\tf\x41\xFF~"; }},
    {R"(Edit1.Text = "# not a comment")", [](FormDescription& d) { Edit1(d).text = "# not a comment"; }},
    {R"(Edit1.Text = "a = {b, c}")", [](FormDescription& d) { Edit1(d).text = "a = {b, c}"; }},
    {"Edit1.Text = \"\xC2\xE2\xE5\xE4\xE8\xF2\xE5 \xFF\x80\x98\"",
     [](FormDescription& d) { Edit1(d).text = "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 \xFF\x80\x98"; }},
    {"Edit1.Text = \"tab\there\"", [](FormDescription& d) { Edit1(d).text = "tab\there"; }},
    {R"(Button1.Caption = "Go")", [](FormDescription& d) { Button1(d).caption = "Go"; }},
    {"Edit1.Text = \"" + longText + "\"", [](FormDescription& d) { Edit1(d).text = longText; }},
    {"Form1.ActiveControl = Button1", [](FormDescription& d) { d.form.activeControl = "Button1"; }},
    {"Button1.OnClick=Button1Click", [](FormDescription& d) { Button1(d).onClick = "Button1Click"; }},
    {"Form1.BorderIcons = {biSystemMenu}", [](FormDescription&) {}},
    {"Form1.BorderIcons = {  biSystemMenu\t}", [](FormDescription&) {}},
    {"Form1.BorderIcons = {}", [](FormDescription&) {}},
    {"Form1.Font.Style = { }", [](FormDescription&) {}},
    {"Form1.Position = poDesigned", [](FormDescription&) {}},
    {"Form1.BorderStyle = bsSingle", [](FormDescription&) {}},
    {"Form1.Color = clBtnFace", [](FormDescription&) {}},
    {"Form1.Font.Color = clWindowText", [](FormDescription&) {}},
    {"Form1.Font.Charset = DEFAULT_CHARSET", [](FormDescription&) {}},
};

}  // namespace

TEST(AcceptedDescription, ReadsEverySpellingOfAValueIntoItsFieldAlone) {
    const FormDescription declared = Read(smallFormDeclarations);
    for (const Spelling& spelling : spellings) {
        SCOPED_TRACE(spelling.line.substr(0, 80));
        FormDescription expected = declared;
        spelling.change(expected);
        EXPECT_EQ(Read(smallFormDeclarations + spelling.line), expected);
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
    FormDescription expected = Read(smallFormDeclarations);
    Edit1(expected).top = 3;
    Edit1(expected).left = 2;
    EXPECT_EQ(Read(source), expected);

    // Where each line was, as the faults that name two lines tell.
    struct Later {
        std::string line;
        std::string message;
    };
    const std::vector<Later> laterLines = {
        {"Edit1.Top = 4", "line 12: Edit1.Top is set twice (first on line 7)"},
        {"Edit1.Left = 4", "line 12: Edit1.Left is set twice (first on line 8)"},
        {"Edit1 is TEdit", "line 12: 'Edit1' is declared twice (first on line 6)"},
        {"XPManifest1 is TXPManifest", "line 12: 'XPManifest1' is declared twice (first on line 11)"},
        {"Form1 is TForm1", "line 12: 'Form1' is declared twice (first on line 5)"},
    };
    for (const Later& later : laterLines) {
        const ReadResult result = ReadFormDescription(source + "\r\n" + later.line, SmallForm());
        ASSERT_TRUE(std::holds_alternative<DescriptionError>(result)) << later.line;
        EXPECT_EQ(forms::Describe(std::get<DescriptionError>(result)), later.message);
    }
}

TEST(AcceptedDescription, DescribesAnErrorWithItsLine) {
    EXPECT_EQ(forms::Describe(DescriptionError{12, "unknown class 'TMemo' of Memo1"}),
              "line 12: unknown class 'TMemo' of Memo1");
    EXPECT_EQ(forms::Describe(DescriptionError{0, "the description declares no form"}),
              "the description declares no form");
}

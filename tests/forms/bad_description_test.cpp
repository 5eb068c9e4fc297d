#include "test_forms.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using forms::DescriptionError;
using forms::ReadFormDescription;
using forms::ReadResult;
using forms::testing::SmallForm;
using namespace std::string_literals;

// Lines 1 to 5 declare every field of SmallForm, so a line added after them is line 6.
const std::string declared = forms::testing::smallFormDeclarations;

struct BadDescription {
    std::string source;
    int line;
    std::string fragment;  // of the message
};

const std::vector<BadDescription> syntaxFaults = {
    {"Form1 TForm1\n", 1, "expected '=' or 'is' after 'Form1'"},
    {"Form1 is\n", 1, "expected a class name after 'is', found the end of the line"},
    {"Form1 is TForm1 TForm2\n", 1, "unexpected 'T' after the class name"},
    {"Form1 is 1TForm\n", 1, "expected a class name after 'is', found '1'"},
    {"Form1 isTForm1\n", 1, "expected '=' or 'is' after 'Form1'"},
    {"1Form is TForm1\n", 1, "expected a component name at the start of the line, found '1'"},
    {"= 5\n", 1, "expected a component name at the start of the line, found '='"},
    {"\xD4orm1 is TForm1\n", 1, "found byte 0xD4"},
    {"\0Form1 is TForm1\n"s, 1, "found byte 0x00"},
    {declared + "Edit1.Left\r= 8\n", 6, "expected '=' or 'is' after 'Edit1.Left'"},
    {declared + "Edit1.Left 8\n", 6, "expected '=' or 'is' after 'Edit1.Left'"},
    {declared + "Edit1. Left = 8\n", 6, "expected a property name after '.', found byte 0x20"},
    {declared + "Edit1.Left. = 8\n", 6, "expected a property name after '.'"},
    {declared + "Edit1 = 8\n", 6, "expected Component.Property before '=', found only 'Edit1'"},
    {declared + "Edit1.Left is TEdit\n", 6, "a declaration names a component, not a property: 'Edit1.Left'"},
    {declared + "Edit1.Left =\n", 6, "a value is missing after '='"},
    {declared + "Edit1.Left = \t\n", 6, "a value is missing after '='"},
    {declared + "Edit1.Left = ;\n", 6, "expected a value after '=', found ';'"},
    {declared + "Edit1.Left = 8 9\n", 6, "unexpected '9' after the value"},
    {declared + "Edit1.Left = 8 # eight\n", 6, "unexpected '#' after the value"},
    {declared + "Edit1.Left = 8;\n", 6, "unexpected ';' after the value"},
    {declared + "Edit1.Left = 8\0\n"s, 6, "unexpected byte 0x00 after the value"},
    {declared + "Edit1.Left = 8\xA0\n", 6, "unexpected byte 0xA0 after the value"},
    {declared + "Edit1.Text = \"a\" \"b\"\n", 6, "unexpected '\"' after the value"},
};

const std::vector<BadDescription> numberFaults = {
    {declared + "Edit1.Left = 8px\n", 6, "'8px' is not a number"},
    {declared + "Edit1.Left = 0x10\n", 6, "'0x10' is not a number"},
    {declared + "Edit1.Left = -\n", 6, "'-' is not a number"},
    {declared + "Edit1.Left = +-8\n", 6, "'+' is not a number"},
    {declared + "Edit1.Left = --8\n", 6, "'-' is not a number"},
    {declared + "Edit1.Left = 1.5\n", 6, "unexpected '.' after the value"},
    {declared + "Edit1.Left = 1_000\n", 6, "'1_000' is not a number"},
    // Values are 16-bit, as every rule's range is: one past either end is
    // out of range, however many digits it has.
    {declared + "Edit1.Left = 32768\n", 6, "the number '32768' does not fit in 16 bits"},
    {declared + "Edit1.Top = -32769\n", 6, "the number '-32769' does not fit in 16 bits"},
    {declared + "Button1.Height = +65536\n", 6, "the number '+65536' does not fit in 16 bits"},
    {declared + "Label1.Left = 2147483647\n", 6, "the number '2147483647' does not fit in 16 bits"},
    {declared + "Edit1.Left = 2147483648\n", 6, "the number '2147483648' does not fit in 16 bits"},
    {declared + "Edit1.Left = -2147483649\n", 6, "the number '-2147483649' does not fit in 16 bits"},
    {declared + "Edit1.Left = +99999999999999999999999999\n", 6, "does not fit in 16 bits"},
    {declared + "Edit1.Left = " + std::string(3000, '9') + "\n", 6,
     "the number '" + std::string(40, '9') + "...' does not fit in 16 bits"},
};

const std::vector<BadDescription> textFaults = {
    {declared + "Edit1.Text = \"abc\n", 6, "the text is not closed"},
    {declared + "Edit1.Text = \"abc\\\"\n", 6, "the text is not closed"},
    {declared + "Edit1.Text = \"abc\\\n", 6, "the text is not closed"},
    {declared + "Edit1.Text = \"", 6, "the text is not closed"},
    {declared + "Edit1.Text = \"a\\qb\"\n", 6, "unknown escape '\\q' in a text"},
    {declared + "Edit1.Text = \"a\\'b\"\n", 6, "unknown escape '\\'' in a text"},
    {declared + "Edit1.Text = \"a\\\xC0\"\n", 6, "unknown escape '\\' before byte 0xC0 in a text"},
    {declared + "Edit1.Text = \"\\x4\"\n", 6, "the escape \\x needs two hex digits"},
    {declared + "Edit1.Text = \"\\xG0\"\n", 6, "the escape \\x needs two hex digits"},
    {declared + "Edit1.Text = \"\\x", 6, "the escape \\x needs two hex digits"},
    {declared + "Edit1.Text = \"a\\x00b\"\n", 6, "a text cannot hold a NUL byte"},
    {declared + "Edit1.Text = \"a\0b\"\n"s, 6, "a text cannot hold the raw control byte 0x00"},
    {declared + "Edit1.Text = \"a\rb\"\n", 6, "a text cannot hold the raw control byte 0x0D"},
    {declared + "Edit1.Text = \"a\x1B" "b\"\n", 6, "a text cannot hold the raw control byte 0x1B"},
};

const std::vector<BadDescription> setFaults = {
    {declared + "Form1.BorderIcons = {biSystemMenu\n", 6, "the set is not closed: a '}' is missing"},
    {declared + "Form1.BorderIcons = {\n", 6, "the set is not closed: a '}' is missing"},
    {declared + "Form1.BorderIcons = {biSystemMenu,\n", 6, "the set is not closed: a '}' is missing"},
    {declared + "Form1.BorderIcons = {biSystemMenu,}\n", 6, "expected a name in the set, found '}'"},
    {declared + "Form1.BorderIcons = {,}\n", 6, "expected a name in the set, found ','"},
    {declared + "Form1.BorderIcons = {1}\n", 6, "expected a name in the set, found '1'"},
    {declared + "Form1.BorderIcons = {\"biSystemMenu\"}\n", 6, "expected a name in the set, found '\"'"},
    {declared + "Form1.BorderIcons = {biSystemMenu biHelp}\n", 6, "expected ',' or '}' in the set, found 'b'"},
    {declared + "Form1.BorderIcons = {biSystemMenu} x\n", 6, "unexpected 'x' after the value"},
};

const std::vector<BadDescription> lineFaults = {
    {declared + "Edit1.Text = \"" + std::string(forms::MaxLineLength - 14, 'a') + "\"\n", 6,
     "the line is longer than 4096 bytes"},
    {declared + "# " + std::string(forms::MaxLineLength, '#') + "\n", 6, "the line is longer than 4096 bytes"},
    {std::string(1 << 20, ' ') + "\n" + declared, 1, "the line is longer than 4096 bytes"},
    {declared + "Edit1.Left = 8\r\r\n", 6, "unexpected byte 0x0D after the value"},
};

const std::vector<BadDescription> structureFaults = {
    {"", 0, "the description declares no form"},
    {"# nothing but a comment\n\n   \n", 0, "the description declares no form"},
    {"Edit1 is TEdit\n", 1, "the first declaration must be the form, of class TForm1, not 'TEdit'"},
    {"Form1 is TForm\n", 1, "the first declaration must be the form, of class TForm1, not 'TForm'"},
    {"Form1.Caption = \"x\"\nForm1 is TForm1\n", 1, "'Form1' is not declared before this line"},
    {"Form1 is TForm1\nEdit1.Left = 8\nEdit1 is TEdit\n", 2, "'Edit1' is not declared before this line"},
    {declared + "Edit2.Left = 8\n", 6, "'Edit2' is not declared before this line"},
    {declared + "edit1.Left = 8\n", 6, "'edit1' is not declared before this line"},
    {declared + "Edit1 is TEdit\n", 6, "'Edit1' is declared twice (first on line 2)"},
    {declared + "Form1 is TLabel\n", 6, "'Form1' is declared twice (first on line 1)"},
    {declared + "Edit1.Left = 1\nEdit1.Left = 1\n", 7, "Edit1.Left is set twice (first on line 6)"},
    {declared + "Form1.Font.Height = -11\nForm1.Font.Height = -12\n", 7,
     "Form1.Font.Height is set twice (first on line 6)"},
    {declared + "Memo1 is TMemo\n", 6, "unknown class 'TMemo' of Memo1"},
    {declared + "Form2 is TForm1\n", 6, "unknown class 'TForm1' of Form2"},
    {declared + "Edit2 is TEdit\n", 6, "TForm1 has no field 'Edit2'"},
    {"Form1 is TForm1\nEdit1 is TButton\n", 2, "Edit1 is a TEdit in TForm1, not a TButton"},
    {"Form1 is TForm1\nEdit1 is TEdit\nButton1 is TButton\n", 0,
     "the field Label1 (TLabel) of TForm1 is not declared"},
    {"Form1 is TForm1\n", 0, "the field Edit1 (TEdit) of TForm1 is not declared"},
    {"Form1 is TForm1\nForm1.Caption = \"Velb", 2, "the text is not closed"},
    // The first fault wins, even when a later line has another.
    {"Form1 is TForm1\nEdit1 is TEdit\nEdit1.Left = x1\nEdit1.Top = \"\n", 3, "Left of TEdit takes an integer"},
};

const std::vector<BadDescription> propertyFaults = {
    {declared + "Button1.Captoin = \"x\"\n", 6, "unknown property 'Captoin' of TButton"},
    {declared + "Form1.caption = \"x\"\n", 6, "unknown property 'caption' of TForm1"},
    {declared + "Form1.Width = 100\n", 6, "unknown property 'Width' of TForm1"},
    {declared + "Form1.Font.Size = 8\n", 6, "unknown property 'Font.Size' of TForm1"},
    {declared + "Edit1.Caption = \"x\"\n", 6, "unknown property 'Caption' of TEdit"},
    {declared + "Edit1.Font.Height = -11\n", 6, "unknown property 'Font.Height' of TEdit"},
    {declared + "Edit1.OnClick = Button1Click\n", 6, "unknown property 'OnClick' of TEdit"},
    {declared + "Label1.TabOrder = 5\n", 6, "unknown property 'TabOrder' of TLabel"},
    {declared + "Label1.Text = \"x\"\n", 6, "unknown property 'Text' of TLabel"},
    {declared + "XPManifest1.Left = 0\n", 6, "unknown property 'Left' of TXPManifest"},
    {declared + "Button1.Caption = 5\n", 6, "Caption of TButton takes a text, not an integer"},
    {declared + "Edit1.Left = \"8\"\n", 6, "Left of TEdit takes an integer, not a text"},
    {declared + "Edit1.TabOrder = first\n", 6, "TabOrder of TEdit takes an integer, not an identifier"},
    {declared + "Form1.Font.Name = Arial\n", 6, "Font.Name of TForm1 takes a text, not an identifier"},
    {declared + "Form1.BorderIcons = biSystemMenu\n", 6, "BorderIcons of TForm1 takes a set, not an identifier"},
    {declared + "Form1.BorderStyle = {bsSingle}\n", 6, "BorderStyle of TForm1 takes an identifier, not a set"},
    {declared + "Button1.OnClick = \"Button1Click\"\n", 6, "OnClick of TButton takes an identifier, not a text"},
    {declared + "Form1.ActiveControl = \"Edit1\"\n", 6, "ActiveControl of TForm1 takes an identifier, not a text"},
    // True and False are booleans, never identifiers.
    {declared + "Edit1.Left = True\n", 6, "Left of TEdit takes an integer, not a boolean"},
    {declared + "Form1.Position = False\n", 6, "Position of TForm1 takes an identifier, not a boolean"},
    {declared + "Form1.Position = Truer\n", 6, "Position of TForm1 cannot be 'Truer'; it takes only poDesigned"},
};

const std::vector<BadDescription> valueFaults = {
    {declared + "Edit1.Width = -1\n", 6, "Width of TEdit must be from 0 to 32767, not -1"},
    {declared + "Button1.Height = -32768\n", 6, "Height of TButton must be from 0 to 32767, not -32768"},
    {declared + "Form1.ClientWidth = -1\n", 6, "ClientWidth of TForm1 must be from 0 to 32767"},
    {declared + "Form1.ClientHeight = -198\n", 6, "ClientHeight of TForm1 must be from 0 to 32767"},
    {declared + "Edit1.TabOrder = -1\n", 6, "TabOrder of TEdit must be from 0 to 32767, not -1"},
    {declared + "Form1.Font.Height = 0\n", 6, "Font.Height of TForm1 cannot be 0"},
    {declared + "Form1.PixelsPerInch = 0\n", 6, "PixelsPerInch of TForm1 must be from 1 to 32767, not 0"},
    {declared + "Form1.TextHeight = -13\n", 6, "TextHeight of TForm1 must be from 1 to 32767, not -13"},
    {declared + "Form1.Position = poScreenCenter\n", 6,
     "Position of TForm1 cannot be 'poScreenCenter'; it takes only poDesigned"},
    {declared + "Form1.BorderStyle = bsSizeable\n", 6, "BorderStyle of TForm1 cannot be 'bsSizeable'"},
    {declared + "Form1.Color = clRed\n", 6, "Color of TForm1 cannot be 'clRed'; it takes only clBtnFace"},
    {declared + "Form1.Color = clbtnface\n", 6, "Color of TForm1 cannot be 'clbtnface'"},
    {declared + "Form1.Font.Color = clBtnFace\n", 6, "Font.Color of TForm1 cannot be 'clBtnFace'"},
    {declared + "Form1.Font.Charset = RUSSIAN_CHARSET\n", 6, "Font.Charset of TForm1 cannot be 'RUSSIAN_CHARSET'"},
    {declared + "Form1.BorderIcons = {biSystemMenu, biMinimize}\n", 6,
     "BorderIcons of TForm1 cannot hold 'biMinimize'; it takes only biSystemMenu"},
    {declared + "Form1.BorderIcons = {biSystemMenu,biSystemMenu}\n", 6,
     "BorderIcons of TForm1 lists 'biSystemMenu' twice"},
    {declared + "Form1.Font.Style = {fsBold}\n", 6, "Font.Style of TForm1 must be the empty set {}, not hold 'fsBold'"},
    {declared + "Button1.OnClick = Button2Click\n", 6,
     "OnClick of TButton names 'Button2Click', which is not a handler of TForm1"},
    {declared + "Button1.OnClick = button1click\n", 6, "names 'button1click', which is not a handler of TForm1"},
    {declared + "Edit1.TabOrder = 0\nButton1.TabOrder = 0\n", 7,
     "TabOrder of TButton has the same value as Edit1's (line 6)"},
    {declared + "Form1.ActiveControl = Label1\n", 6,
     "ActiveControl of TForm1 names 'Label1', which is not a declared TEdit or TButton"},
    {declared + "Form1.ActiveControl = XPManifest1\n", 6, "names 'XPManifest1', which is not a declared"},
    {declared + "Form1.ActiveControl = Form1\n", 6, "names 'Form1', which is not a declared"},
    {declared + "Form1.ActiveControl = Edit2\n", 6, "names 'Edit2', which is not a declared"},
};

void ExpectFaults(const std::vector<BadDescription>& cases) {
    for (const BadDescription& bad : cases) {
        SCOPED_TRACE(bad.source.substr(0, 120));
        const ReadResult result = ReadFormDescription(bad.source, SmallForm());
        const auto* error = std::get_if<DescriptionError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->line, bad.line) << error->message;
        EXPECT_NE(error->message.find(bad.fragment), std::string::npos)
            << "message: " << error->message << "\nexpected: " << bad.fragment;
    }
}

}  // namespace

TEST(BadDescription, ReportsSyntaxFaults) {
    ExpectFaults(syntaxFaults);
}

TEST(BadDescription, ReportsBadNumbers) {
    ExpectFaults(numberFaults);
}

TEST(BadDescription, ReportsBadTexts) {
    ExpectFaults(textFaults);
}

TEST(BadDescription, ReportsBadSets) {
    ExpectFaults(setFaults);
}

TEST(BadDescription, ReportsOverlongAndBrokenLines) {
    ExpectFaults(lineFaults);
}

TEST(BadDescription, ReportsFaultsInTheStructure) {
    ExpectFaults(structureFaults);
}

TEST(BadDescription, ReportsPropertiesTheClassDoesNotHaveOrOfTheWrongKind) {
    ExpectFaults(propertyFaults);
}

TEST(BadDescription, ReportsValuesNotAllowed) {
    ExpectFaults(valueFaults);
}

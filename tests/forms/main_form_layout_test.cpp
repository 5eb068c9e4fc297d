#include "oracle/main_form.hpp"
#include "test_forms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using forms::ButtonModel;
using forms::ComponentModel;
using forms::ControlModel;
using forms::EditModel;
using forms::FormDescription;
using forms::LabelModel;
using forms::ReadFormDescription;
using forms::ReadResult;
using forms::testing::MainForm;
using forms::testing::MainFormLayout;

const FormDescription& MainDescription() {
    static const ReadResult result = ReadFormDescription(MainFormLayout(), MainForm());
    if (const auto* error = std::get_if<forms::DescriptionError>(&result)) {
        throw std::runtime_error("Unit1.layout does not read: " + forms::Describe(*error));
    }
    return std::get<FormDescription>(result);
}

// NAME is a view, so that no caller makes a string to pass it: a reference
// returned from a call given a temporary reads to GCC 14 as one into it.
const ComponentModel& Component(std::string_view name) {
    const std::vector<ComponentModel>& components = MainDescription().components;
    const auto found = std::ranges::find(components, name, forms::NameOf);
    if (found == components.end()) {
        throw std::runtime_error("no component " + std::string(name));
    }
    return *found;
}

std::optional<int> TabOrder(const oracle::Control& control) {
    return control.tabOrder == oracle::NoTabStop ? std::nullopt : std::optional<int>(control.tabOrder);
}

// The model the oracle gives the control: its place, its text, its tab order
// and its handler.
ComponentModel Expected(const oracle::Control& control) {
    const ControlModel bounds{std::string(control.name), control.left, control.top, control.width, control.height};
    const std::string text(control.text.utf8);
    if (control.className == EditModel::className) {
        return EditModel{bounds, text, TabOrder(control)};
    }
    if (control.className == ButtonModel::className) {
        return ButtonModel{bounds, text, TabOrder(control), std::string(control.onClick)};
    }
    return LabelModel{bounds, text};
}

}  // namespace

TEST(MainFormLayout, ReadsWithoutFaults) {
    const ReadResult result = ReadFormDescription(MainFormLayout(), MainForm());
    if (const auto* error = std::get_if<forms::DescriptionError>(&result)) {
        ADD_FAILURE() << forms::Describe(*error);
    }
}

TEST(MainFormLayout, DeclaresTheFormAndEveryFieldInOrder) {
    const FormDescription& description = MainDescription();
    EXPECT_EQ(description.form.name, "Form1");
    ASSERT_EQ(description.components.size(), MainForm().fields.size());
    for (std::size_t i = 0; i < description.components.size(); ++i) {
        EXPECT_EQ(forms::NameOf(description.components[i]), MainForm().fields[i].name);
        EXPECT_EQ(forms::testing::ClassNameOf(description.components[i]), MainForm().fields[i].className);
    }
}

TEST(MainFormLayout, SetsTheWindowProperties) {
    const oracle::Window& window = oracle::Form1;
    const forms::FormModel& form = MainDescription().form;
    EXPECT_EQ(form.caption, window.caption.utf8);
    EXPECT_EQ(form.left, window.left);
    EXPECT_EQ(form.top, window.top);
    EXPECT_EQ(form.clientWidth, window.clientWidth);
    EXPECT_EQ(form.clientHeight, window.clientHeight);
    EXPECT_EQ(form.fontName, window.fontName.utf8);
    EXPECT_EQ(form.fontHeight, window.fontHeight);
    EXPECT_EQ(form.pixelsPerInch, window.pixelsPerInch);
    EXPECT_EQ(form.textHeight, window.textHeight);
    EXPECT_EQ(form.activeControl, window.activeControl);
}

// What every window of the form already is is kept in no field, but the
// stored description says it all the same, and the reader takes it only so.
TEST(MainFormLayout, StatesWhatTheWindowAlwaysIs) {
    const oracle::Window& window = oracle::Form1;
    const std::string stated[] = {
        "Form1.Position = " + std::string(window.position),
        "Form1.BorderStyle = " + std::string(window.borderStyle),
        "Form1.BorderIcons = {" + std::string(window.borderIcon) + "}",
        "Form1.Color = " + std::string(window.color),
        "Form1.Font.Color = " + std::string(window.fontColor),
        "Form1.Font.Charset = " + std::string(window.fontCharset),
        "Form1.Font.Style = {}",
    };
    const std::string layout = MainFormLayout();
    for (const std::string& line : stated) {
        EXPECT_NE(layout.find("\n" + line + "\n"), std::string::npos) << line;
    }
}

TEST(MainFormLayout, PlacesEveryControlWithItsTextTabOrderAndHandler) {
    for (const oracle::Control& control : oracle::Controls) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_EQ(Component(control.name), Expected(control));
    }
    // Every component but the manifest is a control the oracle places.
    EXPECT_EQ(MainDescription().components.size(), oracle::Controls.size() + 1);
    EXPECT_TRUE(std::holds_alternative<forms::XPManifestModel>(Component("XPManifest1")));
}

TEST(MainFormLayout, ReadsTheSameWithWindowsLineEnds) {
    std::string crlf;
    for (const char c : MainFormLayout()) {
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    }
    const ReadResult result = ReadFormDescription(crlf, MainForm());
    ASSERT_TRUE(std::holds_alternative<FormDescription>(result));
    EXPECT_EQ(std::get<FormDescription>(result), MainDescription());
}

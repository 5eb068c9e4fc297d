#include "oracle/main_form.hpp"
#include "test_forms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using forms::ComponentDescription;
using forms::FormDescription;
using forms::Identifier;
using forms::IdentifierSet;
using forms::Property;
using forms::PropertyValue;
using forms::ReadFormDescription;
using forms::ReadResult;
using forms::testing::MainForm;
using forms::testing::MainFormLayout;

// The oracle writes its numbers as int; a property holds 16 bits.
PropertyValue Integer(int value) {
    EXPECT_TRUE(std::in_range<std::int16_t>(value)) << value;
    return PropertyValue{static_cast<std::int16_t>(value)};
}

PropertyValue Name(std::string_view name) {
    return PropertyValue{Identifier{std::string(name)}};
}

PropertyValue Text(const oracle::Text& text) {
    return PropertyValue{std::string(text.utf8)};
}

const FormDescription& MainDescription() {
    static const ReadResult result = ReadFormDescription(MainFormLayout(), MainForm());
    if (const auto* error = std::get_if<forms::DescriptionError>(&result)) {
        throw std::runtime_error("Unit1.layout does not read: " + forms::Describe(*error));
    }
    return std::get<FormDescription>(result);
}

// NAME is a view, so that no caller makes a string to pass it: a reference
// returned from a call given a temporary reads to GCC 14 as one into it.
const ComponentDescription& Component(std::string_view name) {
    const std::vector<ComponentDescription>& components = MainDescription().components;
    const auto found = std::ranges::find(components, name, &ComponentDescription::name);
    if (found == components.end()) {
        throw std::runtime_error("no component " + std::string(name));
    }
    return *found;
}

void ExpectProperty(const ComponentDescription& component, const char* name, const PropertyValue& expected) {
    const Property* property = component.find(name);
    ASSERT_NE(property, nullptr) << component.name << "." << name;
    EXPECT_EQ(property->value, expected) << component.name << "." << name;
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
    EXPECT_EQ(description.form.className, "TForm1");
    ASSERT_EQ(description.components.size(), MainForm().fields.size());
    for (std::size_t i = 0; i < description.components.size(); ++i) {
        EXPECT_EQ(description.components[i].name, MainForm().fields[i].name);
        EXPECT_EQ(description.components[i].className, MainForm().fields[i].className);
    }
}

TEST(MainFormLayout, SetsTheWindowProperties) {
    struct Expected {
        const char* name;
        PropertyValue value;
    };
    const oracle::Window& window = oracle::Form1;
    const std::vector<Expected> expected = {
        {"Caption", Text(window.caption)},
        {"Left", Integer(window.left)},
        {"Top", Integer(window.top)},
        {"ClientWidth", Integer(window.clientWidth)},
        {"ClientHeight", Integer(window.clientHeight)},
        {"Position", Name(window.position)},
        {"BorderStyle", Name(window.borderStyle)},
        {"BorderIcons", PropertyValue{IdentifierSet{Identifier{std::string(window.borderIcon)}}}},
        {"Color", Name(window.color)},
        {"Font.Name", Text(window.fontName)},
        {"Font.Height", Integer(window.fontHeight)},
        {"Font.Color", Name(window.fontColor)},
        {"Font.Charset", Name(window.fontCharset)},
        {"Font.Style", PropertyValue{IdentifierSet{}}},
        {"PixelsPerInch", Integer(window.pixelsPerInch)},
        {"TextHeight", Integer(window.textHeight)},
        {"ActiveControl", Name(window.activeControl)},
    };
    const ComponentDescription& form = MainDescription().form;
    for (const auto& property : expected) {
        ExpectProperty(form, property.name, property.value);
    }
    EXPECT_EQ(form.properties.size(), expected.size());
}

TEST(MainFormLayout, PlacesEveryControlWithItsTextTabOrderAndHandler) {
    for (const oracle::Control& control : oracle::Controls) {
        SCOPED_TRACE(std::string(control.name));
        const ComponentDescription& component = Component(control.name);
        EXPECT_EQ(component.className, control.className);
        ExpectProperty(component, "Left", Integer(control.left));
        ExpectProperty(component, "Top", Integer(control.top));
        ExpectProperty(component, "Width", Integer(control.width));
        ExpectProperty(component, "Height", Integer(control.height));
        ExpectProperty(component, std::string(control.textProperty).c_str(), Text(control.text));
        std::size_t count = 5;
        if (control.tabOrder != oracle::NoTabStop) {
            ExpectProperty(component, "TabOrder", Integer(control.tabOrder));
            ++count;
        }
        if (!control.onClick.empty()) {
            ExpectProperty(component, "OnClick", Name(control.onClick));
            ++count;
        }
        EXPECT_EQ(component.properties.size(), count);
    }
    // Every component but the manifest is a control the oracle places.
    EXPECT_EQ(MainDescription().components.size(), oracle::Controls.size() + 1);
    EXPECT_TRUE(Component("XPManifest1").properties.empty());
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

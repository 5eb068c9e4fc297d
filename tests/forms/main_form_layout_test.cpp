#include "test_forms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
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

PropertyValue Integer(std::int64_t value) {
    return PropertyValue{value};
}

PropertyValue Name(const char* name) {
    return PropertyValue{Identifier{name}};
}

const FormDescription& MainDescription() {
    static const ReadResult result = ReadFormDescription(MainFormLayout(), MainForm());
    if (const auto* error = std::get_if<forms::DescriptionError>(&result)) {
        throw std::runtime_error("Unit1.layout does not read: " + forms::Describe(*error));
    }
    return std::get<FormDescription>(result);
}

const ComponentDescription& Component(const std::string& name) {
    const std::vector<ComponentDescription>& components = MainDescription().components;
    const auto found = std::ranges::find(components, name, &ComponentDescription::name);
    if (found == components.end()) {
        throw std::runtime_error("no component " + name);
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
    const std::vector<Expected> expected = {
        {"Caption", PropertyValue{"Velbrin v2.1"}},
        {"Left", Integer(272)},
        {"Top", Integer(426)},
        {"ClientWidth", Integer(223)},
        {"ClientHeight", Integer(198)},
        {"Position", Name("poDesigned")},
        {"BorderStyle", Name("bsSingle")},
        {"BorderIcons", PropertyValue{IdentifierSet{Identifier{"biSystemMenu"}}}},
        {"Color", Name("clBtnFace")},
        {"Font.Name", PropertyValue{"MS Sans Serif"}},
        {"Font.Height", Integer(-11)},
        {"Font.Color", Name("clWindowText")},
        {"Font.Charset", Name("DEFAULT_CHARSET")},
        {"Font.Style", PropertyValue{IdentifierSet{}}},
        {"PixelsPerInch", Integer(96)},
        {"TextHeight", Integer(13)},
        {"ActiveControl", Name("Edit1")},
    };
    const ComponentDescription& form = MainDescription().form;
    for (const auto& property : expected) {
        ExpectProperty(form, property.name, property.value);
    }
    EXPECT_EQ(form.properties.size(), expected.size());
}

TEST(MainFormLayout, PlacesEveryControlWithItsTextTabOrderAndHandler) {
    struct Control {
        const char* name;
        int left, top, width, height;
        const char* textProperty;
        const char* text;
        std::optional<int> tabOrder;
        const char* handler;
    };
    const std::vector<Control> controls = {
        {"Edit1", 8, 8, 129, 21, "Text", "Введите уровень камня", 0, nullptr},
        {"Button1", 144, 8, 65, 41, "Caption", "Посчитать", 1, "Button1Click"},
        {"Button2", 8, 32, 129, 17, "Caption", "Очистить", 2, "Button2Click"},
        {"Label4", 0, 64, 160, 13, "Caption", "Необходимо для изготовления:", std::nullopt, nullptr},
        {"Button3", 8, 80, 65, 17, "Caption", "Показать ", 3, "Button3Click"},
        {"Button4", 72, 80, 65, 17, "Caption", "Скрыть", 4, "Button4Click"},
        {"Label2", 8, 96, 129, 57, "Caption", "", std::nullopt, nullptr},
        {"Label1", 152, 96, 65, 57, "Caption", "", std::nullopt, nullptr},
        {"Label5", 0, 184, 38, 13, "Caption", "Mirvot ®", std::nullopt, nullptr},
        {"Label3", 136, 184, 91, 13, "Caption", "ICQ#: 00000000  ", std::nullopt, nullptr},
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control.name);
        const ComponentDescription& component = Component(control.name);
        ExpectProperty(component, "Left", Integer(control.left));
        ExpectProperty(component, "Top", Integer(control.top));
        ExpectProperty(component, "Width", Integer(control.width));
        ExpectProperty(component, "Height", Integer(control.height));
        ExpectProperty(component, control.textProperty, PropertyValue{control.text});
        std::size_t count = 5;
        if (control.tabOrder) {
            ExpectProperty(component, "TabOrder", Integer(*control.tabOrder));
            ++count;
        }
        if (control.handler != nullptr) {
            ExpectProperty(component, "OnClick", Name(control.handler));
            ++count;
        }
        EXPECT_EQ(component.properties.size(), count);
    }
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

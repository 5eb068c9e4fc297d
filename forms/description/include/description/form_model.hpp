#pragma once

// One struct for the form and for each component class, every field at the class's default until the
// description sets it. A property that may only state what every window of the class already is, is
// checked in ReadFrom and kept nowhere. Texts are the stored Windows-1251 bytes, escapes resolved.

#include "description/property_reader.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace forms {

struct FormModel {
    std::string name;  // "Form1"
    int left = 0;
    int top = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    std::string caption;
    std::string fontName = "MS Sans Serif";
    int fontHeight = -11;
    // The resolution the form was designed at, and its font's text height there.
    int pixelsPerInch = 96;
    int textHeight = 13;
    std::string activeControl;  // a focusable control's name, or empty

    void ReadFrom(PropertyReader& properties) {
        properties.Position("Left", left);
        properties.Position("Top", top);
        properties.Size("ClientWidth", clientWidth);
        properties.Size("ClientHeight", clientHeight);
        properties.Text("Caption", caption);
        properties.OneOf("Position", {"poDesigned"});
        properties.OneOf("BorderStyle", {"bsSingle"});
        // The empty set reads too; the window keeps its system menu either way.
        properties.SetOf("BorderIcons", {"biSystemMenu"});
        properties.OneOf("Color", {"clBtnFace"});
        properties.Text("Font.Name", fontName);
        properties.NonZero("Font.Height", fontHeight);
        properties.OneOf("Font.Color", {"clWindowText"});
        properties.OneOf("Font.Charset", {"DEFAULT_CHARSET"});
        properties.SetOf("Font.Style", {});
        properties.Positive("PixelsPerInch", pixelsPerInch);
        properties.Positive("TextHeight", textHeight);
        properties.ControlName("ActiveControl", activeControl);
    }
    friend bool operator==(const FormModel&, const FormModel&) = default;
};

// What every control has: its place and size on the form, in design pixels.
struct ControlModel {
    std::string name;  // "Edit1"
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    void ReadBounds(PropertyReader& properties) {
        properties.Position("Left", left);
        properties.Position("Top", top);
        properties.Size("Width", width);
        properties.Size("Height", height);
    }
    friend bool operator==(const ControlModel&, const ControlModel&) = default;
};

struct EditModel : ControlModel {
    static constexpr std::string_view className = "TEdit";
    std::string text;
    std::optional<int> tabOrder;

    void ReadFrom(PropertyReader& properties) {
        ReadBounds(properties);
        properties.Text("Text", text);
        properties.TabOrder(tabOrder);
    }
    friend bool operator==(const EditModel&, const EditModel&) = default;
};

struct ButtonModel : ControlModel {
    static constexpr std::string_view className = "TButton";
    std::string caption;
    std::optional<int> tabOrder;
    std::string onClick;  // the handler's name, or empty

    void ReadFrom(PropertyReader& properties) {
        ReadBounds(properties);
        properties.Text("Caption", caption);
        properties.TabOrder(tabOrder);
        properties.Handler("OnClick", onClick);
    }
    friend bool operator==(const ButtonModel&, const ButtonModel&) = default;
};

struct LabelModel : ControlModel {
    static constexpr std::string_view className = "TLabel";
    std::string caption;

    void ReadFrom(PropertyReader& properties) {
        ReadBounds(properties);
        properties.Text("Caption", caption);
    }
    friend bool operator==(const LabelModel&, const LabelModel&) = default;
};

struct XPManifestModel {
    static constexpr std::string_view className = "TXPManifest";
    std::string name;

    void ReadFrom(PropertyReader& /*properties*/) {}
    friend bool operator==(const XPManifestModel&, const XPManifestModel&) = default;
};

using ComponentModel = std::variant<EditModel, ButtonModel, LabelModel, XPManifestModel>;

[[nodiscard]] inline const std::string& NameOf(const ComponentModel& component) {
    return std::visit([](const auto& model) -> const std::string& { return model.name; }, component);
}

}  // namespace forms

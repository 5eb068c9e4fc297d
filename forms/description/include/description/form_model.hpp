#pragma once

// What a stored description says, read into plain structs: the form, and one
// struct for each component class the form layer builds. A field keeps the
// class's default until the description sets it; the entry beside it in
// Fields() is what the reader checks the property against. Texts are the
// description's bytes as stored (Windows-1251), escapes resolved.

#include "description/field_rules.hpp"

#include <array>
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

    static constexpr std::array positions{std::string_view{"poDesigned"}};
    static constexpr std::array borderStyles{std::string_view{"bsSingle"}};
    static constexpr std::array borderIcons{std::string_view{"biSystemMenu"}};
    static constexpr std::array formColors{std::string_view{"clBtnFace"}};
    static constexpr std::array fontColors{std::string_view{"clWindowText"}};
    static constexpr std::array fontCharsets{std::string_view{"DEFAULT_CHARSET"}};

    static constexpr auto Fields() {
        using F = FieldsOf<FormModel>;
        return std::array{
            F::Position("Left", &FormModel::left),
            F::Position("Top", &FormModel::top),
            F::Size("ClientWidth", &FormModel::clientWidth),
            F::Size("ClientHeight", &FormModel::clientHeight),
            F::Text("Caption", &FormModel::caption),
            F::OneOf("Position", positions),
            F::OneOf("BorderStyle", borderStyles),
            // The empty set reads too; the window keeps its system menu either way.
            F::SetOf("BorderIcons", borderIcons),
            F::OneOf("Color", formColors),
            F::Text("Font.Name", &FormModel::fontName),
            F::Integer("Font.Height", &FormModel::fontHeight, F::coordinateMinimum, true),
            F::OneOf("Font.Color", fontColors),
            F::OneOf("Font.Charset", fontCharsets),
            F::SetOf("Font.Style", {}),
            F::Integer("PixelsPerInch", &FormModel::pixelsPerInch, 1),
            F::Integer("TextHeight", &FormModel::textHeight, 1),
            F::Reference("ActiveControl", &FormModel::activeControl, ValueReference::focusControl),
        };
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
    friend bool operator==(const ControlModel&, const ControlModel&) = default;
};

template <class Model>
constexpr std::array<Field<Model>, 4> ControlBounds() {
    using F = FieldsOf<Model>;
    return {F::Position("Left", &Model::left), F::Position("Top", &Model::top),
            F::Size("Width", &Model::width), F::Size("Height", &Model::height)};
}

struct EditModel : ControlModel {
    static constexpr std::string_view className = "TEdit";
    static constexpr bool canHaveFocus = true;
    std::string text;
    std::optional<int> tabOrder;

    static constexpr auto Fields() {
        using F = FieldsOf<EditModel>;
        return JoinFields(ControlBounds<EditModel>(),
                          std::array{F::Text("Text", &EditModel::text), F::TabOrder(&EditModel::tabOrder)});
    }
    friend bool operator==(const EditModel&, const EditModel&) = default;
};

struct ButtonModel : ControlModel {
    static constexpr std::string_view className = "TButton";
    static constexpr bool canHaveFocus = true;
    std::string caption;
    std::optional<int> tabOrder;
    std::string onClick;  // the handler's name, or empty

    static constexpr auto Fields() {
        using F = FieldsOf<ButtonModel>;
        return JoinFields(ControlBounds<ButtonModel>(),
                          std::array{F::Text("Caption", &ButtonModel::caption), F::TabOrder(&ButtonModel::tabOrder),
                                     F::Reference("OnClick", &ButtonModel::onClick, ValueReference::handler)});
    }
    friend bool operator==(const ButtonModel&, const ButtonModel&) = default;
};

struct LabelModel : ControlModel {
    static constexpr std::string_view className = "TLabel";
    static constexpr bool canHaveFocus = false;
    std::string caption;

    static constexpr auto Fields() {
        return JoinFields(ControlBounds<LabelModel>(),
                          std::array{FieldsOf<LabelModel>::Text("Caption", &LabelModel::caption)});
    }
    friend bool operator==(const LabelModel&, const LabelModel&) = default;
};

struct XPManifestModel {
    static constexpr std::string_view className = "TXPManifest";
    static constexpr bool canHaveFocus = false;
    std::string name;

    static constexpr std::array<Field<XPManifestModel>, 0> Fields() { return {}; }
    friend bool operator==(const XPManifestModel&, const XPManifestModel&) = default;
};

// A component the form owns: one of the classes the form layer builds.
using ComponentModel = std::variant<EditModel, ButtonModel, LabelModel, XPManifestModel>;

[[nodiscard]] inline const std::string& NameOf(const ComponentModel& component) {
    return std::visit([](const auto& model) -> const std::string& { return model.name; }, component);
}

[[nodiscard]] inline std::string_view ClassNameOf(const ComponentModel& component) {
    return std::visit([](const auto& model) { return model.className; }, component);
}

}  // namespace forms

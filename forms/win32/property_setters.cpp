#include "property_setters.hpp"

#include "ansi_text.hpp"
#include "description/component_classes.hpp"
#include "description/property_values.hpp"
#include "xp_manifest.hpp"

#include <string>

namespace forms {
namespace {

// One copy of the text assignment for every text property, not one each.
void AssignText(std::string& field, const Property& value) {
    field = TextValue(value);
}

}  // namespace

constexpr std::array<Setter<TControl>, 4> PropertySetters::bounds{{
    {"Left", [](TControl& control, const Property& value) { control.left_ = IntegerValue(value); }},
    {"Top", [](TControl& control, const Property& value) { control.top_ = IntegerValue(value); }},
    {"Width", [](TControl& control, const Property& value) { control.width_ = IntegerValue(value); }},
    {"Height", [](TControl& control, const Property& value) { control.height_ = IntegerValue(value); }},
}};

constexpr std::array<Setter<TControl>, 1> PropertySetters::tabStop{{
    {"TabOrder", [](TControl& control, const Property& value) { control.tabOrder_ = IntegerValue(value); }},
}};

constexpr std::array<Setter<TEdit>, 1> PropertySetters::edit{{
    {"Text", [](TEdit& edit, const Property& value) { AssignText(edit.initialText_, value); }},
}};

constexpr std::array<Setter<TButton>, 1> PropertySetters::button{{
    {"Caption", [](TButton& button, const Property& value) { AssignText(button.caption_, value); }},
}};

constexpr std::array<Setter<TButton, TNotifyEvent>, 1> PropertySetters::buttonEvents{{
    {"OnClick", [](TButton& button, const TNotifyEvent& handler) { button.onClick_ = handler; }},
}};

constexpr std::array<Setter<TLabel>, 1> PropertySetters::label{{
    {"Caption", [](TLabel& label, const Property& value) { AssignText(label.caption_, value); }},
}};

constexpr std::array<Setter<TForm>, 10> PropertySetters::form{{
    {"Left", [](TForm& form, const Property& value) { form.left_ = IntegerValue(value); }},
    {"Top", [](TForm& form, const Property& value) { form.top_ = IntegerValue(value); }},
    {"ClientWidth", [](TForm& form, const Property& value) { form.clientWidth_ = IntegerValue(value); }},
    {"ClientHeight", [](TForm& form, const Property& value) { form.clientHeight_ = IntegerValue(value); }},
    {"Caption", [](TForm& form, const Property& value) { form.caption_ = WideFromAnsi(TextValue(value)); }},
    {"Font.Name", [](TForm& form, const Property& value) { AssignText(form.fontName_, value); }},
    {"Font.Height", [](TForm& form, const Property& value) { form.fontHeight_ = IntegerValue(value); }},
    {"PixelsPerInch",
     [](TForm& form, const Property& value) { form.design_.pixelsPerInch = IntegerValue(value); }},
    {"TextHeight", [](TForm& form, const Property& value) { form.design_.textHeight = IntegerValue(value); }},
    {"ActiveControl",
     [](TForm& form, const Property& value) { form.activeControlName_ = IdentifierName(value); }},
}};

static_assert(FormSetters::BindExactly(FormClass()), "TForm's setters and the form's rules differ");
static_assert(EditSetters::BindExactly(*FindComponentClass(TEdit::ClassName)),
              "TEdit's setters and its rules differ");
static_assert(ButtonSetters::BindExactly(*FindComponentClass(TButton::ClassName)),
              "TButton's setters and its rules differ");
static_assert(LabelSetters::BindExactly(*FindComponentClass(TLabel::ClassName)),
              "TLabel's setters and its rules differ");
static_assert(SetterTables<>::BindExactly(*FindComponentClass(TXPManifest::ClassName)),
              "TXPManifest stores no property, so its rules allow none");

}  // namespace forms

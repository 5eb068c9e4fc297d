#include "button.hpp"

#include "ansi_text.hpp"
#include "setter_tables.hpp"

namespace forms {

void TButton::Assign(const Property& property, const TNotifyEvent& handler) {
    using Setters = SetterTables<TButton::boundsSetters, TButton::tabOrderSetters, TButton::setters, TButton::eventSetters>;
    static_assert(Setters::BindExactly(*FindComponentClass(ClassName)), "TButton's setters and its rules differ");
    Setters::Set(*this, property, handler);
}

void TButton::Notify(WORD code) {
    if (code == BN_CLICKED && onClick_) {
        onClick_(this);
    }
}

ControlWindowStyle TButton::WindowStyle() const {
    return {L"Button", WS_TABSTOP | BS_PUSHBUTTON, 0};
}

std::wstring TButton::InitialWindowText() const {
    return WideFromAnsi(caption_);
}

}  // namespace forms

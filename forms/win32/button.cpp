#include "button.hpp"

#include "ansi_text.hpp"
#include "property_setters.hpp"

namespace forms {

void TButton::AssignProperty(const Property& property) {
    ButtonSetters::Set(*this, property.name, property);
}

void TButton::AssignEvent(std::string_view event, const TNotifyEvent& handler) {
    ButtonSetters::Set(*this, event, handler);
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

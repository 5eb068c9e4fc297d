#include "button.hpp"

#include "ansi_text.hpp"

namespace forms {

void TButton::AssignProperty(const Property& property) {
    if (property.name == "Caption") {
        caption_ = TextValue(property);
    } else {
        TControl::AssignProperty(property);
    }
}

void TButton::AssignEvent(std::string_view event, const TNotifyEvent& handler) {
    if (event == "OnClick") {
        onClick_ = handler;
    }
}

void TButton::Notify(WORD code) {
    if (code == BN_CLICKED && onClick_) {
        onClick_(this);
    }
}

void TButton::Click() {
    SendMessageW(Handle(), BM_CLICK, 0, 0);
}

ControlWindowStyle TButton::WindowStyle() const {
    return {L"Button", WS_TABSTOP | BS_PUSHBUTTON, 0};
}

std::wstring TButton::InitialWindowText() const {
    return WideFromAnsi(caption_);
}

}  // namespace forms

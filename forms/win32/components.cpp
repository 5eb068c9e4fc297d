#include "components.hpp"

#include "ansi_text.hpp"

#include <commctrl.h>

namespace forms {

TButton::TButton(const ButtonModel& model)
    : TControl(model, model.tabOrder, {L"Button", WS_TABSTOP | BS_PUSHBUTTON, 0}, WideFromAnsi(model.caption)) {}

void TButton::Notify(WORD code) {
    if (code == BN_CLICKED && OnClick) {
        OnClick(this);
    }
}

TEdit::TEdit(const EditModel& model)
    : TControl(model, model.tabOrder, {L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
               WideFromAnsi(model.text)) {}

std::string TEdit::Text() const {
    return AnsiFromWide(WindowText());
}

void TEdit::WindowCreated() {
    // 0 lifts the edit control's default limit of 30,000 characters.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
}

// The edit tells the form when it has taken the focus, after its own handling
// of it, so the whole text is selected however the focus came.
void TEdit::Notify(WORD code) {
    if (code == EN_SETFOCUS) {
        SendMessageW(Handle(), EM_SETSEL, 0, -1);
    }
}

TXPManifest::TXPManifest(const XPManifestModel& model) : TComponent(model.name) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

}  // namespace forms

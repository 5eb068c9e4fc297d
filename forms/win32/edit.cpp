#include "edit.hpp"

#include "ansi_text.hpp"

namespace forms {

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

}  // namespace forms

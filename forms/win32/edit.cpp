#include "edit.hpp"

#include "ansi_text.hpp"
#include "setter_tables.hpp"

namespace forms {

void TEdit::Assign(const Property& property, const TNotifyEvent& handler) {
    using Setters = SetterTables<TEdit::boundsSetters, TEdit::tabOrderSetters, TEdit::setters>;
    static_assert(Setters::BindExactly(*FindComponentClass(ClassName)), "TEdit's setters and its rules differ");
    Setters::Set(*this, property, handler);
}

std::string TEdit::Text() const {
    return AnsiFromWide(WindowText());
}

ControlWindowStyle TEdit::WindowStyle() const {
    return {L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
}

std::wstring TEdit::InitialWindowText() const {
    return WideFromAnsi(initialText_);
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

#include "edit.hpp"

#include "ansi_text.hpp"

#include <commctrl.h>

namespace forms {
namespace {

LRESULT CALLBACK selectAllOnFocus(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_SETFOCUS) {
        SendMessageW(window, EM_SETSEL, 0, -1);
    }
    return result;
}

}  // namespace

void TEdit::AssignProperty(const Property& property) {
    if (property.name == "Text") {
        initialText_ = TextValue(property);
    } else {
        TControl::AssignProperty(property);
    }
}

std::string TEdit::Text() const {
    return AnsiFromWide(WindowText());
}

void TEdit::SetText(std::string_view text) {
    SetWindowTextTo(WideFromAnsi(text));
}

ControlWindowStyle TEdit::WindowStyle() const {
    return {WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
}

std::wstring TEdit::InitialWindowText() const {
    return WideFromAnsi(initialText_);
}

void TEdit::WindowCreated() {
    // 0 lifts the edit control's default limit of 30,000 characters.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(Handle(), selectAllOnFocus, 0, 0);
}

}  // namespace forms

#include "label.hpp"

#include "ansi_text.hpp"
#include "setter_tables.hpp"

namespace forms {
namespace {

// The program's multi-line texts join their lines with LF CR, the order they
// have always had, and the caption keeps them so; the static control breaks
// lines only at CR LF, so the window is given each pair turned round.
std::wstring displayedText(std::string_view caption) {
    std::wstring text = WideFromAnsi(caption);
    for (std::size_t at = text.find(L"\n\r"); at != std::wstring::npos;
         at = text.find(L"\n\r", at + 2)) {
        text[at] = L'\r';
        text[at + 1] = L'\n';
    }
    return text;
}

constexpr UINT measureFlags = DT_CALCRECT | DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX;

}  // namespace

void TLabel::Assign(const Property& property, const TNotifyEvent& handler) {
    using Setters = SetterTables<TLabel::boundsSetters, TLabel::setters>;
    static_assert(Setters::BindExactly(*FindComponentClass(ClassName)), "TLabel's setters and its rules differ");
    Setters::Set(*this, property, handler);
}

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextTo(displayedText(caption_));
    FitToCaption();
}

ControlWindowStyle TLabel::WindowStyle() const {
    return {L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
}

std::wstring TLabel::InitialWindowText() const {
    return displayedText(caption_);
}

void TLabel::WindowCreated() {
    FitToCaption();
}

void TLabel::FitToCaption() const {
    HWND window = Handle();
    // An empty caption keeps the height of one line, as a blank would have.
    std::wstring text = displayedText(caption_);
    if (text.empty()) {
        text = L" ";
    }
    RECT bounds{};
    HDC dc = GetDC(window);
    const HGDIOBJ previousFont =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, measureFlags);
    SelectObject(dc, previousFont);
    ReleaseDC(window, dc);
    SetWindowPos(window, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window, nullptr, TRUE);
}

}  // namespace forms

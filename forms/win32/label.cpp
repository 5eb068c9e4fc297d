#include "components.hpp"

#include "ansi_text.hpp"

#include <algorithm>
#include <utility>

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

// Kept for the program's life: measuring in a memory DC needs nothing of the window system, where a
// screen DC cost about 65 us a caption under Wine. Not a function's static: its guard would bring the
// C++ library's thread-safe initialisation, and its semaphores, into the program.
HDC keptMeasuringDc = nullptr;

HDC measuringDc() {
    if (keptMeasuringDc == nullptr) {
        keptMeasuringDc = CreateCompatibleDC(nullptr);
    }
    return keptMeasuringDc;
}

SIZE textSize(std::wstring text, HFONT font) {
    // An empty caption keeps the height of one line, as a blank would have.
    if (text.empty()) {
        text = L" ";
    }
    RECT bounds{};
    HDC dc = measuringDc();
    const HGDIOBJ previousFont = SelectObject(dc, font);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, measureFlags);
    SelectObject(dc, previousFont);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

}  // namespace

TLabel::TLabel(const LabelModel& model)
    : TControl(model, std::nullopt, {L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0}, displayedText(model.caption)),
      caption_(model.caption) {}

// Sized before the text changes, so that the label is drawn once, whole.
void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    const std::wstring text = displayedText(caption_);
    HWND window = Handle();
    ResizeTo(textSize(text, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0))));
    SetWindowTextTo(text);
}

SIZE TLabel::ScaledWindowSize(const LayoutScale& /*scale*/, HFONT font) {
    size_ = textSize(displayedText(caption_), font);
    return size_;
}

// Nothing is drawn here: the text set next draws the whole label, and the form draws again only the
// strips right of and below the new size that the label no longer covers (with no WS_CLIPCHILDREN on the
// form, its own place would be drawn again too). Nor is the form made to erase now (SWP_DEFERERASE).
void TLabel::ResizeTo(SIZE size) {
    const SIZE old = std::exchange(size_, size);
    if (size.cx == old.cx && size.cy == old.cy) {
        return;
    }
    HWND window = Handle();
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_DEFERERASE);
    RECT uncovered[] = {{size.cx, 0, old.cx, old.cy}, {0, size.cy, std::min(size.cx, old.cx), old.cy}};
    HWND form = GetParent(window);
    MapWindowPoints(window, form, reinterpret_cast<POINT*>(uncovered), 4);
    for (const RECT& strip : uncovered) {
        if (strip.right > strip.left && strip.bottom > strip.top) {
            InvalidateRect(form, &strip, TRUE);
        }
    }
}

}  // namespace forms

#include "control.hpp"

#include <utility>

namespace forms {

TControl::TControl(const ControlModel& model, std::optional<int> tabOrder, ControlWindowStyle style,
                   std::wstring initialText)
    : TComponent(model.name),
      bounds_(model),
      tabOrder_(tabOrder),
      style_(style),
      initialText_(std::move(initialText)) {}

void TControl::CreateWindowIn(HWND parent, int id, const LayoutScale& scale, HFONT font) {
    const SIZE size = ScaledWindowSize(scale, font);
    handle_ = CreateWindowExW(style_.extendedStyle, style_.windowClass, initialText_.c_str(),
                              style_.style | WS_CHILD | WS_VISIBLE, scale(bounds_.left), scale(bounds_.top),
                              size.cx, size.cy, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    WindowCreated();
}

void TControl::LayOut(const LayoutScale& scale, HFONT font) {
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const SIZE size = ScaledWindowSize(scale, font);
    SetWindowPos(handle_, nullptr, scale(bounds_.left), scale(bounds_.top), size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle_, nullptr, TRUE);
}

SIZE TControl::ScaledWindowSize(const LayoutScale& scale, HFONT /*font*/) {
    return {scale(bounds_.width), scale(bounds_.height)};
}

void TControl::SetWindowTextTo(const std::wstring& text) const {
    SetWindowTextW(handle_, text.c_str());
}

std::wstring TControl::WindowText() const {
    const int length = GetWindowTextLengthW(handle_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(handle_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

}  // namespace forms

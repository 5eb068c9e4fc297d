#include "control.hpp"

namespace forms {

void TControl::CreateWindowIn(HWND parent, int id, const LayoutScale& scale, HFONT font) {
    const ControlWindowStyle style = WindowStyle();
    const std::wstring text = InitialWindowText();
    const SIZE size = InitialWindowSize(scale, font);
    handle_ = CreateWindowExW(style.extendedStyle, style.windowClass, text.c_str(),
                              style.style | WS_CHILD | WS_VISIBLE, scale(left_), scale(top_),
                              size.cx, size.cy, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    WindowCreated();
}

SIZE TControl::InitialWindowSize(const LayoutScale& scale, HFONT /*font*/) const {
    return {scale(width_), scale(height_)};
}

void TControl::SetWindowTextTo(std::wstring_view text) const {
    const std::wstring terminated(text);
    SetWindowTextW(handle_, terminated.c_str());
}

std::wstring TControl::WindowText() const {
    const int length = GetWindowTextLengthW(handle_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(handle_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

}  // namespace forms

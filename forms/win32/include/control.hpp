#pragma once

// A component with a native child window on the form.

#include "component.hpp"
#include "description/form_model.hpp"
#include "rules/scaling.hpp"

#include <windows.h>

#include <optional>
#include <string>

namespace forms {

struct ControlWindowStyle {
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle;
};

class TControl : public TComponent {
public:
    // The window's class and style, and the text it starts with.
    TControl(const ControlModel& model, std::optional<int> tabOrder, ControlWindowStyle style,
             std::wstring initialText);

    // Creates the native window inside the form at the described place and
    // size, scaled, in the font given.
    void CreateWindowIn(HWND parent, int id, const LayoutScale& scale, HFONT font);
    // Gives the native window the font, and its place and size, anew: for
    // another resolution. It is drawn anew.
    void LayOut(const LayoutScale& scale, HFONT font);

    [[nodiscard]] HWND Handle() const { return handle_; }
    [[nodiscard]] std::optional<int> TabOrder() const { return tabOrder_; }

    // A notification (WM_COMMAND) from the native window.
    virtual void Notify(WORD /*code*/) {}

protected:
    // The size of the native window in screen pixels: the described one, scaled.
    [[nodiscard]] virtual SIZE ScaledWindowSize(const LayoutScale& scale, HFONT font) const;
    virtual void WindowCreated() {}

    void SetWindowTextTo(const std::wstring& text) const;
    [[nodiscard]] std::wstring WindowText() const;

private:
    HWND handle_ = nullptr;
    ControlModel bounds_;  // the described place and size
    std::optional<int> tabOrder_;
    ControlWindowStyle style_;
    std::wstring initialText_;
};

}  // namespace forms

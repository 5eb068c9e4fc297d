#pragma once

// A component with a native child window on the form.

#include "component.hpp"
#include "property_binding.hpp"
#include "rules/scaling.hpp"

#include <windows.h>

#include <array>
#include <optional>

namespace forms {

struct ControlWindowStyle {
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle;
};

class TControl : public TComponent {
public:
    using TComponent::TComponent;

    // Creates the native window inside the form, with no place or size yet.
    void CreateWindowIn(HWND parent, int id);
    // Gives the native window the font, and its place and size: the described
    // ones, scaled. It is drawn anew.
    void LayOut(const LayoutScale& scale, HFONT font);

    [[nodiscard]] HWND Handle() const { return handle_; }
    [[nodiscard]] std::optional<int> TabOrder() const { return tabOrder_; }

    // A notification (WM_COMMAND) from the native window.
    virtual void Notify(WORD /*code*/) {}

protected:
    [[nodiscard]] virtual ControlWindowStyle WindowStyle() const = 0;
    [[nodiscard]] virtual std::wstring InitialWindowText() const = 0;
    // The size of the native window in screen pixels: the described one, scaled.
    [[nodiscard]] virtual SIZE ScaledWindowSize(const LayoutScale& scale, HFONT font) const;
    virtual void WindowCreated() {}

    void SetWindowTextTo(std::wstring_view text) const;
    [[nodiscard]] std::wstring WindowText() const;

private:
    HWND handle_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::optional<int> tabOrder_;

protected:
    static constexpr std::array boundsSetters{
        Field<&TControl::left_>("Left"),
        Field<&TControl::top_>("Top"),
        Field<&TControl::width_>("Width"),
        Field<&TControl::height_>("Height"),
    };
    // Only for the controls the Tab key moves the focus to.
    static constexpr std::array tabOrderSetters{Field<&TControl::tabOrder_>("TabOrder")};
};

}  // namespace forms

#pragma once

#include "control.hpp"

namespace forms {

// A push button. It is never the default or the cancel button, so Enter and
// Escape elsewhere on the form do not press it.
class TButton : public TControl {
public:
    static constexpr std::string_view ClassName = "TButton";
    using TControl::TControl;

    void Assign(const Property& property, const TNotifyEvent& handler) override;
    void Notify(WORD code) override;

protected:
    [[nodiscard]] ControlWindowStyle WindowStyle() const override;
    [[nodiscard]] std::wstring InitialWindowText() const override;

private:
    std::string caption_;
    TNotifyEvent onClick_;

    static constexpr std::array setters{Field<&TButton::caption_>("Caption")};
    static constexpr std::array eventSetters{Field<&TButton::onClick_>("OnClick")};
};

}  // namespace forms

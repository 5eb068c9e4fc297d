#pragma once

#include "control.hpp"

namespace forms {

// A push button. It is never the default or the cancel button, so Enter and
// Escape elsewhere on the form do not press it.
class TButton : public TControl {
public:
    static constexpr std::string_view ClassName = "TButton";
    using TControl::TControl;

    void AssignProperty(const Property& property) override;
    void AssignEvent(std::string_view event, const TNotifyEvent& handler) override;
    void Notify(WORD code) override;

protected:
    [[nodiscard]] ControlWindowStyle WindowStyle() const override;
    [[nodiscard]] std::wstring InitialWindowText() const override;

private:
    friend struct PropertySetters;

    std::string caption_;
    TNotifyEvent onClick_;
};

}  // namespace forms

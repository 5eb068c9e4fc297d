#pragma once

#include "control.hpp"

namespace forms {

// A single-line edit that selects its whole text whenever it receives the
// focus, with no limit on the length of its text.
class TEdit : public TControl {
public:
    static constexpr std::string_view ClassName = "TEdit";
    using TControl::TControl;

    void AssignProperty(const Property& property) override;
    void Notify(WORD code) override;

    // The text as Windows-1251; see AnsiFromWide for characters it cannot hold.
    [[nodiscard]] std::string Text() const;
    void SetText(std::string_view text);

protected:
    [[nodiscard]] ControlWindowStyle WindowStyle() const override;
    [[nodiscard]] std::wstring InitialWindowText() const override;
    void WindowCreated() override;

private:
    friend struct PropertySetters;

    std::string initialText_;
};

}  // namespace forms

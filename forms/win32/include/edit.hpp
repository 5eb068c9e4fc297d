#pragma once

#include "control.hpp"

namespace forms {

// A single-line edit that selects its whole text whenever it receives the
// focus, with no limit on the length of its text.
class TEdit : public TControl {
public:
    static constexpr std::string_view ClassName = "TEdit";
    using TControl::TControl;

    void Assign(const Property& property, const TNotifyEvent& handler) override;
    void Notify(WORD code) override;

    // The text as Windows-1251; see AnsiFromWide for characters it cannot hold.
    [[nodiscard]] std::string Text() const;

protected:
    [[nodiscard]] ControlWindowStyle WindowStyle() const override;
    [[nodiscard]] std::wstring InitialWindowText() const override;
    void WindowCreated() override;

private:
    std::string initialText_;

    static constexpr std::array setters{Field<&TEdit::initialText_>("Text")};
};

}  // namespace forms

#pragma once

#include "control.hpp"

namespace forms {

// Static text that sizes itself to its caption, left-aligned and unwrapped.
// Each LF CR pair in the caption is a line break.
class TLabel : public TControl {
public:
    static constexpr std::string_view ClassName = "TLabel";
    using TControl::TControl;

    void Assign(const Property& property, const TNotifyEvent& handler) override;

    [[nodiscard]] const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);

protected:
    [[nodiscard]] ControlWindowStyle WindowStyle() const override;
    [[nodiscard]] std::wstring InitialWindowText() const override;
    [[nodiscard]] SIZE ScaledWindowSize(const LayoutScale& scale, HFONT font) const override;

private:
    void ResizeTo(SIZE size) const;

    std::string caption_;

    static constexpr std::array setters{Field<&TLabel::caption_>("Caption")};
};

}  // namespace forms

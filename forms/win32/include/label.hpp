#pragma once

#include "control.hpp"

#include <string>
#include <string_view>

namespace forms {

// Static text that sizes itself to its caption, left-aligned and unwrapped.
// Each LF CR pair in the caption is a line break.
class TLabel : public TControl {
public:
    using Model = LabelModel;
    explicit TLabel(const LabelModel& model);

    [[nodiscard]] const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);

protected:
    [[nodiscard]] SIZE ScaledWindowSize(const LayoutScale& scale, HFONT font) const override;

private:
    void ResizeTo(SIZE size) const;

    std::string caption_;
};

}  // namespace forms

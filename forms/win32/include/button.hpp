#pragma once

#include "control.hpp"

namespace forms {

// A push button. It is never the default or the cancel button, so Enter and
// Escape elsewhere on the form do not press it.
class TButton : public TControl {
public:
    using Model = ButtonModel;
    explicit TButton(const ButtonModel& model);

    void Notify(WORD code) override;

    // What a click runs: the form sets it to the handler its description names.
    TNotifyEvent OnClick;
};

}  // namespace forms

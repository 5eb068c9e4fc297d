#include "button.hpp"

#include "ansi_text.hpp"

namespace forms {

TButton::TButton(const ButtonModel& model)
    : TControl(model, model.tabOrder, {L"Button", WS_TABSTOP | BS_PUSHBUTTON, 0}, WideFromAnsi(model.caption)) {}

void TButton::Notify(WORD code) {
    if (code == BN_CLICKED && OnClick) {
        OnClick(this);
    }
}

}  // namespace forms

#pragma once

// Each class names the model it is built from (form_model.hpp) as its Model.

#include "control.hpp"

#include <string>
#include <string_view>

namespace forms {

// A push button. It is never the default or the cancel button, so Enter and
// Escape elsewhere on the form do not press it.
class TButton : public TControl {
public:
    using Model = ButtonModel;
    explicit TButton(const ButtonModel& model);

    void Notify(WORD code) override;

    TNotifyEvent OnClick;
};

// A single-line edit, no limit on its text's length, that selects its whole text on receiving the focus.
class TEdit : public TControl {
public:
    using Model = EditModel;
    explicit TEdit(const EditModel& model);

    // The text as Windows-1251; see AnsiFromWide for characters it cannot hold.
    [[nodiscard]] std::string Text() const;
    void Notify(WORD code) override;

protected:
    void WindowCreated() override;
};

// Static text that sizes itself to its caption, left-aligned and unwrapped.
// Each LF CR pair in the caption is a line break (label.cpp).
class TLabel : public TControl {
public:
    using Model = LabelModel;
    explicit TLabel(const LabelModel& model);

    void SetCaption(std::string_view caption);

protected:
    [[nodiscard]] SIZE ScaledWindowSize(const LayoutScale& scale, HFONT font) override;

private:
    void ResizeTo(SIZE size);

    std::string caption_;
    SIZE size_{};  // the window's, as last given
};

// Stands for the manifest resource that asks for version 6 of the common controls. Newer systems need
// only the manifest, but Windows XP draws them only when the program itself loads COMCTL32.
class TXPManifest : public TComponent {
public:
    using Model = XPManifestModel;
    explicit TXPManifest(const XPManifestModel& model);
};

}  // namespace forms

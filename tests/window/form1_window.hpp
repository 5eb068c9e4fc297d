#pragma once

// A fixture that builds TForm1 from the program's stored description, as
// start-up does, shows it in front, and drives it with real input while
// running the message loop itself.

#include "Unit1.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

class Form1Window : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] TForm1& form() const { return *form_; }

    // Runs the form's messages until all input sent so far has been handled.
    void Settle() const;

    void Type(std::wstring_view text) const;
    void Press(WORD key) const;
    void PressWithShift(WORD key) const;
    // A real mouse click at the centre of the control.
    void Click(const forms::TControl* control) const;

    // Gives Edit1 the focus, which selects its whole text, so typing replaces it.
    void FocusEdit() const;
    // Types a text over the whole of Edit1's and clicks Calculate.
    void Calculate(std::wstring_view text) const;

    [[nodiscard]] static std::wstring Shown(const forms::TControl* control);
    // The label's caption as the program gave it, read from the window: Windows-1251, each CR LF the
    // window shows turned back into the LF CR of the program's texts.
    [[nodiscard]] static std::string CaptionOf(const forms::TLabel* label);

private:
    std::unique_ptr<TForm1> form_;
};

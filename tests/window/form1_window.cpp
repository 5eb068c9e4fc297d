#include "form1_window.hpp"

#include "message_pump.hpp"
#include "stored_form_description.hpp"
#include "test_support/user_input.hpp"
#include "test_support/window_text.hpp"

using support::ClickAt;
using support::CentreOf;
using support::PressKey;
using support::TypeText;

void Form1Window::SetUp() {
    const auto description = forms::StoredFormDescription("TForm1");
    ASSERT_TRUE(description.has_value()) << "the test program holds no TFORM1 resource";
    form_ = std::make_unique<TForm1>();
    const auto fault = form_->Load(*description);
    ASSERT_FALSE(fault.has_value()) << forms::Describe(*fault);
    form_->Show();
    Settle();
    ASSERT_EQ(GetForegroundWindow(), form_->Handle()) << "the form is not in front";
}

void Form1Window::TearDown() {
    form_.reset();
    PumpMessages(nullptr);
}

void Form1Window::Settle() const {
    PumpUntilQuiet(form_->Handle());
}

void Form1Window::Type(std::wstring_view text) const {
    TypeText(text);
    Settle();
}

void Form1Window::Press(WORD key) const {
    PressKey(key);
    Settle();
}

void Form1Window::PressWithShift(WORD key) const {
    PressKey(key, {VK_SHIFT});
    Settle();
}

void Form1Window::Click(const forms::TControl* control) const {
    ClickAt(CentreOf(control->Handle()));
    Settle();
}

void Form1Window::FocusEdit() const {
    SetFocus(form_->Edit1->Handle());
    Settle();
}

void Form1Window::Calculate(std::wstring_view text) const {
    FocusEdit();
    if (text.empty()) {
        Press(VK_DELETE);
    } else {
        Type(text);
    }
    Click(form_->Button1);
}

std::wstring Form1Window::Shown(const forms::TControl* control) {
    return support::WindowText(control->Handle());
}

std::string Form1Window::CaptionOf(const forms::TLabel* label) {
    std::wstring shown = Shown(label);
    for (std::size_t at = shown.find(L"\r\n"); at != std::wstring::npos; at = shown.find(L"\r\n", at + 2)) {
        shown[at] = L'\n';
        shown[at + 1] = L'\r';
    }
    const int length = static_cast<int>(shown.size());
    std::string caption(static_cast<std::size_t>(
        WideCharToMultiByte(1251, 0, shown.data(), length, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(1251, 0, shown.data(), length, caption.data(), static_cast<int>(caption.size()), nullptr,
                        nullptr);
    return caption;
}

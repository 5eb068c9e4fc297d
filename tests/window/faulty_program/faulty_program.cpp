// A program built like Project1 whose click handlers fail: "Throw" throws an
// exception of the program's own, "Library fault" asks the C++ library for a
// string longer than it can make. The window tests start it, press a button
// and check that the fault is reported and the program ends. "Hang" never
// returns, for the tests of the support library's time limits.
//
// Built with FORM_CLASS naming another class, the same form fails before it
// is shown: TDamagedForm's stored description has a fault, and no
// description is stored for any other name. Built with REFUSE_FORM_WINDOW,
// Windows is made to refuse the form its window, as it does when it runs
// short of memory or handles.
#include "application.hpp"
#include "components.hpp"
#include "form.hpp"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <string_view>

#ifndef FORM_CLASS
#define FORM_CLASS "TFaultyForm"
#endif

namespace {

class TFaultyForm : public forms::TForm {
public:
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;
    forms::TButton* Button3 = nullptr;

    TFaultyForm() : TForm(FORM_CLASS) {
        Publish("Button1", Button1);
        Publish("Button2", Button2);
        Publish("Button3", Button3);
        PublishHandler<&TFaultyForm::Button1Click>(*this, "Button1Click");
        PublishHandler<&TFaultyForm::Button2Click>(*this, "Button2Click");
        PublishHandler<&TFaultyForm::Button3Click>(*this, "Button3Click");
    }

    // Handlers are published as methods, as the form's handlers always are.
    // NOLINTNEXTLINE(readability-convert-member-functions-to-static)
    void Button1Click(forms::TObject* /*Sender*/) {
#if __cpp_exceptions
        throw std::runtime_error("the Throw button's handler failed");
#endif
    }

    // NOLINTNEXTLINE(readability-convert-member-functions-to-static)
    void Button2Click(forms::TObject* /*Sender*/) {
        std::string text;
        text.reserve(text.max_size() + 1);
    }

    // NOLINTNEXTLINE(readability-convert-member-functions-to-static)
    void Button3Click(forms::TObject* /*Sender*/) {
        Sleep(INFINITE);
    }
};

TFaultyForm* FaultyForm = nullptr;

#ifdef REFUSE_FORM_WINDOW
// Refuses every window of the form's class as it is made; the report's own
// box is of another class.
LRESULT CALLBACK refuseFormWindow(int code, WPARAM window, LPARAM detail) {
    if (code == HCBT_CREATEWND) {
        wchar_t className[64]{};
        GetClassNameW(reinterpret_cast<HWND>(window), className, 64);
        if (std::wstring_view(className) == L"" FORM_CLASS) {
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, window, detail);
}
#endif

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    forms::Application.Initialize();
#ifdef REFUSE_FORM_WINDOW
    SetWindowsHookExW(WH_CBT, refuseFormWindow, nullptr, GetCurrentThreadId());
#endif
    forms::Application.CreateForm(FaultyForm);
    return forms::Application.Run();
}

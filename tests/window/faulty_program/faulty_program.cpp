// A program built like Project1 whose click handlers fail: "Throw" throws an
// exception of the program's own, "Library fault" asks the C++ library for a
// string longer than it can make. The window tests start it, press a button
// and check that the fault is reported and the program ends. "Hang" never
// returns, for the tests of the support library's time limits.
//
// Built with FORM_CLASS naming another class, the same form fails before it
// is shown: TDamagedForm's stored description has a fault, and no
// description is stored for any other name.
#include "application.hpp"
#include "components.hpp"
#include "form.hpp"

#include <windows.h>

#include <stdexcept>
#include <string>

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
        PublishHandler("Button1Click", &TFaultyForm::Button1Click);
        PublishHandler("Button2Click", &TFaultyForm::Button2Click);
        PublishHandler("Button3Click", &TFaultyForm::Button3Click);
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

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    forms::Application.Initialize();
    forms::Application.CreateForm(FaultyForm);
    return forms::Application.Run();
}

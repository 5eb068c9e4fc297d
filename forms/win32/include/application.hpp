#pragma once

// The application object: it owns the forms, shows the main form and runs the
// message loop until the main form closes.

#include "form.hpp"

#include <memory>
#include <string>
#include <vector>

namespace forms {

class TApplication {
public:
    void Initialize();

    // Creates a form from the description stored under its class name. The
    // first form created is the main form, and is shown. A fault in the
    // description is reported and the application will not run.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        if (!Adopt(std::move(form))) {
            reference = nullptr;
        }
    }

    // The exit code: 0 after the main form closed, 1 when start-up failed.
    int Run();

    // What the fault report's message box is titled with.
    [[nodiscard]] const std::wstring& Title() const { return title_; }

private:
    bool Adopt(std::unique_ptr<TForm> form);
    void ReportStartupFault(const std::wstring& text);

    std::wstring title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool startupFailed_ = false;
};

extern TApplication Application;

}  // namespace forms

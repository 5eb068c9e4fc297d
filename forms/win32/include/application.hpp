#pragma once

// The application object: it owns the program's one form, shows it and runs
// the message loop until it closes.

#include "form.hpp"

#include <memory>
#include <string>

namespace forms {

enum class StartupFault;

class TApplication {
public:
    void Initialize();

    // Once, from the description stored under the form's class name. A fault in it is reported and the
    // application will not run.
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

private:
    bool Adopt(std::unique_ptr<TForm> form);
    void ReportStartupFault(StartupFault fault, const std::wstring& detail);

    // From the program file's name: the fault report's title when the version resource names no product.
    std::wstring title_;
    std::unique_ptr<TForm> mainForm_;
    bool startupFailed_ = false;
};

extern TApplication Application;

}  // namespace forms

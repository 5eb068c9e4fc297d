#include "application.hpp"

#include "ansi_text.hpp"
#include "fault_report.hpp"
#include "rules/application_title.hpp"
#include "stored_form_description.hpp"

namespace forms {

TApplication Application;

namespace {

std::wstring programPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

void TApplication::Initialize() {
    title_ = DefaultApplicationTitle(programPath());
    SetReportTitle(title_.c_str());
}

bool TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (startupFailed_) {
        return false;
    }
    const std::optional<std::string_view> description = StoredFormDescription(form->ClassName());
    if (!description) {
        ReportStartupFault(StartupFault::InProgram,
                           L"The program holds no description of the form " +
                           WideFromAnsi(form->ClassName()) + L".");
        return false;
    }
    if (const auto fault = form->Load(*description)) {
        ReportStartupFault(std::holds_alternative<WindowCreationError>(*fault) ? StartupFault::NoWindow
                                                                              : StartupFault::InProgram,
                           L"The form " + WideFromAnsi(form->ClassName()) +
                           L" could not be built:\n" +
                           WideFromAnsi(Describe(*fault)));
        return false;
    }
    mainForm_ = std::move(form);
    mainForm_->EndApplicationWhenDestroyed();
    mainForm_->Show();
    return true;
}

void TApplication::ReportStartupFault(StartupFault fault, const std::wstring& detail) {
    startupFailed_ = true;
    ShowStartupFault(fault, detail);
}

int TApplication::Run() {
    if (startupFailed_ || mainForm_ == nullptr) {
        return 1;
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager gives Tab, Shift+Tab and Space their usual meaning.
        if (mainForm_->Handle() != nullptr && IsDialogMessageW(mainForm_->Handle(), &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    mainForm_.reset();
    return static_cast<int>(message.wParam);
}

}  // namespace forms

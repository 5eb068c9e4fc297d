#include "fault_report.hpp"

#include "application.hpp"

#include <windows.h>

#include <array>

namespace forms {
namespace {

constexpr std::wstring_view introduction = L"The program met a fault and has to end:\n\n";

// The fault's text may come from anywhere; it is shown as Latin-1 bytes and cut
// short, so reporting needs no allocation that could fail in turn.
void appendFault(std::array<wchar_t, 1024>& text, std::size_t& length, std::string_view fault) {
    for (const char byte : fault) {
        if (length + 1 >= text.size()) {
            break;
        }
        text[length++] = static_cast<wchar_t>(static_cast<unsigned char>(byte));
    }
    text[length] = L'\0';
}

}  // namespace

void ReportFaultAndEnd(std::string_view fault) noexcept {
    // A second fault while the first is on the screen (the message box keeps
    // the window's messages flowing) ends the program at once.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        std::array<wchar_t, 1024> text{};
        std::size_t length = introduction.copy(text.data(), text.size() - 1);
        appendFault(text, length, fault);
        MessageBoxW(nullptr, text.data(), Application.Title().c_str(),
                    MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
    }
    ExitProcess(FaultExitCode);
}

}  // namespace forms

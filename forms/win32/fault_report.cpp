#include "fault_report.hpp"

#include "application.hpp"

#include <windows.h>

#include <array>

namespace forms {
namespace {

// UTF-16 from the start and shown through the wide API, so the report reads
// the same whatever the system's code page.
constexpr std::wstring_view handlerFault =
    L"В программе произошла внутренняя ошибка. Программа завершит работу, "
    L"когда вы закроете это сообщение.\n\n"
    L"Ничего не потеряно: программа не хранит никаких данных на компьютере. "
    L"Её можно сразу запустить снова.\n\n"
    L"Если ошибка повторится, сообщите о ней разработчику и приложите "
    L"сведения ниже.\n\n";

constexpr std::wstring_view startupFault =
    L"Программа не может открыть своё окно из-за внутренней ошибки и завершит "
    L"работу, когда вы закроете это сообщение.\n\n"
    L"Ничего не потеряно: программа не хранит никаких данных на компьютере. "
    L"Запуск заново не поможет: ошибка в самой программе. Сообщите о ней "
    L"разработчику и приложите сведения ниже.\n\n";

constexpr std::wstring_view detailHeading = L"Сведения для разработчика:\n";

// The fault's text may come from anywhere; it is shown as Latin-1 bytes and cut
// short, so reporting needs no allocation that could fail in turn.
template <std::size_t Capacity>
void appendFault(std::array<wchar_t, Capacity>& text, std::size_t& length, std::string_view fault) {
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
        std::array<wchar_t, 2048> text{};
        std::size_t length = handlerFault.copy(text.data(), text.size() - 1);
        length += detailHeading.copy(text.data() + length, text.size() - 1 - length);
        appendFault(text, length, fault);
        MessageBoxW(nullptr, text.data(), Application.Title().c_str(),
                    MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
    }
    ExitProcess(FaultExitCode);
}

std::wstring StartupFaultReport(std::wstring_view detail) {
    std::wstring text(startupFault);
    text += detailHeading;
    text += detail;
    return text;
}

}  // namespace forms

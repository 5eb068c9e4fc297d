#include "fault_report.hpp"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <span>

namespace forms {
namespace {

// UTF-16 throughout, so a report reads the same whatever the system's code page.
constexpr std::wstring_view handlerFault = L"В программе произошла внутренняя ошибка.";
constexpr std::wstring_view programFault =
    L"Программа не может открыть своё окно из-за внутренней ошибки.";
constexpr std::wstring_view noUseAgain =
    L"Запускать её снова бесполезно: ошибка повторится. Сообщите о ней ";
constexpr std::wstring_view noWindowFault = L"Windows не удалось создать окно программы.";
constexpr std::wstring_view programEnds =
    L" Программа завершит работу, когда вы закроете это сообщение.\n\n";
constexpr std::wstring_view startAgain =
    L"Её можно сразу запустить снова: она ничего не сохраняет, достаточно заново "
    L"ввести уровень.\n\n";
constexpr std::wstring_view closeOthers =
    L"Обычно так бывает, когда системе не хватает памяти или других ресурсов. Закройте "
    L"ненужные программы и попробуйте ещё раз.\n\n";
constexpr std::wstring_view ifAgain = L"Если ошибка повторится, сообщите о ней ";
constexpr std::wstring_view whomAndWhat =
    L"тому, от кого вы получили программу, и приложите сведения ниже.\n\n"
    L"Сведения для разработчика:\n";

const wchar_t* givenTitle = L"";

// The version resource's ProductName, else the title given. A text value follows its key's 0
// after at most one more 0 (4-byte alignment), ends in a 0 of its own; shown where Windows mapped it.
const wchar_t* reportTitle() {
    static constexpr wchar_t key[] = L"ProductName";
    HMODULE module = GetModuleHandleW(nullptr);
    // The version resource is number 1 (VS_VERSION_INFO).
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), RT_VERSION);
    const auto* at = static_cast<const wchar_t*>(
        resource != nullptr ? LockResource(LoadResource(module, resource)) : nullptr);
    if (at != nullptr) {
        // The last place with room for the key, its 0s and a character of the
        // value; every version resource is longer, its fixed part alone 52 bytes.
        const wchar_t* const last = at + SizeofResource(module, resource) / 2 - 15;
        for (; at < last; ++at) {
            if (std::memcmp(at, key, sizeof key) == 0) {
                at += std::size(key);
                at += *at == L'\0' ? 1 : 0;
                return *at != L'\0' ? at : givenTitle;
            }
        }
    }
    return givenTitle;
}

constexpr std::array handlerReport{handlerFault, programEnds, startAgain, ifAgain, whomAndWhat};
constexpr std::array noWindowReport{noWindowFault, programEnds, closeOthers, ifAgain, whomAndWhat};
constexpr std::array programReport{programFault, programEnds, noUseAgain, whomAndWhat};

// BYTES are shown as Latin-1, as they may come from anywhere. The text is made in a buffer of its own,
// so that a report of running out of memory cannot fail in turn; what does not fit is cut off.
void showReport(std::span<const std::wstring_view> report, std::string_view bytes,
                std::wstring_view wide, UINT style) {
    std::array<wchar_t, 2048> text;  // filled below, as far as it goes
    wchar_t* end = text.data();
    const wchar_t* const last = end + text.size() - 1;
    const auto append = [&end, last](auto c) {
        if (end != last) {
            *end++ = static_cast<wchar_t>(c);
        }
    };
    for (const std::wstring_view part : report) {
        std::ranges::for_each(part, append);
    }
    std::ranges::for_each(bytes, [&append](char byte) { append(static_cast<unsigned char>(byte)); });
    std::ranges::for_each(wide, append);
    *end = L'\0';
    MessageBoxW(nullptr, text.data(), reportTitle(), MB_OK | MB_ICONERROR | style);
}

}  // namespace

void SetReportTitle(const wchar_t* title) noexcept {
    givenTitle = title;
}

void ReportFaultAndEnd(std::string_view fault) noexcept {
    // A second fault while the first is on the screen (the message box keeps
    // the window's messages flowing) ends the program at once.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        showReport(handlerReport, fault, {}, MB_TASKMODAL | MB_SETFOREGROUND);
    }
    ExitProcess(FaultExitCode);
}

void ShowStartupFault(StartupFault fault, std::wstring_view detail) {
    using Report = std::span<const std::wstring_view>;
    showReport(fault == StartupFault::NoWindow ? Report(noWindowReport) : Report(programReport), {},
               detail, 0);
}

}  // namespace forms

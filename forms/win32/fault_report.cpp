#include "fault_report.hpp"

#include "application.hpp"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace forms {
namespace {

// UTF-16 from the start and shown through the wide API, so the report reads
// the same whatever the system's code page. Each ends with the paragraph
// that leads to the fault's description.
constexpr std::wstring_view copyHint =
    L" Чтобы скопировать текст этого сообщения, нажмите Ctrl+C.\n\n";

constexpr std::wstring_view handlerFault =
    L"В программе произошла внутренняя ошибка. Программа завершит работу, "
    L"когда вы закроете это сообщение.\n\n"
    L"Её можно сразу запустить снова: программа ничего не хранит, достаточно "
    L"заново ввести уровень.\n\n"
    L"Если ошибка повторится, сообщите о ней тому, от кого вы получили "
    L"программу, и приложите сведения ниже.";

constexpr std::wstring_view programFault =
    L"Программа не может открыть своё окно из-за ошибки в самой программе и "
    L"завершит работу, когда вы закроете это сообщение.\n\n"
    L"Запуск заново не поможет: ошибка в файле программы. Сообщите о ней тому, "
    L"от кого вы получили программу, и приложите сведения ниже.";

constexpr std::wstring_view noWindowFault =
    L"Windows не удалось создать окно программы. Программа завершит работу, "
    L"когда вы закроете это сообщение.\n\n"
    L"Обычно так бывает, когда системе не хватает памяти или ресурсов. "
    L"Закройте другие программы и запустите эту снова.\n\n"
    L"Если ошибка повторится, сообщите о ней тому, от кого вы получили "
    L"программу, и приложите сведения ниже.";

constexpr std::wstring_view detailHeading = L"Сведения для разработчика:\n";

// A report's text in a buffer of its own: reporting allocates nothing, so a
// report of running out of memory cannot fail in turn. What does not fit is
// cut off.
class ReportText {
public:
    void Append(std::wstring_view part) {
        for (const wchar_t c : part) {
            put(c);
        }
    }

    // The fault's text may come from anywhere; it is shown as Latin-1 bytes.
    void AppendBytes(std::string_view bytes) {
        for (const char byte : bytes) {
            put(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
        }
    }

    [[nodiscard]] const wchar_t* Text() const { return text_.data(); }

private:
    void put(wchar_t c) {
        if (length_ + 1 < text_.size()) {
            text_[length_++] = c;
        }
    }

    std::array<wchar_t, 2048> text_{};
    std::size_t length_ = 0;
};

// A block of the version resource: its key, its value as text, and the
// blocks inside it. Every block starts on a 4-byte boundary of the resource:
// a 16-bit length, the value's length, its type, the key (UTF-16, ended by a
// 0), the value, the children.
struct VersionBlock {
    std::wstring_view key;
    std::wstring_view text;
    const std::byte* children = nullptr;
    const std::byte* end = nullptr;
};

std::size_t alignedTo4(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// The block at AT, or one without a key when it does not fit before LIMIT.
VersionBlock readBlock(const std::byte* at, const std::byte* limit) {
    VersionBlock block;
    const auto room = static_cast<std::size_t>(limit - at);
    std::array<WORD, 3> header{};
    if (room < sizeof header) {
        return block;
    }
    std::memcpy(header.data(), at, sizeof header);
    const std::size_t length = header[0];
    const std::size_t valueLength = header[1];
    const bool textValue = header[2] == 1;
    if (length < sizeof header || length > room) {
        return block;
    }
    block.end = at + length;
    const auto* words = reinterpret_cast<const wchar_t*>(at);
    const std::size_t wordCount = length / sizeof(wchar_t);
    std::size_t word = sizeof header / sizeof(wchar_t);
    const std::size_t keyStart = word;
    while (word < wordCount && words[word] != L'\0') {
        ++word;
    }
    if (word == wordCount) {
        return VersionBlock{};
    }
    block.key = std::wstring_view(words + keyStart, word - keyStart);
    std::size_t offset = alignedTo4((word + 1) * sizeof(wchar_t));
    if (textValue && valueLength > 0 && offset < length) {
        // The value's length counts characters or bytes, depending on the
        // tool that wrote it; the text ends at its 0 either way.
        std::size_t textEnd = offset / sizeof(wchar_t);
        while (textEnd < wordCount && words[textEnd] != L'\0') {
            ++textEnd;
        }
        block.text = std::wstring_view(words + offset / sizeof(wchar_t), textEnd - offset / sizeof(wchar_t));
        offset = alignedTo4(textEnd * sizeof(wchar_t) + sizeof(wchar_t));
    } else if (!textValue) {
        offset = alignedTo4(offset + valueLength);
    }
    block.children = at + std::min(offset, length);
    return block;
}

// The child of PARENT named KEY, or, with an empty KEY, its first child.
VersionBlock childOf(const VersionBlock& parent, std::wstring_view key) {
    const std::byte* at = parent.children;
    while (at != nullptr && at < parent.end) {
        const VersionBlock child = readBlock(at, parent.end);
        if (child.end == nullptr) {
            break;
        }
        if (key.empty() || child.key == key) {
            return child;
        }
        at = parent.children + alignedTo4(static_cast<std::size_t>(child.end - parent.children));
    }
    return VersionBlock{};
}

// The ProductName of the program's version resource (its first language), or
// nothing. The resource is read where Windows mapped it; nothing is copied.
std::wstring_view productName() {
    HMODULE module = GetModuleHandleW(nullptr);
    // The version resource is number 1 (VS_VERSION_INFO).
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), RT_VERSION);
    HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return {};
    }
    const auto* start = static_cast<const std::byte*>(bytes);
    const VersionBlock root = readBlock(start, start + SizeofResource(module, resource));
    if (root.key != L"VS_VERSION_INFO") {
        return {};
    }
    return childOf(childOf(childOf(root, L"StringFileInfo"), {}), L"ProductName").text;
}

// The box's title, which must end in a 0: the program's name, cut short in a
// buffer of its own, or the application's title.
const wchar_t* reportTitle() {
    static std::array<wchar_t, 128> title{};
    const std::wstring_view name = productName();
    if (name.empty()) {
        return Application.Title().c_str();
    }
    const std::size_t length = name.copy(title.data(), title.size() - 1);
    title[length] = L'\0';
    return title.data();
}

}  // namespace

void ReportFaultAndEnd(std::string_view fault) noexcept {
    // A second fault while the first is on the screen (the message box keeps
    // the window's messages flowing) ends the program at once.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        ReportText text;
        text.Append(handlerFault);
        text.Append(copyHint);
        text.Append(detailHeading);
        text.AppendBytes(fault);
        MessageBoxW(nullptr, text.Text(), reportTitle(),
                    MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
    }
    ExitProcess(FaultExitCode);
}

void ShowStartupFault(StartupFault fault, std::wstring_view detail) {
    ReportText text;
    text.Append(fault == StartupFault::NoWindow ? noWindowFault : programFault);
    text.Append(copyHint);
    text.Append(detailHeading);
    text.Append(detail);
    MessageBoxW(nullptr, text.Text(), reportTitle(), MB_OK | MB_ICONERROR);
}

}  // namespace forms

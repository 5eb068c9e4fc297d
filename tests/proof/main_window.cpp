/*
 * Lists a form's child windows with their classes and texts, then picks the known controls from
 * that list. The edit is told by its class, buttons and captioned labels by a text that must occur
 * exactly once, and the two empty labels by which lies further right. FindControls therefore has
 * to run before anything fills those labels. The remaining functions work on the handles it
 * returns: reading a text has a time limit, while SetTextOf and Press return once the window has
 * handled their message.
 */
#include "main_window.hpp"

#include "expected_texts.hpp"
#include "time_limit.hpp"

#include <stdexcept>
#include <vector>

namespace proof {
namespace {

// Only a guard against waiting for ever: reading a text may wait for the
// window to finish drawing a long one.
constexpr UINT textLimitMs = 60000;

// Class and text are copied once for each child, so the searches that follow send no more messages
// to the program.
struct Child {
    HWND window;
    std::wstring className;
    std::wstring text;
};

// PARAMETER carries the address of the caller's vector. Returning TRUE keeps the enumeration going
// to the last child.
BOOL CALLBACK collectChild(HWND window, LPARAM parameter) {
    wchar_t className[64]{};
    GetClassNameW(window, className, 64);
    reinterpret_cast<std::vector<Child>*>(parameter)->push_back({window, className, TextOf(window)});
    return TRUE;
}

// Class names may carry a version prefix ("6.0.0.0!Button") under visual styles.
bool isOfClass(const Child& child, std::wstring_view className) {
    const std::wstring_view name = child.className;
    return name.size() >= className.size() &&
           CompareStringOrdinal(name.data() + (name.size() - className.size()),
                                static_cast<int>(className.size()), className.data(),
                                static_cast<int>(className.size()), TRUE) == CSTR_EQUAL;
}

std::string utf8(std::wstring_view text) {
    // The first call only measures. The length is passed explicitly, so no terminator is counted;
    // for an empty text both calls return 0 and the result is empty.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                        length, nullptr, nullptr);
    return bytes;
}

HWND onlyOne(const std::vector<Child>& children, std::wstring_view className,
             std::wstring_view text) {
    HWND found = nullptr;
    // The search goes on after a match, since a second one must be reported instead of silently
    // choosing between them. Captions must match exactly, case included.
    for (const Child& child : children) {
        if (isOfClass(child, className) && child.text == text) {
            if (found != nullptr) {
                throw std::runtime_error("two controls are captioned \"" + utf8(text) + "\"");
            }
            found = child.window;
        }
    }
    if (found == nullptr) {
        throw std::runtime_error("the main window has no " + utf8(className) + " captioned \"" +
                                 utf8(text) + "\"");
    }
    return found;
}

}  // namespace

MainWindow FindControls(HWND form) {
    std::vector<Child> children;
    EnumChildWindows(form, collectChild, reinterpret_cast<LPARAM>(&children));
    std::vector<HWND> emptyLabels;
    HWND edit = nullptr;
    for (const Child& child : children) {
        if (isOfClass(child, L"Static") && child.text.empty()) {
            emptyLabels.push_back(child.window);
        }
        if (isOfClass(child, L"Edit")) {
            edit = child.window;
        }
    }
    if (edit == nullptr || emptyLabels.size() != 2) {
        throw std::runtime_error("the main window has no edit or not two empty labels");
    }
    // Puts the right-hand label first: with left edges at 10 and 200 the two are swapped, and the
    // one at 200 becomes the values.
    if (PlaceInForm(emptyLabels[0], form).left < PlaceInForm(emptyLabels[1], form).left) {
        std::swap(emptyLabels[0], emptyLabels[1]);
    }
    return {
        .form = form,
        .edit = edit,
        .calculate = onlyOne(children, L"Button", text::Calculate),
        .clear = onlyOne(children, L"Button", text::Clear),
        .show = onlyOne(children, L"Button", text::Show),
        .hide = onlyOne(children, L"Button", text::Hide),
        .values = emptyLabels[0],
        .legend = emptyLabels[1],
        .heading = onlyOne(children, L"Static", text::Heading),
        .maker = onlyOne(children, L"Static", text::Maker),
        .contact = onlyOne(children, L"Static", text::Contact),
    };
}

// Most texts fit a first buffer of this size, which saves asking for the
// length first: one message instead of two, across processes.
constexpr std::size_t shortTextBuffer = 512;

std::wstring TextOf(HWND window) {
    std::wstring text(shortTextBuffer, L'\0');
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                            SMTO_NORMAL, textLimitMs, &copied) == 0) {
        throw std::runtime_error("a window did not answer WM_GETTEXT");
    }
    // WM_GETTEXT returns the characters copied without the terminator, so 511 means the buffer was
    // filled and the text may be longer. A text of 1000 characters gives 511 here, then gets a
    // buffer of 1001 and is read again whole. One of exactly 511 is merely read twice.
    if (copied + 1 == text.size()) {
        DWORD_PTR length = 0;
        if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, textLimitMs,
                                &length) == 0) {
            throw std::runtime_error("a window did not answer WM_GETTEXTLENGTH");
        }
        text.assign(length + 1, L'\0');
        if (SendMessageTimeoutW(window, WM_GETTEXT, text.size(),
                                reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL, textLimitMs,
                                &copied) == 0) {
            throw std::runtime_error("a window did not answer WM_GETTEXT");
        }
    }
    // Cuts off the terminator and the unused rest of the buffer.
    text.resize(copied);
    return text;
}

std::wstring CaptionOf(HWND window) {
    std::wstring text(shortTextBuffer, L'\0');
    // There is no second try here: a caption beyond 511 characters comes back cut to 511.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void SetTextOf(HWND window, std::wstring_view text) {
    // A string_view need not end in a null character, which WM_SETTEXT relies on, so a terminated
    // copy is sent.
    const std::wstring terminated(text);
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()));
}

void Press(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
}

bool Answers(HWND window, std::chrono::milliseconds limit) {
    DWORD_PTR result = 0;
    // WM_NULL asks nothing of the window, so a reply shows just that its thread is handling
    // messages.
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL,
                               static_cast<UINT>(TimeLimit(limit).count()), &result) != 0;
}

RECT PlaceInForm(HWND control, HWND form) {
    RECT place{};
    GetWindowRect(control, &place);
    // The rectangle is passed as two points, its top left and bottom right corners; the null
    // source window stands for screen coordinates.
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

}  // namespace proof

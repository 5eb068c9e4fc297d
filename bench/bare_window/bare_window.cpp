// The least a Win32 program can do to show this window: one window class, one
// fixed-size window with the same standard controls, font (the form's, given
// to every control) and manifest, and a message loop; no icon, no import of
// COMCTL32. The start-up and memory benchmarks measure the real program
// against it.
//
// Built again with one of these defined, it adds one thing the real program
// does, so that the benchmark can say what each costs at start-up:
//   BARE_WITH_COMCTL32     COMCTL32 imported to subclass the edit
//   BARE_WITH_ICON         the main icon as the window class's icon
//   BARE_WITH_CXX_RUNTIME  the texts held in the C++ library's strings, with
//                          its start and exceptions linked in
//   BARE_WITH_DESCRIPTION  the main form's stored description read and checked
//   BARE_WITH_ANSWER       Calculate and Clear answered as the least program
//                          that shows the values can: the level found in the
//                          edit's text, the values label sized to the values
//                          and given them; Clear empties it (for the clicks)
#include "oracle/main_form.hpp"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstddef>

#if defined(BARE_WITH_COMCTL32)
#include <commctrl.h>
#endif
#if defined(BARE_WITH_CXX_RUNTIME)
#include <string>
#include <vector>
#endif
#if defined(BARE_WITH_ANSWER)
#include <string>
#include <string_view>
#endif
#if defined(BARE_WITH_DESCRIPTION)
#include "Unit1.hpp"
#include "description/form_description.hpp"
#endif

namespace {

constexpr DWORD editStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD buttonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD labelStyle = WS_CHILD | WS_VISIBLE | SS_LEFT;

// A control as the system makes it. The oracle's wide texts are literals, so
// each ends in a null.
struct Control {
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    DWORD exStyle;
    int left, top, width, height;
    int dialogId;  // the form's, by which the tests' driver finds the control
};

constexpr Control systemControlOf(const oracle::Control& design) {
    Control control{L"STATIC", design.text.wide.data(), labelStyle, 0,  // NOLINT(bugprone-suspicious-stringview-data-usage)
                    design.left, design.top, design.width, design.height, design.dialogId};
    if (design.className == "TEdit") {
        control.className = L"EDIT";
        control.style = editStyle;
        control.exStyle = WS_EX_CLIENTEDGE;
    } else if (design.className == "TButton") {
        control.className = L"BUTTON";
        control.style = buttonStyle;
    }
    return control;
}

// Taken from the oracle as the program compiles, so that the floor holds
// only what it shows, as a hand-written table would.
constexpr std::array<Control, oracle::Controls.size()> controls = [] {
    std::array<Control, oracle::Controls.size()> all{};
    std::ranges::transform(oracle::Controls, all.begin(), systemControlOf);
    return all;
}();

constexpr const wchar_t* caption = oracle::Form1.caption.wide.data();
constexpr int clientWidth = oracle::Form1.clientWidth;
constexpr int clientHeight = oracle::Form1.clientHeight;
constexpr int left = oracle::Form1.left;
constexpr int top = oracle::Form1.top;

#if defined(BARE_WITH_CXX_RUNTIME)
// Made before wWinMain, as the real program's static objects are.
const std::vector<std::wstring> texts = [] {
    std::vector<std::wstring> all;
    all.reserve(controls.size());
    for (const Control& control : controls) {
        all.emplace_back(control.text);
    }
    return all;
}();
#endif

const wchar_t* textOf(std::size_t index) {
#if defined(BARE_WITH_CXX_RUNTIME)
    return texts.at(index).c_str();
#else
    return controls[index].text;
#endif
}

#if defined(BARE_WITH_ANSWER)
std::array<HWND, controls.size()> children{};

HWND childNamed(std::string_view name) {
    return children[static_cast<std::size_t>(oracle::ControlNamed(name) - oracle::Controls.data())];
}

// The label takes the size of its text, then the text, as the program's does;
// an empty text keeps the height of one line.
void showInValues(const std::wstring& text) {
    static HDC measuring = CreateCompatibleDC(nullptr);
    HWND label = childNamed("Label1");
    const std::wstring measured = text.empty() ? L" " : text;
    RECT bounds{};
    auto* const font = reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = SelectObject(measuring, font);
    DrawTextW(measuring, measured.c_str(), static_cast<int>(measured.size()), &bounds,
              DT_CALCRECT | DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(measuring, previous);
    SetWindowPos(label, nullptr, 0, 0, bounds.right, bounds.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_DEFERERASE);
    SetWindowTextW(label, text.c_str());
}

// The values of the level the edit's whole text names, one a line, or
// nothing when it names none.
void answerCalculate() {
    HWND edit = childNamed("Edit1");
    std::wstring typed(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    const int length = GetWindowTextW(edit, typed.data(), static_cast<int>(typed.size()));
    typed.resize(static_cast<std::size_t>(length));
    const auto* const level = std::ranges::find_if(
        oracle::Levels, [&typed](const oracle::Level& each) { return std::ranges::equal(typed, each.key); });
    if (level == oracle::Levels.end()) {
        return;
    }
    std::wstring values;
    for (std::string_view value : level->values) {
        values.append(values.empty() ? L"" : L"\r\n").append(value.begin(), value.end());
    }
    showInValues(values);
}

void answerClick(std::string_view button) {
    if (button == "Button1") {
        answerCalculate();
    } else if (button == "Button2") {
        showInValues(L"");
    }
}
#endif

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
#if defined(BARE_WITH_ANSWER)
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        const auto* clicked = std::ranges::find(children, reinterpret_cast<HWND>(lParam));
        if (clicked != children.end()) {
            answerClick(oracle::Controls[static_cast<std::size_t>(clicked - children.begin())].name);
        }
        return 0;
    }
#endif
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

#if defined(BARE_WITH_COMCTL32)
LRESULT CALLBACK selectAllOnFocus(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_SETFOCUS) {
        SendMessageW(window, EM_SETSEL, 0, -1);
    }
    return result;
}
#endif

HWND createMainWindow(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
#if defined(BARE_WITH_ICON)
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
#endif
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    return CreateWindowExW(0, windowClass.lpszClassName, caption, style, left, top,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                           instance, nullptr);
}

void createControls(HWND window, HINSTANCE instance) {
    HFONT font = CreateFontW(oracle::Form1.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH,
                             oracle::Form1.fontName.wide.data());  // NOLINT(bugprone-suspicious-stringview-data-usage)
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        HWND child = CreateWindowExW(control.exStyle, control.className, textOf(i), control.style,
                                     control.left, control.top, control.width, control.height,
                                     window,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.dialogId)),
                                     instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
#if defined(BARE_WITH_ANSWER)
        children[i] = child;
#endif
#if defined(BARE_WITH_COMCTL32)
        if (control.style == editStyle) {
            SetWindowSubclass(child, selectAllOnFocus, 0, 0);
        }
#endif
    }
}

#if defined(BARE_WITH_DESCRIPTION)
// Reads and checks the description as the real program does before it builds
// the form; a fault in it ends the benchmark's program at once.
bool readStoredDescription(HINSTANCE instance) {
    HRSRC resource = FindResourceW(instance, L"TFORM1", MAKEINTRESOURCEW(10));
    HGLOBAL loaded = resource != nullptr ? LoadResource(instance, resource) : nullptr;
    if (loaded == nullptr) {
        return false;
    }
    const TForm1 form;
    const std::string_view text(static_cast<const char*>(LockResource(loaded)),
                                SizeofResource(instance, resource));
    return std::holds_alternative<forms::FormDescription>(forms::ReadFormDescription(text, form.Published()));
}
#endif

}  // namespace

// The parameters keep the names winbase.h declares them with, as the lint asks.
int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR, int nShowCmd) {
#if defined(BARE_WITH_DESCRIPTION)
    if (!readStoredDescription(hInstance)) {
        return 1;
    }
#endif
    HWND window = createMainWindow(hInstance);
    createControls(window, hInstance);
    ShowWindow(window, nShowCmd);
    HWND edit = FindWindowExW(window, nullptr, L"EDIT", nullptr);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

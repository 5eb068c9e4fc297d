// The least a Win32 program can do to show this window: one window class, one
// fixed-size window with the same standard controls and manifest, and a
// message loop; no font of its own, no icon, no import of COMCTL32. The
// start-up and memory benchmarks measure the real program against it.
//
// Built again with one of these defined, it adds one thing the real program
// does, so that the benchmark can say what each costs at start-up:
//   BARE_WITH_COMCTL32     COMCTL32 imported to subclass the edit
//   BARE_WITH_ICON         the main icon as the window class's icon
//   BARE_WITH_FONT         the form's font, created and given to every control
//   BARE_WITH_CXX_RUNTIME  the texts held in the C++ library's strings, with
//                          its start and exceptions linked in
//   BARE_WITH_DESCRIPTION  the main form's stored description read and checked
#include <windows.h>

#include <array>

#if defined(BARE_WITH_COMCTL32)
#include <commctrl.h>
#endif
#if defined(BARE_WITH_CXX_RUNTIME)
#include <string>
#include <vector>
#endif
#if defined(BARE_WITH_DESCRIPTION)
#include "Unit1.hpp"
#include "description/form_description.hpp"
#endif

namespace {

constexpr int ClientWidth = 223;
constexpr int ClientHeight = 198;

struct Control {
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    int left, top, width, height;
};

constexpr DWORD EditStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD ButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD LabelStyle = WS_CHILD | WS_VISIBLE | SS_LEFT;

const std::array<Control, 10> controls = {{
    {L"EDIT", L"Введите уровень камня", EditStyle, 8, 8, 129, 21},
    {L"BUTTON", L"Посчитать", ButtonStyle, 144, 8, 65, 41},
    {L"BUTTON", L"Очистить", ButtonStyle, 8, 32, 129, 17},
    {L"STATIC", L"Необходимо для изготовления:", LabelStyle, 0, 64, 160, 13},
    {L"BUTTON", L"Показать ", ButtonStyle, 8, 80, 65, 17},
    {L"BUTTON", L"Скрыть", ButtonStyle, 72, 80, 65, 17},
    {L"STATIC", L"", LabelStyle, 8, 96, 129, 57},
    {L"STATIC", L"", LabelStyle, 152, 96, 65, 57},
    {L"STATIC", L"Mirvot ®", LabelStyle, 0, 184, 38, 13},
    {L"STATIC", L"ICQ#: 000000000  ", LabelStyle, 136, 184, 91, 13},
}};

#if defined(BARE_WITH_CXX_RUNTIME)
// Made before wWinMain, as the real program's static objects are.
const std::vector<std::wstring> texts = [] {
    std::vector<std::wstring> all;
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

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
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
    RECT frame{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    return CreateWindowExW(0, windowClass.lpszClassName, L"Velbrin v2.1", style, 272, 426,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                           instance, nullptr);
}

void createControls(HWND window, HINSTANCE instance) {
#if defined(BARE_WITH_FONT)
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, L"MS Sans Serif");
#endif
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        const DWORD exStyle = control.style == EditStyle ? WS_EX_CLIENTEDGE : 0;
        HWND child = CreateWindowExW(exStyle, control.className, textOf(i), control.style,
                                     control.left, control.top, control.width, control.height,
                                     window, nullptr, instance, nullptr);
#if defined(BARE_WITH_FONT)
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
#endif
#if defined(BARE_WITH_COMCTL32)
        if (control.style == EditStyle) {
            SetWindowSubclass(child, selectAllOnFocus, 0, 0);
        }
#endif
        (void)child;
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

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
#if defined(BARE_WITH_DESCRIPTION)
    if (!readStoredDescription(instance)) {
        return 1;
    }
#endif
    HWND window = createMainWindow(instance);
    createControls(window, instance);
    ShowWindow(window, showCommand);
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

// The least a Win32 program can do to show this window: one window class, one
// fixed-size window with the same standard controls, and a message loop. The
// start-up and memory benchmarks measure the real program against it.
#include <windows.h>

#include <array>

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

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND createMainWindow(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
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
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, L"MS Sans Serif");
    for (const Control& control : controls) {
        DWORD exStyle = control.style == EditStyle ? WS_EX_CLIENTEDGE : 0;
        HWND child = CreateWindowExW(exStyle, control.className, control.text, control.style,
                                     control.left, control.top, control.width, control.height,
                                     window, nullptr, instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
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

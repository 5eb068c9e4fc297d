#include "form.hpp"

#include "ansi_text.hpp"
#include "callback_boundary.hpp"

#include <algorithm>
#include <utility>

namespace forms {
namespace {

// No WS_CLIPCHILDREN: Wine then dirtied the form's paint DC on each resize of a label (TLabel::ResizeTo).
constexpr DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD formExtendedStyle = WS_EX_WINDOWEDGE;
// Below this, control ids could collide with IDOK and IDCANCEL, which the
// dialog manager sends for Enter and Escape.
constexpr int firstControlId = 100;
// Sent only to a per-monitor aware window, which XP's headers know nothing of.
constexpr UINT dpiChangedMessage = 0x02E0;  // WM_DPICHANGED, Windows 8.1 on
constexpr UINT getDpiScaledSizeMessage = 0x02E4;  // WM_GETDPISCALEDSIZE, Windows 10 1703 on

int screenPixelsPerInch() {
    HDC dc = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return pixelsPerInch;
}

// Null on older Windows: the program imports only what Windows XP has.
template <class Function>
Function newerUser32Function(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// The resolution a window about to be made will most likely have: the
// system's (Windows 10 1607 names it without a device context).
int systemPixelsPerInch() {
    using GetDpiForSystem = UINT(WINAPI*)();
    if (const auto getDpiForSystem = newerUser32Function<GetDpiForSystem>("GetDpiForSystem")) {
        return static_cast<int>(getDpiForSystem());
    }
    return screenPixelsPerInch();
}

// The window's own resolution where the system keeps one (Windows 10 1607 on), else the system's.
int windowPixelsPerInch(HWND window) {
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    if (const auto getDpiForWindow = newerUser32Function<GetDpiForWindow>("GetDpiForWindow")) {
        return static_cast<int>(getDpiForWindow(window));
    }
    return screenPixelsPerInch();
}

SIZE windowSizeAround(int clientWidth, int clientHeight, int pixelsPerInch) {
    RECT frame{0, 0, clientWidth, clientHeight};
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    if (const auto adjust = newerUser32Function<AdjustForDpi>("AdjustWindowRectExForDpi")) {
        adjust(&frame, formStyle, FALSE, formExtendedStyle, static_cast<UINT>(pixelsPerInch));
    } else {
        AdjustWindowRectEx(&frame, formStyle, FALSE, formExtendedStyle);
    }
    return {frame.right - frame.left, frame.bottom - frame.top};
}

GdiFont createFont(const std::wstring& faceName, int height) {
    return GdiFont(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, faceName.c_str()));
}

int textHeight(HFONT font) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, L"0", 1, &extent);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return extent.cy;
}

void registerWindowClass(const std::wstring& className, WNDPROC procedure) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, className.c_str(), &windowClass) != FALSE) {
        return;
    }
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The colour's number, not a brush, so the open window follows a change of the button face: a brush
    // taken here keeps the colour it had, and under Wine the system's own brush even erased white.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = className.c_str();
    RegisterClassExW(&windowClass);
}

}  // namespace

TForm::TForm(std::string className) : TComponent(""), published_{std::move(className), {}, {}} {}

TForm::~TForm() {
    if (handle_ != nullptr) {
        DestroyWindow(handle_);
    }
}

std::optional<LoadFault> TForm::Load(std::string_view description) {
    ReadResult result = ReadFormDescription(description, Published());
    if (auto* fault = std::get_if<DescriptionError>(&result)) {
        return std::move(*fault);
    }
    BuildComponents(std::get<FormDescription>(std::move(result)));
    // Every window made at its place and size at once: moving and sizing them after cost 4 ms of the
    // start under Wine. A window that opens at another resolution is laid out again.
    const int pixelsPerInch = systemPixelsPerInch();
    font_ = FontFor(pixelsPerInch);
    const LayoutScale scale = ScaleFor(font_.get(), pixelsPerInch);
    if (!CreateFormWindow(WindowSize(scale, pixelsPerInch))) {
        return WindowCreationError{};
    }
    CreateControlWindows(scale);
    if (const int opened = windowPixelsPerInch(handle_); opened != pixelsPerInch) {
        LayOutForResolution(opened, {model_.left, model_.top});
    }
    return std::nullopt;
}

// The reader lets through only components that the form publishes a field for.
void TForm::BuildComponents(FormDescription&& description) {
    model_ = std::move(description.form);
    for (const ComponentModel& described : description.components) {
        const auto field = std::ranges::find(published_.fields, NameOf(described), &PublishedField::name);
        fields_[static_cast<std::size_t>(field - published_.fields.begin())]->Build(*this, described);
    }
}

// The reader lets through only published handlers' names, or none for an event nobody handles.
TNotifyEvent TForm::HandlerNamed(std::string_view name) const {
    const auto found = std::ranges::find(published_.handlers, name);
    const auto index = static_cast<std::size_t>(found - published_.handlers.begin());
    return index < handlers_.size() ? handlers_[index] : TNotifyEvent{};
}

bool TForm::CreateFormWindow(SIZE size) {
    const std::wstring windowClass = WideFromAnsi(published_.className);
    registerWindowClass(windowClass, WindowProcedure);
    const std::wstring caption = WideFromAnsi(model_.caption);
    // The window procedure keeps the handle from WM_NCCREATE on.
    return CreateWindowExW(formExtendedStyle, windowClass.c_str(), caption.c_str(), formStyle,
                           model_.left, model_.top, size.cx, size.cy, nullptr, nullptr, GetModuleHandleW(nullptr),
                           this) != nullptr;
}

GdiFont TForm::FontFor(int pixelsPerInch) const {
    return createFont(WideFromAnsi(model_.fontName), ScaledFontHeight(model_.fontHeight, DesignedAt(), pixelsPerInch));
}

LayoutScale TForm::ScaleFor(HFONT font, int pixelsPerInch) const {
    return NeedsScaling(DesignedAt(), pixelsPerInch) ? LayoutScale(textHeight(font), model_.textHeight)
                                                 : LayoutScale();
}

SIZE TForm::WindowSize(const LayoutScale& scale, int framePixelsPerInch) const {
    return windowSizeAround(scale(model_.clientWidth), scale(model_.clientHeight), framePixelsPerInch);
}

// From the description, never from the layout before. The system draws the frame at the window's own
// resolution, on a change already the new one.
void TForm::LayOutForResolution(int pixelsPerInch, POINT topLeft) {
    GdiFont font = FontFor(pixelsPerInch);
    const LayoutScale scale = ScaleFor(font.get(), pixelsPerInch);
    const SIZE size = WindowSize(scale, windowPixelsPerInch(handle_));
    SetWindowPos(handle_, nullptr, topLeft.x, topLeft.y, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    for (TControl* control : controls_) {
        control->LayOut(scale, font.get());
    }
    InvalidateRect(handle_, nullptr, TRUE);
    // The font before goes only now that no control draws with it.
    std::swap(font_, font);
}

// Created in the dialog manager's focus order: by tab order, then the rest as declared. Insertion keeps
// equals in order; std::stable_sort would add 2.5 KiB of merging for a handful of controls.
void TForm::CreateControlWindows(const LayoutScale& scale) {
    const auto before = [this](std::size_t a, std::size_t b) {
        const auto tabA = controls_[a]->TabOrder();
        const auto tabB = controls_[b]->TabOrder();
        return tabA.has_value() && (!tabB.has_value() || *tabA < *tabB);
    };
    std::vector<std::size_t> order(controls_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
        for (std::size_t j = i; j > 0 && before(order[j], order[j - 1]); --j) {
            std::swap(order[j], order[j - 1]);
        }
    }
    for (const std::size_t i : order) {
        controls_[i]->CreateWindowIn(handle_, firstControlId + static_cast<int>(i), scale, font_.get());
    }
}

void TForm::Show() {
    ShowWindow(handle_, SW_SHOWNORMAL);
    UpdateWindow(handle_);
    SetForegroundWindow(handle_);
    RestoreFocus();
}

// Below firstControlId the index wraps round to beyond every control's.
TControl* TForm::ControlWithId(int id) const {
    const auto index = static_cast<std::size_t>(id - firstControlId);
    return index < controls_.size() ? controls_[index] : nullptr;
}

TControl* TForm::ControlNamed(std::string_view name) const {
    const auto found = std::ranges::find(controls_, name, &TControl::Name);
    return found == controls_.end() ? nullptr : *found;
}

void TForm::RestoreFocus() const {
    HWND target = focusBeforeDeactivation_;
    if (target == nullptr || IsChild(handle_, target) == FALSE) {
        const TControl* active = ControlNamed(model_.activeControl);
        target = active != nullptr ? active->Handle() : handle_;
    }
    SetFocus(target);
}

LRESULT CALLBACK TForm::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallbackBoundary([=] {
        if (message == WM_NCCREATE) {
            auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            form->handle_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        }
        auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        return form != nullptr ? form->HandleMessage(message, wParam, lParam)
                               : DefWindowProcW(window, message, wParam, lParam);
    });
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // Enter and Escape arrive as IDOK and IDCANCEL, which no control has.
        if (TControl* control = ControlWithId(LOWORD(wParam)); control != nullptr && lParam != 0) {
            control->Notify(HIWORD(wParam));
        }
        return 0;
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
        // DefWindowProc would focus the form itself on every activation, so a click on the caption or
        // Alt+Tab back would leave no control focused; the focus is kept and put back, as a dialog does.
        if (LOWORD(wParam) == WA_INACTIVE) {
            focusBeforeDeactivation_ = GetFocus();
        } else {
            RestoreFocus();
        }
        return 0;
    case getDpiScaledSizeMessage: {
        // Asked before a move to another resolution, so that the rectangle the system then suggests has
        // the rule's size, not the window's scaled by the resolutions.
        const int pixelsPerInch = static_cast<int>(wParam);
        const GdiFont font = FontFor(pixelsPerInch);
        *reinterpret_cast<SIZE*>(lParam) = WindowSize(ScaleFor(font.get(), pixelsPerInch), pixelsPerInch);
        return TRUE;
    }
    case dpiChangedMessage: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        LayOutForResolution(HIWORD(wParam), {suggested->left, suggested->top});
        return 0;
    }
    case WM_DESTROY:
        if (endsApplication_) {
            PostQuitMessage(0);
        }
        return 0;
    case WM_NCDESTROY: {
        HWND window = std::exchange(handle_, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

}  // namespace forms

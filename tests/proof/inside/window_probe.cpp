// Loaded into the running program by the proof tests, so that what the user
// sees is measured where it is drawn: GDI objects such as a control's font
// belong to the program's process and mean nothing in another one.

#include "inside_view.hpp"

#include <iterator>
#include <string>
#include <vector>

namespace {

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Line breaks are no glyphs; every other character must have one.
std::wstring printable(const std::wstring& text) {
    std::wstring shown;
    for (const wchar_t character : text) {
        if (character >= L' ') {
            shown += character;
        }
    }
    return shown;
}

void countMissingGlyphs(HDC dc, const std::wstring& text, proof::InsideControl& seen) {
    const std::wstring shown = printable(text);
    if (shown.empty()) {
        return;
    }
    std::vector<WORD> glyphs(shown.size());
    GetGlyphIndicesW(dc, shown.c_str(), static_cast<int>(shown.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (glyphs[index] == 0xFFFF) {
            if (seen.missingGlyphs++ == 0) {
                seen.firstMissing = shown[index];
            }
        }
    }
}

void lookAtControl(HWND control, proof::InsideControl& seen) {
    seen.window = reinterpret_cast<std::uintptr_t>(control);
    auto* const font = reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0));
    HDC dc = GetDC(control);
    const HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    GetTextFaceW(dc, static_cast<int>(proof::insideFaceLength), seen.face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    seen.fontHeight = metrics.tmHeight;
    const std::wstring text = textOf(control);
    if (!text.empty()) {
        RECT bounds{};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
                  DT_CALCRECT | DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
        seen.textWidth = bounds.right - bounds.left;
        seen.textHeight = bounds.bottom - bounds.top;
    }
    countMissingGlyphs(dc, text, seen);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
}

BOOL CALLBACK lookAtChild(HWND control, LPARAM parameter) {
    proof::InsideView& view = *reinterpret_cast<proof::InsideView*>(parameter);
    if (view.controlCount == proof::insideMaxControls) {
        return FALSE;
    }
    lookAtControl(control, view.controls[view.controlCount++]);
    return TRUE;
}

// The caption's buttons are Marlett's glyphs; "r" is the close button's cross.
void lookForMarlett(proof::InsideView& view) {
    HFONT marlett = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SYMBOL_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, L"Marlett");
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, marlett);
    GetTextFaceW(dc, static_cast<int>(proof::insideFaceLength), view.marlettFace);
    WORD glyph = 0;
    view.marlettHasCloseGlyph =
        GetGlyphIndicesW(dc, L"r", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 && glyph != 0xFFFF
            ? 1
            : 0;
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(marlett);
}

// A new thread has no activation context or awareness of its own, so these
// are the process's: the setting the system reads from the manifest when the
// program starts, and what it made of it.
void lookAtDpiAwareness(proof::InsideView& view) {
    QueryActCtxSettingsW(0, nullptr, L"http://schemas.microsoft.com/SMI/2005/WindowsSettings",
                         L"dpiAware", view.dpiAwareSetting, std::size(view.dpiAwareSetting),
                         nullptr);
    view.processAwareness = GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext());
    view.systemDpi = GetDpiForSystem();
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI LookAtWindow(void* parameter) {
    auto& view = *static_cast<proof::InsideView*>(parameter);
    auto* const form = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(view.form));
    DWORD owner = 0;
    GetWindowThreadProcessId(form, &owner);
    if (owner != GetCurrentProcessId()) {
        return ERROR_INVALID_WINDOW_HANDLE;
    }
    EnumChildWindows(form, lookAtChild, reinterpret_cast<LPARAM>(&view));
    lookForMarlett(view);
    lookAtDpiAwareness(view);
    view.looked = 1;
    return ERROR_SUCCESS;
}

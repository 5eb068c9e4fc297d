// Loaded into the running program by the proof tests as a hook on the
// window's own thread, so that what the user sees is measured where it is
// drawn, by the thread that draws it: GDI objects such as a control's font
// belong to the program's process and mean nothing in another one. Its
// messages go to windows of that same thread: direct calls, which wait on
// no other thread.

#include "inside_view.hpp"
#include "shared_with_the_test.hpp"

#include <atomic>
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
    GetTextFaceW(dc, static_cast<int>(proof::InsideFaceLength), seen.face);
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
    if (view.controlCount == proof::InsideMaxControls) {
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
    GetTextFaceW(dc, static_cast<int>(proof::InsideFaceLength), view.marlettFace);
    WORD glyph = 0;
    view.marlettHasCloseGlyph =
        GetGlyphIndicesW(dc, L"r", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 && glyph != 0xFFFF
            ? 1
            : 0;
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(marlett);
}

// Between two messages the program's thread has set no awareness of its own,
// so this is the process's: what the system made of the manifest's settings.
void lookAtDpiAwareness(proof::InsideView& view) {
    view.processAwareness = GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext());
    view.systemDpi = GetDpiForSystem();
}

// As Windows does when the window moves to a screen of another resolution.
void changeResolution(HWND form, proof::InsideResolutionChange& change) {
    const UINT pixelsPerInch = change.pixelsPerInch;
    RECT suggested = change.suggested;
    SIZE size{suggested.right - suggested.left, suggested.bottom - suggested.top};
    change.askedForSize =
        SendMessageW(form, WM_GETDPISCALEDSIZE, pixelsPerInch, reinterpret_cast<LPARAM>(&size)) != FALSE
            ? 1
            : 0;
    if (change.askedForSize == 1) {
        change.askedSize = size;
        suggested.right = suggested.left + size.cx;
        suggested.bottom = suggested.top + size.cy;
    }
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(pixelsPerInch, pixelsPerInch),
                 reinterpret_cast<LPARAM>(&suggested));
}

void lookAtWindow(proof::InsideView& view) {
    view.probeThread = GetCurrentThreadId();
    const HWND form = proof::FormOnThisThread(view.form, view.looked);
    if (form == nullptr) {
        return;
    }
    if (view.change.pixelsPerInch != 0) {
        changeResolution(form, view.change);
    }
    view.controlCount = 0;
    EnumChildWindows(form, lookAtChild, reinterpret_cast<LPARAM>(&view));
    lookForMarlett(view);
    lookAtDpiAwareness(view);
    proof::SetProbeProgress(view.looked, proof::ProbeDone);
}

// Into the test's shared memory, if it is still there.
void lookIntoTheSharedView(WPARAM look) {
    proof::WithSharedFromTheTest<proof::InsideView>(
        proof::InsideViewName(GetCurrentProcessId()), [look](proof::InsideView& view) {
            if (view.look != look) {
                return;
            }
            std::atomic_ref<std::uint32_t>(view.hookCalls).fetch_add(1);
            lookAtWindow(view);
        });
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK LookAtWindowHook(int code, WPARAM removal,
                                                                    LPARAM message) {
    auto* const taken = reinterpret_cast<MSG*>(message);
    const UINT probeMessage = proof::RegisteredMessage<&proof::InsideProbeMessage>();
    if (code == HC_ACTION && removal == PM_REMOVE && taken->message == probeMessage) {
        // The program itself never sees the message.
        taken->message = WM_NULL;
        lookIntoTheSharedView(taken->wParam);
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

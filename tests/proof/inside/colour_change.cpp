// The probe's part that changes the system's colours inside the program
// (see colour_change.hpp).

#include "colour_change.hpp"

#include <atomic>

namespace {

void changeColours(proof::ColourChange& change) {
    auto* const form = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(change.form));
    if (GetWindowThreadProcessId(form, nullptr) != GetCurrentThreadId()) {
        std::atomic_ref<std::int32_t>(change.changed).store(-1, std::memory_order_release);
        return;
    }
    change.previousButtonFace = GetSysColor(COLOR_BTNFACE);
    change.previousWindowText = GetSysColor(COLOR_WINDOWTEXT);
    const INT elements[] = {COLOR_BTNFACE, COLOR_WINDOWTEXT};
    const COLORREF colours[] = {change.buttonFace, change.windowText};
    SetSysColors(2, elements, colours);
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    std::atomic_ref<std::int32_t>(change.changed).store(1, std::memory_order_release);
}

void changeAsTheSharedMemorySays() {
    HANDLE mapping = OpenFileMappingW(FILE_MAP_READ | FILE_MAP_WRITE, FALSE,
                                      proof::ColourChangeName(GetCurrentProcessId()).c_str());
    if (mapping == nullptr) {
        return;
    }
    void* const shared = MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0,
                                       sizeof(proof::ColourChange));
    if (shared != nullptr) {
        changeColours(*static_cast<proof::ColourChange*>(shared));
        UnmapViewOfFile(shared);
    }
    CloseHandle(mapping);
}

UINT changeMessage() {
    static const UINT message = RegisterWindowMessageW(proof::colourChangeMessage);
    return message;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ChangeSystemColoursHook(int code, WPARAM sender,
                                                                          LPARAM message) {
    const auto* const sent = reinterpret_cast<const CWPSTRUCT*>(message);
    if (code == HC_ACTION && sent->message == changeMessage()) {
        changeAsTheSharedMemorySays();
    }
    return CallNextHookEx(nullptr, code, sender, message);
}

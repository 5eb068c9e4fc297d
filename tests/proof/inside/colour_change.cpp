// The probe's part that changes the system's colours inside the program
// (see colour_change.hpp).

#include "colour_change.hpp"
#include "shared_with_the_test.hpp"

namespace {

void changeColours(proof::ColourChange& change) {
    const HWND form = proof::FormOnThisThread(change.form, change.changed);
    if (form == nullptr) {
        return;
    }
    change.previousButtonFace = GetSysColor(COLOR_BTNFACE);
    change.previousWindowText = GetSysColor(COLOR_WINDOWTEXT);
    const INT elements[] = {COLOR_BTNFACE, COLOR_WINDOWTEXT};
    const COLORREF colours[] = {change.buttonFace, change.windowText};
    SetSysColors(2, elements, colours);
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    proof::SetProbeProgress(change.changed, proof::ProbeDone);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ChangeSystemColoursHook(int code, WPARAM sender,
                                                                          LPARAM message) {
    const auto* const sent = reinterpret_cast<const CWPSTRUCT*>(message);
    const UINT changeMessage = proof::RegisteredMessage<&proof::colourChangeMessage>();
    if (code == HC_ACTION && sent->message == changeMessage) {
        proof::WithSharedFromTheTest<proof::ColourChange>(
            proof::ColourChangeName(GetCurrentProcessId()), changeColours);
    }
    return CallNextHookEx(nullptr, code, sender, message);
}

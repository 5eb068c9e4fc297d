#include "changed_system_colours.hpp"

#include "inside/colour_change.hpp"
#include "test_support/bounded_send.hpp"
#include "test_support/program_folder.hpp"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace proof {
namespace {

using namespace support;

using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, decltype(&CloseHandle)>;
using View = std::unique_ptr<void, decltype(&UnmapViewOfFile)>;
using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)>;
using Hook = std::unique_ptr<std::remove_pointer_t<HHOOK>, decltype(&UnhookWindowsHookEx)>;

std::runtime_error lastError(const std::string& what) {
    return std::runtime_error(what + " (error " + std::to_string(GetLastError()) + ")");
}

Module loadedProbe() {
    Module probe(LoadLibraryW((ThisProgramsFolder() / L"window_probe.dll").c_str()), FreeLibrary);
    if (probe == nullptr) {
        throw lastError("cannot load the window probe");
    }
    return probe;
}

HOOKPROC hookOf(HMODULE probe) {
    // Through void*: GetProcAddress knows no function's type.
    auto* const hook = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(probe, colourChangeEntry)));
    if (hook == nullptr) {
        throw std::runtime_error("the window probe has no colour change hook");
    }
    return hook;
}

}  // namespace

ChangedSystemColours::ChangedSystemColours(const ProgramDriver& program, SystemColours colours)
    : form_(program.Form()), processId_(program.ProcessId()), previous_(change(colours)) {}

ChangedSystemColours::~ChangedSystemColours() {
    try {
        (void)change(previous_);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // The program is ended with the test anyway, and its colours with it.
    }
}

SystemColours ChangedSystemColours::change(SystemColours colours) const {
    const Handle mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                            sizeof(ColourChange),
                                            ColourChangeName(processId_).c_str()),
                         CloseHandle);
    if (mapping == nullptr) {
        throw lastError("cannot make the colour change's shared memory");
    }
    const View view(MapViewOfFile(mapping.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0,
                                  sizeof(ColourChange)),
                    UnmapViewOfFile);
    if (view == nullptr) {
        throw lastError("cannot map the colour change's shared memory");
    }
    auto& shared = *static_cast<ColourChange*>(view.get());
    shared = ColourChange{};
    shared.form = reinterpret_cast<std::uintptr_t>(form_);
    shared.buttonFace = colours.buttonFace;
    shared.windowText = colours.windowText;

    const Module probe = loadedProbe();
    const DWORD thread = GetWindowThreadProcessId(form_, nullptr);
    const Hook hook(SetWindowsHookExW(WH_CALLWNDPROC, hookOf(probe.get()), probe.get(), thread),
                    UnhookWindowsHookEx);
    if (hook == nullptr) {
        throw lastError("cannot hook the window's thread");
    }
    // The hook runs before the window's procedure gets the message, so it
    // has run once the send is answered.
    SendWithin(form_, RegisterWindowMessageW(colourChangeMessage), 0, 0);
    const std::int32_t changed =
        std::atomic_ref<std::int32_t>(shared.changed).load(std::memory_order_acquire);
    if (changed != 1) {
        throw std::runtime_error(changed == 0
                                     ? "the colour change's hook was not called in the program"
                                     : "the colour change's hook ran on another thread");
    }
    return {shared.previousButtonFace, shared.previousWindowText};
}

}  // namespace proof

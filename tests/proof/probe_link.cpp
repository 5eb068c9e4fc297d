#include "probe_link.hpp"

#include "inside/inside_view.hpp"
#include "test_support/program_folder.hpp"

#include <stdexcept>

namespace proof {
namespace {

std::runtime_error lastError(const std::string& what) {
    return std::runtime_error(what + " (error " + std::to_string(GetLastError()) + ")");
}

}  // namespace

SharedBlock::SharedBlock(const std::wstring& name, std::size_t size)
    : mapping_(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                  static_cast<DWORD>(size), name.c_str()),
               CloseHandle),
      view_(nullptr, UnmapViewOfFile) {
    if (mapping_ == nullptr) {
        throw lastError("cannot make the probe's shared memory");
    }
    view_.reset(MapViewOfFile(mapping_.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, size));
    if (view_ == nullptr) {
        throw lastError("cannot map the probe's shared memory");
    }
}

LoadedProbe::LoadedProbe()
    : probe_(LoadLibraryW((support::ThisProgramsFolder() / InsideProbeFile).c_str()), FreeLibrary) {
    if (probe_ == nullptr) {
        throw lastError("cannot load the window probe");
    }
}

Hook LoadedProbe::HookThread(int kind, const char* entry, DWORD thread) const {
    // Through void*: GetProcAddress knows no function's type.
    auto* const procedure =
        reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(probe_.get(), entry)));
    if (procedure == nullptr) {
        throw std::runtime_error(std::string("the window probe has no entry ") + entry);
    }
    Hook hook(SetWindowsHookExW(kind, procedure, probe_.get(), thread), UnhookWindowsHookEx);
    if (hook == nullptr) {
        throw lastError("cannot hook the window's thread");
    }
    return hook;
}

}  // namespace proof

#pragma once

// The test's end of a talk with the window probe (inside/), whichever of its
// hooks it asks for: a named block of shared memory that the probe opens
// inside the program, the probe loaded here, where its hooks' code is found,
// and one of its hooks on the window's thread while it is needed.

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace proof {

using Hook = std::unique_ptr<std::remove_pointer_t<HHOOK>, decltype(&UnhookWindowsHookEx)>;

// NAME's shared memory of SIZE bytes, made here; throws when it cannot be.
class SharedBlock {
public:
    SharedBlock(const std::wstring& name, std::size_t size);

    [[nodiscard]] void* Data() const { return view_.get(); }

private:
    std::unique_ptr<std::remove_pointer_t<HANDLE>, decltype(&CloseHandle)> mapping_;
    std::unique_ptr<void, decltype(&UnmapViewOfFile)> view_;
};

// The block of one struct the test and the probe share.
template <class Shared>
class SharedWithTheProbe {
public:
    explicit SharedWithTheProbe(const std::wstring& name) : block_(name, sizeof(Shared)) {}

    [[nodiscard]] Shared& operator*() const { return *static_cast<Shared*>(block_.Data()); }
    [[nodiscard]] Shared* operator->() const { return static_cast<Shared*>(block_.Data()); }

private:
    SharedBlock block_;
};

// The window probe, loaded here for as long as the object lives.
class LoadedProbe {
public:
    // Throws when the probe is not beside this program.
    LoadedProbe();

    // The probe's hook of that kind at ENTRY on THREAD, until the result
    // goes; throws when the probe has no such entry or the hook cannot be set.
    [[nodiscard]] Hook HookThread(int kind, const char* entry, DWORD thread) const;

private:
    std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> probe_;
};

}  // namespace proof

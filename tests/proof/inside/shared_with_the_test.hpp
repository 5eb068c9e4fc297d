#pragma once

// How the probe, inside the program, and the test talk through what the test
// shares with it: a named file mapping that the test made for this process
// and may already have given up, which is then left alone; and in it a
// progress word that says how far the probe got.

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace proof {

template <typename Shared, typename Use>
void WithSharedFromTheTest(const std::wstring& name, Use use) {
    HANDLE mapping = OpenFileMappingW(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, name.c_str());
    if (mapping == nullptr) {
        return;
    }
    void* const shared = MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(Shared));
    if (shared != nullptr) {
        use(*static_cast<Shared*>(shared));
        UnmapViewOfFile(shared);
    }
    CloseHandle(mapping);
}

// The message registered under *NAME, registered once: the hook asks for it
// with every message of the window's thread.
template <const wchar_t* const* Name>
[[nodiscard]] UINT RegisteredMessage() {
    static const UINT message = RegisterWindowMessageW(*Name);
    return message;
}

// The progress word's values: the probe has not finished, has, or was called
// on a thread that does not own the window and did nothing.
inline constexpr std::int32_t ProbeNotDone = 0;
inline constexpr std::int32_t ProbeDone = 1;
inline constexpr std::int32_t ProbeOnAnotherThread = -1;

[[nodiscard]] inline std::int32_t ProbeProgress(std::int32_t& word) {
    return std::atomic_ref<std::int32_t>(word).load(std::memory_order_acquire);
}

// Set last, once everything else the probe fills in is there.
inline void SetProbeProgress(std::int32_t& word, std::int32_t progress) {
    std::atomic_ref<std::int32_t>(word).store(progress, std::memory_order_release);
}

// FORM as the test gave it, when the probe runs on the thread that owns it;
// otherwise nullptr, and the progress word says so.
[[nodiscard]] inline HWND FormOnThisThread(std::uint64_t form, std::int32_t& word) {
    auto* const window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(form));
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) {
        SetProbeProgress(word, ProbeOnAnotherThread);
        return nullptr;
    }
    return window;
}

}  // namespace proof

/*
 * Collects a process's GDI, USER, handle, memory and window counts through separate system calls
 * made one after another, and prints them on one line for comparison.
 */
#include "process_counters.hpp"

#include "process_lookup.hpp"

#include <psapi.h>

#include <stdexcept>

namespace proof {

ProcessCounters CountersOf(DWORD processId) {
    HANDLE process =
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (process == nullptr) {
        throw std::runtime_error("the program's process cannot be opened");
    }
    ProcessCounters counters;
    counters.gdiObjects = GetGuiResources(process, GR_GDIOBJECTS);
    counters.userObjects = GetGuiResources(process, GR_USEROBJECTS);
    GetProcessHandleCount(process, &counters.handles);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    // If the memory query fails, committedBytes keeps its initial 0.
    if (GetProcessMemoryInfo(process, &memory, sizeof memory) != FALSE) {
        counters.committedBytes = memory.PagefileUsage;
    }
    CloseHandle(process);
    // Works from the process id, so the handle can be closed before it.
    counters.windows = WindowCountOf(processId);
    return counters;
}

std::ostream& operator<<(std::ostream& out, const ProcessCounters& counters) {
    // Whole KiB, rounded down: 2047 bytes print as 1.
    return out << "GDI objects " << counters.gdiObjects << ", USER objects "
               << counters.userObjects << ", handles " << counters.handles << ", committed "
               << counters.committedBytes / 1024 << " KiB, windows " << counters.windows;
}

}  // namespace proof

#pragma once

// What one process holds, as the system counts it.

#include <windows.h>

#include <cstddef>
#include <ostream>

namespace proof {

struct ProcessCounters {
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
    DWORD handles = 0;
    std::size_t committedBytes = 0;
    int windows = 0;
};

[[nodiscard]] ProcessCounters CountersOf(DWORD processId);

std::ostream& operator<<(std::ostream& out, const ProcessCounters& counters);

}  // namespace proof

#include "process_lookup.hpp"

#include "test_support/window_controls.hpp"

#include <tlhelp32.h>

#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace proof {

using support::ChildrenOf;
using support::TopLevelWindowsOf;

int WindowCountOf(DWORD processId) {
    const std::vector<HWND> windows = TopLevelWindowsOf(processId);
    return static_cast<int>(std::accumulate(
        windows.begin(), windows.end(), std::size_t{0},
        [](std::size_t count, HWND window) { return count + 1 + ChildrenOf(window).size(); }));
}

bool AnyProcessNamed(std::wstring_view fileName) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("no list of processes");
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more != FALSE && !found;
         more = Process32NextW(snapshot, &entry)) {
        found = CompareStringOrdinal(entry.szExeFile, -1, fileName.data(),
                                     static_cast<int>(fileName.size()), TRUE) == CSTR_EQUAL;
    }
    CloseHandle(snapshot);
    return found;
}

}  // namespace proof

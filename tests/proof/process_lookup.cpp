#include "process_lookup.hpp"

#include "test_support/window_controls.hpp"

#include <tlhelp32.h>

#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace proof {
namespace {

// Calls VISIT with each entry of a Toolhelp snapshot of KIND, until it
// returns false.
template <class Entry, class Visit>
void visitSnapshot(DWORD kind, BOOL(WINAPI* first)(HANDLE, Entry*),
                   BOOL(WINAPI* next)(HANDLE, Entry*), Visit visit) {
    HANDLE snapshot = CreateToolhelp32Snapshot(kind, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("no Toolhelp snapshot of the system");
    }
    Entry entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = first(snapshot, &entry); more != FALSE && visit(entry);
         more = next(snapshot, &entry)) {
    }
    CloseHandle(snapshot);
}

}  // namespace

using support::ChildrenOf;
using support::TopLevelWindowsOf;

int WindowCountOf(DWORD processId) {
    const std::vector<HWND> windows = TopLevelWindowsOf(processId);
    return static_cast<int>(std::accumulate(
        windows.begin(), windows.end(), std::size_t{0},
        [](std::size_t count, HWND window) { return count + 1 + ChildrenOf(window).size(); }));
}

int ThreadCountOf(DWORD processId) {
    int count = 0;
    visitSnapshot<THREADENTRY32>(TH32CS_SNAPTHREAD, Thread32First, Thread32Next,
                                 [&](const THREADENTRY32& entry) {
        count += entry.th32OwnerProcessID == processId ? 1 : 0;
        return true;
    });
    return count;
}

bool AnyProcessNamed(std::wstring_view fileName) {
    bool found = false;
    visitSnapshot<PROCESSENTRY32W>(TH32CS_SNAPPROCESS, Process32FirstW, Process32NextW,
                                   [&](const PROCESSENTRY32W& entry) {
        found = CompareStringOrdinal(entry.szExeFile, -1, fileName.data(),
                                     static_cast<int>(fileName.size()), TRUE) == CSTR_EQUAL;
        return !found;
    });
    return found;
}

}  // namespace proof

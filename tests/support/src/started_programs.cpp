#include "test_support/started_programs.hpp"

#include <vector>

namespace support {
namespace {

// How long an ended process may take to go.
constexpr DWORD endingLimitMs = 5000;
// The exit code of a program ended for a test that hung.
constexpr UINT endedForAHang = 124;

struct Started {
    SRWLOCK lock = SRWLOCK_INIT;
    std::vector<HANDLE> processes;
};

Started& started() {
    static Started shared;
    return shared;
}

}  // namespace

void RememberStartedProgram(HANDLE process) {
    AcquireSRWLockExclusive(&started().lock);
    started().processes.push_back(process);
    ReleaseSRWLockExclusive(&started().lock);
}

void ForgetStartedProgram(HANDLE process) {
    AcquireSRWLockExclusive(&started().lock);
    std::erase(started().processes, process);
    ReleaseSRWLockExclusive(&started().lock);
}

void EndStartedPrograms() {
    // Held to the end, so that no handle is closed while it is used here.
    AcquireSRWLockExclusive(&started().lock);
    for (HANDLE process : started().processes) {
        TerminateProcess(process, endedForAHang);
    }
    for (HANDLE process : started().processes) {
        WaitForSingleObject(process, endingLimitMs);
    }
    ReleaseSRWLockExclusive(&started().lock);
}

}  // namespace support

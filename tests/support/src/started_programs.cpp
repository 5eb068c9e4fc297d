#include "test_support/started_programs.hpp"

#include "test_support/case_watchdog.hpp"

#include <vector>

namespace support {
namespace {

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
        TerminateProcess(process, HungExitCode);
    }
    for (HANDLE process : started().processes) {
        // Not TryWaitFor: this runs on the watchdog's thread, while the hung
        // case may hold a wait of its own.
        WaitForSingleObject(process, static_cast<DWORD>(EndingLimit.count()));
    }
    ReleaseSRWLockExclusive(&started().lock);
}

}  // namespace support

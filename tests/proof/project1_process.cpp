/*
 * Starts Project1.exe from the test program's own folder and waits for its main window, so that a
 * constructed Project1Process has had a window to work with. The two lookups take a process id or
 * a file name instead and need no such object. Counting windows passes one tally through two
 * nested enumerations, the outer one choosing windows by their process and the inner one adding
 * their children.
 */
#include "project1_process.hpp"

#include "oracle/main_form.hpp"
#include "test_support/program_folder.hpp"

#include <tlhelp32.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace proof {
namespace {

using namespace support;

struct WindowCount {
    DWORD processId;
    int count;
};

BOOL CALLBACK countChild(HWND /*window*/, LPARAM tally) {
    ++reinterpret_cast<WindowCount*>(tally)->count;
    return TRUE;
}

BOOL CALLBACK countOwnWindows(HWND window, LPARAM tallyParameter) {
    auto& tally = *reinterpret_cast<WindowCount*>(tallyParameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == tally.processId) {
        ++tally.count;
        // EnumChildWindows also visits children of children, so countChild need not descend
        // itself.
        EnumChildWindows(window, countChild, tallyParameter);
    }
    return TRUE;
}

}  // namespace

Project1Process::Project1Process() : program_(ThisProgramsFolder() / "Project1.exe") {
    if (!program_.Started()) {
        throw std::runtime_error("Project1.exe did not start");
    }
    // The window must match both class and caption. The temporary string lasts until the call
    // returns, which keeps its c_str() valid throughout the wait.
    mainWindow_ = program_.WaitForWindow(L"TForm1", std::wstring(oracle::Caption.wide).c_str(),
                                         std::chrono::seconds(20));
    if (mainWindow_ == nullptr) {
        throw std::runtime_error("Project1.exe showed no main window");
    }
}

int WindowCountOf(DWORD processId) {
    WindowCount tally{processId, 0};
    EnumWindows(countOwnWindows, reinterpret_cast<LPARAM>(&tally));
    return tally.count;
}

bool AnyProcessNamed(std::wstring_view fileName) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("no list of processes");
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    // Stops at the first match; an end of the list without one leaves FOUND false.
    for (BOOL more = Process32FirstW(snapshot, &entry); more != FALSE && !found;
         more = Process32NextW(snapshot, &entry)) {
        found = CompareStringOrdinal(entry.szExeFile, -1, fileName.data(),
                                     static_cast<int>(fileName.size()), TRUE) == CSTR_EQUAL;
    }
    CloseHandle(snapshot);
    return found;
}

}  // namespace proof

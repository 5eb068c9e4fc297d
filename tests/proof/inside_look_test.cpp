// The probe looks from the thread that owns the window, and a look leaves
// nothing of the test's running in the program: no thread, and no hook on
// the window's thread once it is over. (Wine keeps a hook's DLL loaded after
// the hook is removed, so the DLL itself may stay.)

#include "inside_look.hpp"
#include "test_support/project1_process.hpp"
#include "test_support/window_text.hpp"

#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <stdexcept>

namespace proof {
namespace {

int threadCountOf(DWORD processId) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("no list of threads");
    }
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more != FALSE;
         more = Thread32Next(snapshot, &entry)) {
        count += entry.th32OwnerProcessID == processId ? 1 : 0;
    }
    CloseHandle(snapshot);
    return count;
}

TEST(InsideLook, RunsOnTheWindowsThreadAndLeavesNoThreadOrHookBehind) {
    const support::Project1Process program;
    const DWORD windowsThread = GetWindowThreadProcessId(program.Form(), nullptr);
    const int threadsBefore = threadCountOf(program.ProcessId());
    InsideLook look(program);
    for (const char* const which : {"first look", "second look"}) {
        SCOPED_TRACE(which);
        const InsideView view = look.Look();
        EXPECT_EQ(view.probeThread, windowsThread);
        EXPECT_EQ(look.HookCalls(), 1U);
        look.PostTheProbesMessage();
        // Sent messages overtake posted ones, so the thread may take the
        // message only after the sends below are answered: a hook left there
        // shows in the count once the thread has caught up, and the next
        // look's hook leaves a message of this look alone.
        ASSERT_TRUE(support::Answers(program.Form()));
        ASSERT_TRUE(support::Answers(program.Form()));
        EXPECT_EQ(look.HookCalls(), 1U) << "a hook of the probe is still on the window's thread";
    }
    EXPECT_EQ(threadCountOf(program.ProcessId()), threadsBefore);
    EXPECT_TRUE(support::Answers(program.Form()));
}

}  // namespace
}  // namespace proof

// The probe looks from the thread that owns the window, and a look leaves
// nothing of the test's running in the program: no thread, and no hook on
// the window's thread once it is over. (Wine keeps a hook's DLL loaded after
// the hook is removed, so the DLL itself may stay.)

#include "inside_look.hpp"
#include "process_lookup.hpp"
#include "test_support/program_driver.hpp"

#include <gtest/gtest.h>

namespace proof {
namespace {

TEST(InsideLook, RunsOnTheWindowsThreadAndLeavesNoThreadOrHookBehind) {
    const support::ProgramDriver program;
    const DWORD windowsThread = GetWindowThreadProcessId(program.Form(), nullptr);
    const int threadsBefore = ThreadCountOf(program.ProcessId());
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
        ASSERT_TRUE(program.Answers());
        ASSERT_TRUE(program.Answers());
        EXPECT_EQ(look.HookCalls(), 1U) << "a hook of the probe is still on the window's thread";
    }
    EXPECT_EQ(ThreadCountOf(program.ProcessId()), threadsBefore);
    EXPECT_TRUE(program.Answers());
}

}  // namespace
}  // namespace proof

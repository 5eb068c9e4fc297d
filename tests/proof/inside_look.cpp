#include "inside_look.hpp"

#include "inside/shared_with_the_test.hpp"
#include "test_support/bounded_send.hpp"
#include "test_support/time_limit.hpp"
#include "test_support/waiting.hpp"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>

namespace proof {
namespace {

using namespace std::chrono_literals;
using namespace support;

// Looking takes the window's thread some milliseconds; the rest is for a
// loaded machine and the probe's first load there.
constexpr auto probeLimit = 20s;

}  // namespace

InsideLook::InsideLook(const ProgramDriver& program)
    : form_(program.Form()),
      threadId_(GetWindowThreadProcessId(program.Form(), nullptr)),
      processId_(program.ProcessId()),
      message_(RegisterWindowMessageW(InsideProbeMessage)),
      shared_(InsideViewName(processId_)) {
    if (threadId_ == 0 || message_ == 0) {
        throw std::runtime_error("no window thread or probe's message");
    }
}

InsideView InsideLook::Look() {
    return LookAfter(InsideResolutionChange{});
}

InsideView InsideLook::LookAfterResolutionChange(UINT pixelsPerInch, const RECT& suggested) {
    InsideResolutionChange change{};
    change.pixelsPerInch = pixelsPerInch;
    change.suggested = suggested;
    return LookAfter(change);
}

InsideView InsideLook::LookAfter(const InsideResolutionChange& change) {
    InsideView& shared = *shared_;
    shared = InsideView{};
    shared.form = reinterpret_cast<std::uintptr_t>(form_);
    shared.change = change;
    shared.look = ++looks_;
    Hook hook = probe_.HookThread(WH_GETMESSAGE, InsideProbeEntry, threadId_);
    PostMessageW(form_, message_, looks_, 0);
    const std::string awaited = "the window probe's findings from thread " +
                                std::to_string(threadId_) + " of Project1.exe (process " +
                                std::to_string(processId_) + "), hooked there";
    const bool answered = TryWaitFor(
        awaited, [&] { return ProbeProgress(shared.looked) != ProbeNotDone; }, probeLimit);
    hook.reset();
    if (!answered) {
        throw std::runtime_error("waited " + std::to_string(TimeLimit(probeLimit).count()) +
                                 " ms in vain for " + awaited + "; called " +
                                 std::to_string(HookCalls()) + " times; the hook is removed");
    }
    if (ProbeProgress(shared.looked) != ProbeDone) {
        throw std::runtime_error("the probe ran on thread " + std::to_string(shared.probeThread) +
                                 ", which does not own the window");
    }
    return shared;
}

std::uint32_t InsideLook::HookCalls() const {
    return std::atomic_ref<std::uint32_t>(shared_->hookCalls).load();
}

void InsideLook::PostTheProbesMessage() const {
    PostMessageW(form_, message_, looks_, 0);
    // The first answer may come before the thread takes its posted messages;
    // the second comes after it has taken the one posted before.
    SendWithin(form_, WM_NULL, 0, 0);
    SendWithin(form_, WM_NULL, 0, 0);
}

InsideView LookInside(const ProgramDriver& program) {
    InsideLook look(program);
    return look.Look();
}

const InsideControl& SeenControl(const InsideView& view, HWND control) {
    for (std::uint32_t index = 0; index < view.controlCount; ++index) {
        if (view.controls[index].window == reinterpret_cast<std::uintptr_t>(control)) {
            return view.controls[index];
        }
    }
    throw std::runtime_error("the probe did not see a control of the window");
}

}  // namespace proof

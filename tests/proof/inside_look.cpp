#include "inside_look.hpp"

#include "test_support/bounded_send.hpp"
#include "test_support/program_folder.hpp"
#include "test_support/time_limit.hpp"
#include "test_support/waiting.hpp"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace proof {
namespace {

using namespace std::chrono_literals;
using namespace support;

// Looking takes the window's thread some milliseconds; the rest is for a
// loaded machine and the probe's first load there.
constexpr auto probeLimit = 20s;

std::string lastError(const std::string& what) {
    return what + " (error " + std::to_string(GetLastError()) + ")";
}

// Zero while the probe has not finished, 1 once it has, -1 when it ran on a
// thread that does not own the window.
std::int32_t lookedState(InsideView& view) {
    return std::atomic_ref<std::int32_t>(view.looked).load(std::memory_order_acquire);
}

}  // namespace

InsideLook::InsideLook(const ProgramDriver& program)
    : form_(program.Form()),
      threadId_(GetWindowThreadProcessId(program.Form(), nullptr)),
      processId_(program.ProcessId()),
      message_(RegisterWindowMessageW(InsideProbeMessage)),
      mapping_(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                  sizeof(InsideView), InsideViewName(processId_).c_str()),
               CloseHandle),
      view_(nullptr, UnmapViewOfFile),
      probe_(LoadLibraryW((ThisProgramsFolder() / InsideProbeFile).c_str()), FreeLibrary) {
    if (mapping_ == nullptr) {
        throw std::runtime_error(lastError("cannot make the probe's shared memory"));
    }
    view_.reset(MapViewOfFile(mapping_.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0,
                              sizeof(InsideView)));
    if (view_ == nullptr) {
        throw std::runtime_error(lastError("cannot map the probe's shared memory"));
    }
    if (probe_ == nullptr) {
        throw std::runtime_error(lastError("cannot load the window probe"));
    }
    // Through void*: GetProcAddress knows no function's type.
    hook_ = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(probe_.get(), InsideProbeEntry)));
    if (hook_ == nullptr || threadId_ == 0 || message_ == 0) {
        throw std::runtime_error("no probe's hook, window thread or probe's message");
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
    Shared() = InsideView{};
    Shared().form = reinterpret_cast<std::uintptr_t>(form_);
    Shared().change = change;
    Shared().look = ++looks_;
    using Hook = std::unique_ptr<std::remove_pointer_t<HHOOK>, decltype(&UnhookWindowsHookEx)>;
    Hook hook(SetWindowsHookExW(WH_GETMESSAGE, hook_, probe_.get(), threadId_),
              UnhookWindowsHookEx);
    if (hook == nullptr) {
        throw std::runtime_error(lastError("cannot hook the window's thread"));
    }
    PostMessageW(form_, message_, looks_, 0);
    const std::string awaited = "the window probe's findings from thread " +
                                std::to_string(threadId_) + " of Project1.exe (process " +
                                std::to_string(processId_) + "), hooked there";
    const bool answered =
        TryWaitFor(awaited, [this] { return lookedState(Shared()) != 0; }, probeLimit);
    hook.reset();
    if (!answered) {
        throw std::runtime_error("waited " + std::to_string(TimeLimit(probeLimit).count()) +
                                 " ms in vain for " + awaited + "; called " +
                                 std::to_string(HookCalls()) + " times; the hook is removed");
    }
    if (lookedState(Shared()) != 1) {
        throw std::runtime_error("the probe ran on thread " + std::to_string(Shared().probeThread) +
                                 ", which does not own the window");
    }
    return Shared();
}

std::uint32_t InsideLook::HookCalls() const {
    return std::atomic_ref<std::uint32_t>(Shared().hookCalls).load();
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

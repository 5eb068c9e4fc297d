/*
 * Keeps one process-wide stack of the waits under way, so that another thread can tell what the
 * program is stuck on. Constructing an Awaiting pushes a wait and destroying it pops the top one,
 * so the objects must end in the reverse order of their making. CurrentAwaitedState reduces the
 * stack to two times for comparing, while DescribeAwaited puts it into words. One lock guards all
 * of it.
 */
#include "test_support/awaited.hpp"

#include "test_support/bounded_send.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

namespace support {
namespace {

// A wait as the watchdog may have to name it; fixed in size, so that noting
// one allocates nothing.
struct Wait {
    std::array<char, 200> what{};
    HWND window = nullptr;
    UINT message = 0;
    ULONGLONG started = 0;
    ULONGLONG deadline = 0;
    ULONGLONG ended = 0;
};

// Waits inside waits: polling a condition that reads a window, say.
constexpr std::size_t deepestNesting = 8;

struct State {
    SRWLOCK lock = SRWLOCK_INIT;
    std::array<Wait, deepestNesting> underWay{};
    std::size_t depth = 0;
    Wait last{};
    ULONGLONG lastProgress = GetTickCount64();
};

State& state() {
    static State shared;
    return shared;
}

// Holds the lock for a scope. An SRW lock is not recursive, so a thread holding one of these must
// not call anything here that takes another.
class Exclusive {
public:
    Exclusive() { AcquireSRWLockExclusive(&state().lock); }
    ~Exclusive() { ReleaseSRWLockExclusive(&state().lock); }
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;
};

void begin(const Wait& wait) {
    const Exclusive locked;
    State& shared = state();
    // A ninth nested wait is counted but not stored; the count must still rise, because each
    // destructor lowers it.
    if (shared.depth < deepestNesting) {
        shared.underWay[shared.depth] = wait;
    }
    ++shared.depth;
}

Wait started(std::chrono::milliseconds limit) {
    Wait wait;
    wait.started = GetTickCount64();
    wait.deadline = wait.started + static_cast<ULONGLONG>(limit.count());
    return wait;
}

std::string seconds(ULONGLONG milliseconds) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f s", static_cast<double>(milliseconds) / 1000);
    return text.data();
}

std::string named(const Wait& wait) {
    // WM_NULL is message 0, so the window is checked too.
    if (wait.window != nullptr || wait.message != 0) {
        return MessageName(wait.message) + " to " + DescribeWindow(wait.window);
    }
    return wait.what.data();
}

}  // namespace

Awaiting::Awaiting(std::string_view what, std::chrono::milliseconds limit) {
    Wait wait = started(limit);
    // Cuts the text to 199 bytes; the zeroed rest of the array ends the string.
    const std::size_t length = std::min(what.size(), wait.what.size() - 1);
    std::copy_n(what.begin(), length, wait.what.begin());
    begin(wait);
}

Awaiting::Awaiting(HWND window, UINT message, std::chrono::milliseconds limit) {
    Wait wait = started(limit);
    wait.window = window;
    wait.message = message;
    begin(wait);
}

Awaiting::~Awaiting() {
    const Exclusive locked;
    State& shared = state();
    --shared.depth;
    // Once lowered, depth is the index of the wait that is ending, if it had a slot.
    if (shared.depth < deepestNesting) {
        shared.last = shared.underWay[shared.depth];
    }
    shared.lastProgress = GetTickCount64();
    shared.last.ended = shared.lastProgress;
}

void NoteProgress() {
    const Exclusive locked;
    state().lastProgress = GetTickCount64();
    // A zero start time is what DescribeAwaited takes to mean that no wait has ended since.
    state().last = Wait{};
}

AwaitedState CurrentAwaitedState() {
    const Exclusive locked;
    const State& shared = state();
    AwaitedState now{shared.lastProgress, 0};
    for (std::size_t index = 0; index < std::min(shared.depth, deepestNesting); ++index) {
        // The latest deadline counts: an inner wait of 1 s inside an outer one of 10 s leaves the
        // outer's. With no wait under way it stays 0.
        now.waitDeadline = std::max(now.waitDeadline, shared.underWay[index].deadline);
    }
    return now;
}

std::string DescribeAwaited() {
    std::array<Wait, deepestNesting> underWay{};
    std::size_t depth = 0;
    Wait last;
    {
        const Exclusive locked;
        underWay = state().underWay;
        depth = std::min(state().depth, deepestNesting);
        last = state().last;
    }
    // Named outside the lock: naming a window asks the system about it.
    const ULONGLONG now = GetTickCount64();
    if (depth == 0) {
        if (last.started == 0) {
            return "nothing since the case started";
        }
        return "nothing now; last waited for " + named(last) + ", which ended " +
               seconds(now - last.ended) + " ago";
    }
    // Outermost first, such as "the window in front (for 3.0 s, limit 10.0 s); within that, ...".
    std::string description;
    for (std::size_t index = 0; index < depth; ++index) {
        const Wait& wait = underWay[index];
        description += (index == 0 ? "" : "; within that, ") + named(wait) + " (for " +
                       seconds(now - wait.started) + ", limit " +
                       seconds(wait.deadline - wait.started) + ")";
    }
    return description;
}

}  // namespace support

#pragma once

// What the test is waiting for at this moment, and when it last got
// something it waited for. Every bounded wait of this library says so here;
// the case watchdog reads it to tell a slow case from a stuck one and to
// name what a stuck one was waiting for.

#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>

namespace support {

// One wait, for as long as the object lives; its end counts as progress.
class Awaiting {
public:
    // WHAT is copied. LIMIT is how long the wait itself may take, stretched.
    Awaiting(std::string_view what, std::chrono::milliseconds limit);
    // A message sent to a window: described only when somebody asks, so that
    // a timed click costs no more than the send.
    Awaiting(HWND window, UINT message, std::chrono::milliseconds limit);
    ~Awaiting();
    Awaiting(const Awaiting&) = delete;
    Awaiting& operator=(const Awaiting&) = delete;
};

// A new case starts: progress, and nothing is awaited any more.
void NoteProgress();

struct AwaitedState {
    ULONGLONG lastProgress;  // GetTickCount64 when the last wait ended or a case started
    ULONGLONG waitDeadline;  // when the current wait gives up by itself; 0 with none
};

[[nodiscard]] AwaitedState CurrentAwaitedState();

// What is awaited now or was awaited last, with how long ago.
[[nodiscard]] std::string DescribeAwaited();

}  // namespace support

#pragma once

// The test's own message loop for a form it drives: the same dialog handling
// as the application's loop, run only as long as the test needs.

#include <windows.h>

// Handles every message waiting now.
void PumpMessages(HWND dialog);

// Handles messages until none has arrived for a short while. Input sent with
// SendInput reaches the queue through the server, and controls answer it with
// messages of their own, so one pass is not always enough.
void PumpUntilQuiet(HWND dialog);

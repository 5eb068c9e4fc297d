#include "test_support/waiting.hpp"

#include "test_support/awaited.hpp"
#include "test_support/time_limit.hpp"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace support {

bool TryWaitFor(std::string_view what, const std::function<bool()>& condition,
                std::chrono::milliseconds limit, std::chrono::milliseconds pollEvery) {
    const std::chrono::milliseconds stretched = TimeLimit(limit);
    const Awaiting awaiting(what, stretched);
    const auto giveUp = std::chrono::steady_clock::now() + stretched;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        if (pollEvery.count() == 0) {
            SwitchToThread();
        } else {
            Sleep(static_cast<DWORD>(pollEvery.count()));
        }
    }
    return true;
}

void WaitFor(std::string_view what, const std::function<bool()>& condition,
             std::chrono::milliseconds limit, std::chrono::milliseconds pollEvery) {
    if (!TryWaitFor(what, condition, limit, pollEvery)) {
        throw std::runtime_error("waited " + std::to_string(TimeLimit(limit).count()) +
                                 " ms in vain for " + std::string(what));
    }
}

}  // namespace support

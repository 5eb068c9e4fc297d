#pragma once

// Every callback from the system goes through here. An exception unwinding into the system's frames,
// which i686's DWARF-2 unwinder cannot cross, would make the program vanish without a word. The released
// program has no exceptions; the C++ library's faults reach the same report through runtime_faults.cpp.

#include "fault_report.hpp"

#include <exception>

namespace forms {

template <class Call>
auto CallbackBoundary(Call&& call) noexcept -> decltype(call()) {
#if __cpp_exceptions
    try {
        return call();
    } catch (const std::exception& fault) {
        ReportFaultAndEnd(fault.what());
    } catch (...) {
        ReportFaultAndEnd("an exception of an unknown type");
    }
#else
    return call();
#endif
}

}  // namespace forms

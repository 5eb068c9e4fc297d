#pragma once

// Every call the system makes into the program (window procedures and any
// other callback) goes through CallbackBoundary. An exception must not unwind
// into the system's frames, which on i686 the DWARF-2 unwinder cannot cross:
// the program would vanish without a word. It is reported instead, and the
// program ends (fault_report.hpp). The released program has no exceptions; the
// C++ library's faults reach the same report through runtime_faults.cpp.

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

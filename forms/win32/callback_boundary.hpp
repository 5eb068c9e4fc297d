#pragma once

// Every call that the system makes into the program (window procedures and
// any other callback) goes through CallbackBoundary. An exception must not
// unwind into the system's frames: on i686 the DWARF-2 unwinder cannot cross
// them, and the program would vanish without a word. Here it is reported
// instead, and the program ends (see fault_report.hpp).
//
// The released program is built without exceptions, so there nothing can
// unwind; the C++ library's faults end in the same report through
// runtime_faults.cpp.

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

// Linked into the program and into the faulty test programs that must fail as
// it does. The C++ library reports its faults through the std::__throw_*
// functions, memory it cannot get through operator new, and an exception
// nothing caught through its verbose terminate handler. Its own definitions
// throw the standard exception classes, whose copy-on-write strings and the
// terminate message's demangler were most of its share of the program, and
// need the unwinder even in a program built without exceptions.
//
// Defined here, a fault throws RuntimeFault, which CallbackBoundary reports
// like any other, or, built without exceptions, is reported at once. The
// linker takes these definitions first, so the library's are never pulled in
// (were one ever, the link would fail with both defined). Configuring checks
// that they are every one of the library's, under the names it gives them
// (cmake/RuntimeFaultsCheck.cmake), so no internal header of it is needed.
//
// NOLINTBEGIN(bugprone-reserved-identifier,bugprone-std-namespace-modification,modernize-avoid-variadic-functions,cert-dcl58-cpp,cert-dcl37-c,cert-dcl51-cpp,cppcoreguidelines-no-malloc,hicpp-no-malloc)

#include "fault_report.hpp"

#include <cstdlib>
#include <exception>
#include <new>

namespace {

// What the library's faults throw, built with exceptions: the library's own
// description of the fault (a length beyond the largest, an index beyond the end).
class RuntimeFault : public std::exception {
public:
    explicit RuntimeFault(const char* description) noexcept : description_(description) {}
    [[nodiscard]] const char* what() const noexcept override { return description_; }

private:
    const char* description_;
};

[[noreturn]] void fail(const char* what) {
#if __cpp_exceptions
    throw RuntimeFault(what);
#else
    forms::ReportFaultAndEnd(what);
#endif
}

}  // namespace

namespace std {

void __throw_bad_exception() { fail("bad exception"); }
void __throw_bad_alloc() { fail("out of memory"); }
void __throw_bad_array_new_length() { fail("bad array length"); }
void __throw_bad_cast() { fail("bad cast"); }
void __throw_bad_typeid() { fail("bad typeid"); }
void __throw_logic_error(const char* what) { fail(what); }
void __throw_domain_error(const char* what) { fail(what); }
void __throw_invalid_argument(const char* what) { fail(what); }
void __throw_length_error(const char* what) { fail(what); }
void __throw_out_of_range(const char* what) { fail(what); }
// The arguments are sizes; the format alone names the fault.
void __throw_out_of_range_fmt(const char* format, ...) { fail(format); }
void __throw_runtime_error(const char* what) { fail(what); }
void __throw_range_error(const char* what) { fail(what); }
void __throw_overflow_error(const char* what) { fail(what); }
void __throw_underflow_error(const char* what) { fail(what); }

}  // namespace std

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    forms::ReportFaultAndEnd("an exception that nothing caught, or a noexcept function that threw");
}

}  // namespace __gnu_cxx

// Running out of memory is reported where it happens: a window whose
// handler could not get memory is in no state to go on.
void* operator new(std::size_t size) {
    if (void* memory = std::malloc(size != 0 ? size : 1)) {
        return memory;
    }
    forms::ReportFaultAndEnd("out of memory");
}

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return std::malloc(size != 0 ? size : 1);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

// NOLINTEND(bugprone-reserved-identifier,bugprone-std-namespace-modification,modernize-avoid-variadic-functions,cert-dcl58-cpp,cert-dcl37-c,cert-dcl51-cpp,cppcoreguidelines-no-malloc,hicpp-no-malloc)

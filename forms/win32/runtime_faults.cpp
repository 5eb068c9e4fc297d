// The C++ library's ways of failing (std::__throw_*, operator new, the verbose terminate handler),
// replaced: its own throw the standard exception classes, whose copy-on-write strings and the terminate
// message's demangler were most of its share of the program, and need the unwinder even without
// exceptions. Here a fault throws RuntimeFault for CallbackBoundary, or without exceptions is reported
// at once. The linker takes these first, so the library's are never pulled in (the link would fail with
// both); cmake/RuntimeFaultsCheck.cmake checks that they are all of the library's.

// NOLINTBEGIN(bugprone-reserved-identifier,bugprone-std-namespace-modification,modernize-avoid-variadic-functions,cert-dcl58-cpp,cert-dcl37-c,cert-dcl51-cpp,cppcoreguidelines-no-malloc,hicpp-no-malloc)

#include "fault_report.hpp"

#include <cstdlib>
#include <exception>
#include <new>

namespace {

// Carries the library's own description of the fault.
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

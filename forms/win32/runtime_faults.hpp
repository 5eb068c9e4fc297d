#pragma once

// The program replaces the C++ library's own ways of failing (see
// runtime_faults.cpp); built with exceptions, what they throw instead is this
// one small exception type.

#include <exception>

namespace forms {

// A fault the C++ library found (a length beyond the largest, an index beyond
// the end), carrying the library's own description of it.
class RuntimeFault : public std::exception {
public:
    explicit RuntimeFault(const char* description) noexcept : description_(description) {}
    [[nodiscard]] const char* what() const noexcept override { return description_; }

private:
    const char* description_;
};

}  // namespace forms

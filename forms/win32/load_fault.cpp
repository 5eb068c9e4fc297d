#include "load_fault.hpp"

namespace forms {

std::string Describe(const LoadFault& fault) {
    if (const auto* description = std::get_if<DescriptionError>(&fault)) {
        return Describe(*description);
    }
    return "Windows could not create the form's window";
}

}  // namespace forms

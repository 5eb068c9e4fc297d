/*
 * Unwraps a property's variant; the text and name come back as references into the Property, which
 * must outlive them.
 */
#include "description/property_values.hpp"

namespace forms {

int IntegerValue(const Property& property) {
    return static_cast<int>(std::get<std::int64_t>(property.value));
}

const std::string& TextValue(const Property& property) {
    return std::get<std::string>(property.value);
}

const std::string& IdentifierName(const Property& property) {
    return std::get<Identifier>(property.value).name;
}

}  // namespace forms

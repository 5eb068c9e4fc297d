#include "property_binding.hpp"

#include "description/property_values.hpp"

#include <variant>

namespace forms {

void Store(int& field, const Property& value) {
    field = IntegerValue(value);
}

void Store(std::optional<int>& field, const Property& value) {
    field = IntegerValue(value);
}

void Store(std::string& field, const Property& value) {
    field = std::holds_alternative<Identifier>(value.value) ? IdentifierName(value) : TextValue(value);
}

}  // namespace forms

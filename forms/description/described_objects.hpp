#pragma once

// A description's lines read into the objects they describe: the form, the
// components it owns, and the properties each is given, with the line of
// each. Nothing here knows a class or a property; the structure alone is
// checked: every object declared once, and before it is given a property.

#include "description/form_description.hpp"
#include "syntax.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

struct DescribedProperty {
    std::string name;  // "Font.Height"
    int line = 0;
    syntax::Value value;
};

struct DescribedObject {
    std::string name;
    std::string className;  // as declared
    int line = 0;
    std::vector<DescribedProperty> properties;  // in the order of their lines
};

struct DescribedForm {
    DescribedObject form;  // no name when nothing is declared
    std::vector<DescribedObject> components;
    // The fault that ended the reading of the lines, if one did; the objects
    // then hold what the lines before it say.
    std::optional<DescriptionError> stop;
};

[[nodiscard]] DescribedForm ReadObjects(std::string_view source);

}  // namespace forms

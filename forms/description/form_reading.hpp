#pragma once

// What the reading of a form gathers from its objects, read one after
// another: the fault on the earliest line, where a reading line by line would
// stop, and the values checked against the other objects once all are read.

#include "description/form_description.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

struct TabOrderSet {
    int value = 0;
    int line = 0;
    std::string_view owner;  // the component's name
    std::string subject;     // "TabOrder of TEdit"
};

// A control named by a property, which must be a focusable one.
struct ControlNamed {
    std::string_view name;
    int line = 0;
    std::string subject;  // "ActiveControl of TForm1"
};

struct FormReading {
    explicit FormReading(const PublishedForm& form) : published(form) {}

    const PublishedForm& published;
    std::optional<DescriptionError> firstFault;
    std::vector<TabOrderSet> tabOrders;
    std::vector<ControlNamed> controlsNamed;

    void Fault(int line, std::string message) {
        if (!firstFault || line < firstFault->line) {
            firstFault = DescriptionError{line, std::move(message)};
        }
    }
};

}  // namespace forms

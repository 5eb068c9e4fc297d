#include "description/property_reader.hpp"

#include "described_objects.hpp"
#include "form_reading.hpp"
#include "message_text.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <variant>

namespace forms {
namespace {

using messages::Quoted;
using syntax::Identifier;
using syntax::IdentifierSet;

std::string_view KindName(std::int16_t /*value*/) {
    return "an integer";
}

std::string_view KindName(const std::string& /*value*/) {
    return "a text";
}

std::string_view KindName(const Identifier& /*value*/) {
    return "an identifier";
}

std::string_view KindName(const IdentifierSet& /*value*/) {
    return "a set";
}

std::string TakesOnly(std::initializer_list<std::string_view> allowed) {
    return "; it takes only " + messages::JoinWithOr({allowed.begin(), allowed.size()});
}

bool IsAllowed(std::initializer_list<std::string_view> allowed, const Identifier& value) {
    return std::ranges::find(allowed, value.name) != allowed.end();
}

}  // namespace

PropertyReader::PropertyReader(const DescribedObject& object, std::string_view className, FormReading& form)
    : object_(object), className_(className), form_(form) {}

template <class Kind>
const Kind* PropertyReader::Take(std::string_view name) {
    asked_.push_back(name);
    found_ = nullptr;
    for (const DescribedProperty& property : object_.properties) {
        if (property.name != name) {
            continue;
        }
        if (found_ == nullptr) {
            found_ = &property;
        } else {
            form_.Fault(property.line, object_.name + "." + property.name + " is set twice (first on line " +
                                           std::to_string(found_->line) + ")");
        }
    }
    if (found_ == nullptr) {
        return nullptr;
    }
    const Kind* value = std::get_if<Kind>(&found_->value);
    if (value == nullptr) {
        const std::string_view written = std::visit([](const auto& any) { return KindName(any); }, found_->value);
        Fault(Subject() + " takes " + std::string(KindName(Kind{})) + ", not " + std::string(written));
    }
    return value;
}

std::optional<int> PropertyReader::TakeInteger(std::string_view name, int minimum, bool nonZero) {
    const std::int16_t* value = Take<std::int16_t>(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (*value < minimum) {
        Fault(Subject() + " must be from " + std::to_string(minimum) + " to " +
              std::to_string(std::numeric_limits<std::int16_t>::max()) + ", not " + std::to_string(*value));
        return std::nullopt;
    }
    if (nonZero && *value == 0) {
        Fault(Subject() + " cannot be 0");
        return std::nullopt;
    }
    return *value;
}

void PropertyReader::Position(std::string_view name, int& field) {
    field = TakeInteger(name, std::numeric_limits<std::int16_t>::min(), false).value_or(field);
}

void PropertyReader::Size(std::string_view name, int& field) {
    field = TakeInteger(name, 0, false).value_or(field);
}

void PropertyReader::Positive(std::string_view name, int& field) {
    field = TakeInteger(name, 1, false).value_or(field);
}

void PropertyReader::NonZero(std::string_view name, int& field) {
    field = TakeInteger(name, std::numeric_limits<std::int16_t>::min(), true).value_or(field);
}

void PropertyReader::TabOrder(std::optional<int>& field) {
    if (const std::optional<int> value = TakeInteger("TabOrder", 0, false)) {
        field = value;
        form_.tabOrders.push_back({*value, found_->line, object_.name, Subject()});
    }
}

void PropertyReader::Text(std::string_view name, std::string& field) {
    if (const auto* text = Take<std::string>(name)) {
        field = *text;
    }
}

void PropertyReader::Handler(std::string_view name, std::string& field) {
    const auto* handler = Take<Identifier>(name);
    if (handler == nullptr) {
        return;
    }
    if (std::ranges::find(form_.published.handlers, handler->name) == form_.published.handlers.end()) {
        Fault(Subject() + " names " + Quoted(handler->name) + ", which is not a handler of " +
              form_.published.className);
        return;
    }
    field = handler->name;
}

void PropertyReader::ControlName(std::string_view name, std::string& field) {
    if (const auto* control = Take<Identifier>(name)) {
        field = control->name;
        form_.controlsNamed.push_back({control->name, found_->line, Subject()});
    }
}

void PropertyReader::OneOf(std::string_view name, std::initializer_list<std::string_view> allowed) {
    const auto* value = Take<Identifier>(name);
    if (value != nullptr && !IsAllowed(allowed, *value)) {
        Fault(Subject() + " cannot be " + Quoted(value->name) + TakesOnly(allowed));
    }
}

void PropertyReader::SetOf(std::string_view name, std::initializer_list<std::string_view> allowed) {
    const auto* members = Take<IdentifierSet>(name);
    if (members == nullptr) {
        return;
    }
    for (auto member = members->begin(); member != members->end(); ++member) {
        if (allowed.size() == 0) {
            Fault(Subject() + " must be the empty set {}, not hold " + Quoted(member->name));
            return;
        }
        if (!IsAllowed(allowed, *member)) {
            Fault(Subject() + " cannot hold " + Quoted(member->name) + TakesOnly(allowed));
            return;
        }
        if (std::find(members->begin(), member, *member) != member) {
            Fault(Subject() + " lists " + Quoted(member->name) + " twice");
            return;
        }
    }
}

void PropertyReader::NoteUntaken() {
    for (const DescribedProperty& property : object_.properties) {
        if (std::ranges::find(asked_, property.name) == asked_.end()) {
            form_.Fault(property.line, "unknown property " + Quoted(property.name) + " of " + std::string(className_));
            return;
        }
    }
}

std::string PropertyReader::Subject() const {
    return found_->name + " of " + std::string(className_);
}

void PropertyReader::Fault(std::string message) {
    form_.Fault(found_->line, std::move(message));
}

}  // namespace forms

#include "description/property_reader.hpp"

#include "form_reading.hpp"
#include "message_text.hpp"
#include "syntax.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <variant>

namespace forms {
namespace {

using messages::Quoted;
using syntax::Identifier;

// The kinds of value, in the order of syntax::Value's alternatives.
enum Kind : std::uint8_t { integer, text, identifier, set };
constexpr std::array<std::string_view, 4> kindNames{"an integer", "a text", "an identifier", "a set"};

constexpr int largest = std::numeric_limits<std::int16_t>::max();

template <class Value>
const Value* ValueIn(const syntax::Property* property) {
    return property == nullptr ? nullptr : std::get_if<Value>(&property->value);
}

bool IsAllowed(std::initializer_list<std::string_view> allowed, const Identifier& value) {
    return std::ranges::find(allowed, value.name) != allowed.end();
}

std::string TakesOnly(std::initializer_list<std::string_view> allowed) {
    return "; it takes only " + messages::JoinWithOr({allowed.begin(), allowed.size()});
}

}  // namespace

PropertyReader::PropertyReader(const syntax::Object& object, std::string_view className, FormReading& form)
    : object_(object), className_(className), form_(form) {}

const syntax::Property* PropertyReader::Take(std::string_view name, std::size_t kind) {
    asked_.push_back(name);
    found_ = nullptr;
    for (const syntax::Property& property : object_.properties) {
        if (property.name == name && found_ != nullptr) {
            form_.Fault(property.line, object_.name + "." + property.name + " is set twice (first on line " +
                                           std::to_string(found_->line) + ")");
        } else if (property.name == name) {
            found_ = &property;
        }
    }
    if (found_ != nullptr && found_->value.index() != kind) {
        Fault(Subject() + " takes " + std::string(kindNames[kind]) + ", not " +
              std::string(kindNames[found_->value.index()]));
        return nullptr;
    }
    return found_;
}

std::optional<int> PropertyReader::TakeInteger(std::string_view name, int minimum, bool nonZero) {
    const auto* value = ValueIn<std::int16_t>(Take(name, integer));
    if (value != nullptr && *value < minimum) {
        Fault(Subject() + " must be from " + std::to_string(minimum) + " to " + std::to_string(largest) + ", not " +
              std::to_string(*value));
        return std::nullopt;
    }
    if (value != nullptr && nonZero && *value == 0) {
        Fault(Subject() + " cannot be 0");
        return std::nullopt;
    }
    return value == nullptr ? std::nullopt : std::optional<int>(*value);
}

void PropertyReader::Integer(std::string_view name, int& field, int minimum, bool nonZero) {
    field = TakeInteger(name, minimum, nonZero).value_or(field);
}

void PropertyReader::TabOrder(std::optional<int>& field) {
    if (const std::optional<int> value = TakeInteger("TabOrder", 0, false)) {
        field = value;
        form_.tabOrders.push_back({*value, found_->line, object_.name, Subject()});
    }
}

void PropertyReader::Text(std::string_view name, std::string& field) {
    if (const auto* value = ValueIn<std::string>(Take(name, text))) {
        field = *value;
    }
}

void PropertyReader::Handler(std::string_view name, std::string& field) {
    const auto* handler = ValueIn<Identifier>(Take(name, identifier));
    const std::vector<std::string>& handlers = form_.published.handlers;
    if (handler != nullptr && std::ranges::find(handlers, handler->name) == handlers.end()) {
        Fault(Subject() + " names " + Quoted(handler->name) + ", which is not a handler of " +
              form_.published.className);
    } else if (handler != nullptr) {
        field = handler->name;
    }
}

void PropertyReader::ControlName(std::string_view name, std::string& field) {
    if (const auto* control = ValueIn<Identifier>(Take(name, identifier))) {
        field = control->name;
        form_.controlsNamed.push_back({control->name, found_->line, Subject()});
    }
}

void PropertyReader::OneOf(std::string_view name, std::initializer_list<std::string_view> allowed) {
    const auto* value = ValueIn<Identifier>(Take(name, identifier));
    if (value != nullptr && !IsAllowed(allowed, *value)) {
        Fault(Subject() + " cannot be " + Quoted(value->name) + TakesOnly(allowed));
    }
}

void PropertyReader::SetOf(std::string_view name, std::initializer_list<std::string_view> allowed) {
    const auto* members = ValueIn<syntax::IdentifierSet>(Take(name, set));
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
    const auto untaken = std::ranges::find_if(object_.properties, [this](const syntax::Property& property) {
        return std::ranges::find(asked_, property.name) == asked_.end();
    });
    if (untaken != object_.properties.end()) {
        form_.Fault(untaken->line, "unknown property " + Quoted(untaken->name) + " of " + std::string(className_));
    }
}

std::string PropertyReader::Subject() const {
    return found_->name + " of " + std::string(className_);
}

void PropertyReader::Fault(std::string message) {
    form_.Fault(found_->line, std::move(message));
}

}  // namespace forms

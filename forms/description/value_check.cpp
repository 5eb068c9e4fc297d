#include "value_check.hpp"

#include "message_text.hpp"

#include <algorithm>
#include <cstdint>
#include <variant>

namespace forms {
namespace {

using messages::JoinWithOr;
using messages::Quoted;
using syntax::Identifier;
using syntax::IdentifierSet;
using syntax::Value;

bool IsAllowed(const FieldRule& rule, const Identifier& identifier) {
    return std::ranges::find(rule.allowed, identifier.name) != rule.allowed.end();
}

std::optional<std::string> CheckInteger(const FieldRule& rule, std::int16_t value, const std::string& subject) {
    if (value < rule.minimum || value > rule.maximum) {
        return subject + " must be from " + std::to_string(rule.minimum) + " to " +
               std::to_string(rule.maximum) + ", not " + std::to_string(value);
    }
    if (rule.nonZero && value == 0) {
        return subject + " cannot be 0";
    }
    return std::nullopt;
}

std::optional<std::string> CheckIdentifier(const FieldRule& rule, const Identifier& value,
                                           const std::string& subject) {
    if (rule.allowed.empty() || IsAllowed(rule, value)) {
        return std::nullopt;
    }
    return subject + " cannot be " + Quoted(value.name) + "; it takes only " + JoinWithOr(rule.allowed);
}

std::optional<std::string> CheckSet(const FieldRule& rule, const IdentifierSet& members,
                                    const std::string& subject) {
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (rule.allowed.empty()) {
            return subject + " must be the empty set {}, not hold " + Quoted(member->name);
        }
        if (!IsAllowed(rule, *member)) {
            return subject + " cannot hold " + Quoted(member->name) + "; it takes only " +
                   JoinWithOr(rule.allowed);
        }
        if (std::find(members.begin(), member, *member) != member) {
            return subject + " lists " + Quoted(member->name) + " twice";
        }
    }
    return std::nullopt;
}

ValueKind KindOf(const Value& value) {
    struct Kinds {
        ValueKind operator()(std::int16_t) const { return ValueKind::integer; }
        ValueKind operator()(const std::string&) const { return ValueKind::text; }
        ValueKind operator()(const Identifier&) const { return ValueKind::identifier; }
        ValueKind operator()(const IdentifierSet&) const { return ValueKind::identifierSet; }
    };
    return std::visit(Kinds{}, value);
}

std::string_view DescribeKind(ValueKind kind) {
    switch (kind) {
        case ValueKind::integer: return "an integer";
        case ValueKind::text: return "a text";
        case ValueKind::identifier: return "an identifier";
        case ValueKind::identifierSet: return "a set";
    }
    return "a value";
}

}  // namespace

std::optional<std::string> CheckValue(const FieldRule& rule, const Value& value, const std::string& subject) {
    if (KindOf(value) != rule.kind) {
        return subject + " takes " + std::string(DescribeKind(rule.kind)) + ", not " +
               std::string(DescribeKind(KindOf(value)));
    }
    if (const auto* integer = std::get_if<std::int16_t>(&value)) {
        return CheckInteger(rule, *integer, subject);
    }
    if (const auto* identifier = std::get_if<Identifier>(&value)) {
        return CheckIdentifier(rule, *identifier, subject);
    }
    if (const auto* members = std::get_if<IdentifierSet>(&value)) {
        return CheckSet(rule, *members, subject);
    }
    return std::nullopt;
}

}  // namespace forms

#pragma once

// How a component class says where it keeps what a description sets: beside
// its fields, a table of setters, each naming the property or event by the
// name the reader's rules give it and the field that stores it. The class's
// own source checks its tables against its rules when it is compiled (see
// setter_tables.hpp).

#include "component.hpp"

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

namespace forms {

// Stores one value, a Property or a TNotifyEvent, in a Component. The name
// is a plain C string, which keeps the released program's tables small.
template <class Component, class Value = Property>
struct Setter {
    // Handlers are named by events; everything else is a property.
    static constexpr bool setsEvent = std::is_same_v<Value, TNotifyEvent>;

    const char* name;
    void (*set)(Component& component, const Value& value);
};

// One copy of each kind of assignment, shared by every field of that kind.
void Store(int& field, const Property& value);
void Store(std::optional<int>& field, const Property& value);
// A text, or the name of an identifier (an enumeration value or a component).
void Store(std::string& field, const Property& value);

inline void Store(TNotifyEvent& field, const TNotifyEvent& handler) {
    field = handler;
}

template <class Member>
struct MemberOf;

template <class Component, class Type>
struct MemberOf<Type Component::*> {
    using Class = Component;
    using Value = std::conditional_t<std::is_same_v<Type, TNotifyEvent>, TNotifyEvent, Property>;
};

// The member that a path of member pointers leads to: design_, then its textHeight.
template <auto member, auto... inner, class Object>
constexpr auto& MemberAt(Object& object) {
    if constexpr (sizeof...(inner) == 0) {
        return object.*member;
    } else {
        return MemberAt<inner...>(object.*member);
    }
}

// The setter that stores the value named so in the field, or in a member of it.
template <auto field, auto... inner>
constexpr auto Field(const char* name) {
    using Component = MemberOf<decltype(field)>::Class;
    using Innermost = std::tuple_element_t<sizeof...(inner), std::tuple<decltype(field), decltype(inner)...>>;
    using Value = MemberOf<Innermost>::Value;
    return Setter<Component, Value>{name, [](Component& component, const Value& value) {
                                        Store(MemberAt<field, inner...>(component), value);
                                    }};
}

}  // namespace forms

#pragma once

// A model's ReadFrom takes each property with one call, which checks the value's kind and range. A value
// it cannot take is a fault noted with its line, and the field keeps what it had.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

namespace syntax {
struct Object;
struct Property;
}  // namespace syntax

struct FormReading;

class PropertyReader {
public:
    PropertyReader(const syntax::Object& object, std::string_view className, FormReading& form);

    // Integers, within 16 bits, as windows take coordinates.
    void Position(std::string_view name, int& field) { Integer(name, field, smallest); }
    void Size(std::string_view name, int& field) { Integer(name, field, 0); }
    void Positive(std::string_view name, int& field) { Integer(name, field, 1); }
    void NonZero(std::string_view name, int& field) { Integer(name, field, smallest, true); }
    // No two controls share a place in the Tab key's order.
    void TabOrder(std::optional<int>& field);
    void Text(std::string_view name, std::string& field);
    // An identifier naming one of the form class's event handlers.
    void Handler(std::string_view name, std::string& field);
    // An identifier naming a control, checked once every component is read.
    void ControlName(std::string_view name, std::string& field);
    // What every window of the class already is: checked, and kept nowhere.
    void OneOf(std::string_view name, std::initializer_list<std::string_view> allowed);
    // With none allowed, the set must be empty.
    void SetOf(std::string_view name, std::initializer_list<std::string_view> allowed);

    // Notes the first property that none of the calls above asked for.
    void NoteUntaken();

private:
    static constexpr int smallest = std::numeric_limits<std::int16_t>::min();

    // The property so named, or null; either way the name counts as asked for.
    [[nodiscard]] const syntax::Property* Find(std::string_view name);
    // Null unless set with a value of Kind, one of syntax::Value's types; another kind is a fault.
    template <class Kind>
    [[nodiscard]] const Kind* ValueOf(std::string_view name);
    void Integer(std::string_view name, int& field, int minimum, bool nonZero = false);
    [[nodiscard]] std::string Subject() const;  // "Left of TEdit"
    void Fault(std::string message);  // about the property last found

    const syntax::Object& object_;
    std::string_view className_;
    FormReading& form_;
    std::vector<std::string_view> asked_;  // the names the calls asked for
    const syntax::Property* found_ = nullptr;  // by the last Find
};

}  // namespace forms

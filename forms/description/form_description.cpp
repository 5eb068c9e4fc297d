#include "description/form_description.hpp"

#include "message_text.hpp"
#include "syntax.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace forms {

struct TabOrderSet {
    int value = 0;
    int line = 0;
    std::string_view owner;  // the component's name
    std::string subject;     // "TabOrder of TEdit"
};

// A property that names a control, which must be a focusable one.
struct ControlReference {
    std::string_view name;
    int line = 0;
    std::string subject;  // "ActiveControl of TForm1"
};

// The fault on the earliest line, where reading line by line would stop, and the values checked against
// the other objects once all are read.
struct FormReading {
    const PublishedForm& published;
    std::optional<DescriptionError> firstFault;
    std::vector<TabOrderSet> tabOrders;
    std::vector<ControlReference> controlReferences;

    void Fault(int line, std::string message) {
        if (!firstFault || line < firstFault->line) {
            firstFault = DescriptionError{line, std::move(message)};
        }
    }
};

namespace {

using messages::Quoted;
using syntax::Identifier;

constexpr int largest = std::numeric_limits<std::int16_t>::max();

bool IsAllowed(std::initializer_list<std::string_view> allowed, const Identifier& value) {
    return std::ranges::find(allowed, value.name) != allowed.end();
}

std::string TakesOnly(std::initializer_list<std::string_view> allowed) {
    return "; it takes only " + messages::JoinWithOr({allowed.begin(), allowed.size()});
}

}  // namespace

PropertyReader::PropertyReader(const syntax::Object& object, std::string_view className, FormReading& form)
    : object_(object), className_(className), form_(form) {}

const syntax::Property* PropertyReader::Find(std::string_view name) {
    asked_.push_back(name);
    const auto found = std::ranges::find(object_.properties, name, &syntax::Property::name);
    found_ = found == object_.properties.end() ? nullptr : &*found;
    return found_;
}

template <class Kind>
const Kind* PropertyReader::ValueOf(std::string_view name) {
    const syntax::Property* property = Find(name);
    const auto* value = property == nullptr ? nullptr : std::get_if<Kind>(&property->value);
    if (property != nullptr && value == nullptr) {
        Fault(Subject() + " takes " + std::string(syntax::KindOf<Kind>::name) + ", not " +
              std::string(syntax::KindNameOf(property->value)));
    }
    return value;
}

void PropertyReader::Integer(std::string_view name, int& field, int minimum, bool nonZero) {
    const auto* value = ValueOf<std::int16_t>(name);
    if (value != nullptr && *value < minimum) {
        Fault(Subject() + " must be from " + std::to_string(minimum) + " to " + std::to_string(largest) + ", not " +
              std::to_string(*value));
    } else if (value != nullptr && nonZero && *value == 0) {
        Fault(Subject() + " cannot be 0");
    } else if (value != nullptr) {
        field = *value;
    }
}

// Unset or at fault, the tab order stays below its least value.
void PropertyReader::TabOrder(std::optional<int>& field) {
    int value = -1;
    Integer("TabOrder", value, 0);
    if (value >= 0) {
        field = value;
        form_.tabOrders.push_back({value, found_->line, object_.name, Subject()});
    }
}

void PropertyReader::Text(std::string_view name, std::string& field) {
    if (const auto* value = ValueOf<std::string>(name)) {
        field = *value;
    }
}

void PropertyReader::Handler(std::string_view name, std::string& field) {
    const auto* handler = ValueOf<Identifier>(name);
    const std::vector<std::string>& handlers = form_.published.handlers;
    if (handler != nullptr && std::ranges::find(handlers, handler->name) == handlers.end()) {
        Fault(Subject() + " names " + Quoted(handler->name) + ", which is not a handler of " +
              form_.published.className);
    } else if (handler != nullptr) {
        field = handler->name;
    }
}

void PropertyReader::ControlName(std::string_view name, std::string& field) {
    if (const auto* control = ValueOf<Identifier>(name)) {
        field = control->name;
        form_.controlReferences.push_back({control->name, found_->line, Subject()});
    }
}

void PropertyReader::OneOf(std::string_view name, std::initializer_list<std::string_view> allowed) {
    const auto* value = ValueOf<Identifier>(name);
    if (value != nullptr && !IsAllowed(allowed, *value)) {
        Fault(Subject() + " cannot be " + Quoted(value->name) + TakesOnly(allowed));
    }
}

void PropertyReader::SetOf(std::string_view name, std::initializer_list<std::string_view> allowed) {
    const auto* members = ValueOf<syntax::IdentifierSet>(name);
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

namespace {

using Components = std::span<const syntax::Object>;  // the objects after the form's

struct ComponentClass {
    std::string_view name;
    ComponentModel (*read)(const std::string& name, PropertyReader& properties) = nullptr;
};

template <class Model>
ComponentModel Read(const std::string& name, PropertyReader& properties) {
    Model model;
    model.name = name;
    model.ReadFrom(properties);
    return model;
}

constexpr std::array componentClasses{
    ComponentClass{EditModel::className, Read<EditModel>},
    ComponentClass{ButtonModel::className, Read<ButtonModel>},
    ComponentClass{LabelModel::className, Read<LabelModel>},
    ComponentClass{XPManifestModel::className, Read<XPManifestModel>},
};

constexpr std::array focusableClasses{EditModel::className, ButtonModel::className};

const ComponentClass* FindClass(std::string_view name) {
    const auto* const found = std::ranges::find(componentClasses, name, &ComponentClass::name);
    return found == componentClasses.end() ? nullptr : found;
}

void ReadForm(const syntax::Object& object, FormReading& reading, FormModel& form) {
    const std::string& className = reading.published.className;
    if (object.className != className) {
        reading.Fault(object.line, "the first declaration must be the form, of class " + className + ", not " +
                                       Quoted(object.className));
        return;
    }
    form.name = object.name;
    PropertyReader properties(object, className, reading);
    form.ReadFrom(properties);
    properties.NoteUntaken();
}

std::optional<std::string> CheckDeclaration(const syntax::Object& object, const ComponentClass* componentClass,
                                            const PublishedForm& published) {
    if (componentClass == nullptr) {
        return "unknown class " + Quoted(object.className) + " of " + object.name;
    }
    const auto field = std::ranges::find(published.fields, object.name, &PublishedField::name);
    if (field == published.fields.end()) {
        return published.className + " has no field " + Quoted(object.name);
    }
    if (field->className != object.className) {
        return object.name + " is a " + field->className + " in " + published.className + ", not a " +
               object.className;
    }
    return std::nullopt;
}

void ReadComponent(const syntax::Object& object, FormReading& reading, std::vector<ComponentModel>& components) {
    const ComponentClass* componentClass = FindClass(object.className);
    if (auto fault = CheckDeclaration(object, componentClass, reading.published)) {
        reading.Fault(object.line, std::move(*fault));
        return;
    }
    PropertyReader properties(object, componentClass->name, reading);
    components.push_back(componentClass->read(object.name, properties));
    properties.NoteUntaken();
}

// A tab order is at fault on the line after another of the same value.
void CheckTabOrders(FormReading& reading) {
    for (const TabOrderSet& set : reading.tabOrders) {
        auto sameValue = reading.tabOrders | std::views::filter([&set](const TabOrderSet& other) {
                             return other.value == set.value;
                         });
        const TabOrderSet& first = *std::ranges::min_element(sameValue, {}, &TabOrderSet::line);
        if (&first != &set) {
            reading.Fault(set.line, set.subject + " has the same value as " + std::string(first.owner) + "'s (line " +
                                        std::to_string(first.line) + ")");
        }
    }
}

std::optional<DescriptionError> FindMissingField(Components components, const PublishedForm& published) {
    const auto missing = std::ranges::find_if(published.fields, [&](const PublishedField& field) {
        return std::ranges::find(components, field.name, &syntax::Object::name) == components.end();
    });
    if (missing == published.fields.end()) {
        return std::nullopt;
    }
    return DescriptionError{0, "the field " + missing->name + " (" + missing->className + ") of " +
                                   published.className + " is not declared"};
}

// A control can be named only once every component is declared.
std::optional<DescriptionError> FindBadControlName(Components components, const FormReading& reading) {
    for (const ControlReference& named : reading.controlReferences) {
        const auto control = std::ranges::find(components, named.name, &syntax::Object::name);
        const bool focusable = control != components.end() &&
                               std::ranges::find(focusableClasses, control->className) != focusableClasses.end();
        if (!focusable) {
            const std::string classes = messages::JoinWithOr(focusableClasses);
            return DescriptionError{named.line, named.subject + " names " + Quoted(named.name) +
                                                    ", which is not a declared " + classes};
        }
    }
    return std::nullopt;
}

}  // namespace

ReadResult ReadFormDescription(std::string_view source, const PublishedForm& published) {
    const syntax::Tree described = syntax::ReadTree(source);
    if (described.objects.empty()) {
        return described.stop.value_or(DescriptionError{0, "the description declares no form"});
    }
    FormReading reading{published, {}, {}, {}};
    FormDescription description;
    ReadForm(described.objects.front(), reading, description.form);
    const Components components = std::span(described.objects).subspan(1);
    for (const syntax::Object& component : components) {
        ReadComponent(component, reading, description.components);
    }
    CheckTabOrders(reading);
    // Each of these is on a line before the one that stopped the reading.
    if (reading.firstFault) {
        return std::move(*reading.firstFault);
    }
    if (described.stop) {
        return *described.stop;
    }
    if (auto missing = FindMissingField(components, published)) {
        return std::move(*missing);
    }
    if (auto badName = FindBadControlName(components, reading)) {
        return std::move(*badName);
    }
    return description;
}

std::string Describe(const DescriptionError& error) {
    // Line numbers start at 1, so 0 is free to mean the description as a whole.
    if (error.line == 0) {
        return error.message;
    }
    return "line " + std::to_string(error.line) + ": " + error.message;
}

}  // namespace forms

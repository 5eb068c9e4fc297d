#pragma once

// The roots of the component classes: every component has a name and takes
// its properties and events from the form's stored description.

#include "description/form_description.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace forms {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// An event handler; the sender is the component the event came from.
using TNotifyEvent = std::function<void(TObject* sender)>;

class TComponent : public TObject {
public:
    explicit TComponent(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name_; }

    // Properties and events arrive already checked against the class.
    virtual void AssignProperty(const Property& /*property*/) {}
    virtual void AssignEvent(std::string_view /*event*/, const TNotifyEvent& /*handler*/) {}

private:
    std::string name_;
};

}  // namespace forms

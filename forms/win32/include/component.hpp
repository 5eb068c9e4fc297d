#pragma once

// The roots of the component classes: every component has a name, and is
// made from its model, the part of the form's stored description that is its.

#include <string>

namespace forms {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// An event handler: a method of an object, as the form's published handlers
// are; the sender is the component the event came from.
struct TNotifyEvent {
    TObject* object = nullptr;
    void (TObject::*method)(TObject* sender) = nullptr;

    explicit operator bool() const { return object != nullptr && method != nullptr; }
    void operator()(TObject* sender) const { (object->*method)(sender); }
};

class TComponent : public TObject {
public:
    explicit TComponent(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name_; }

private:
    std::string name_;
};

}  // namespace forms

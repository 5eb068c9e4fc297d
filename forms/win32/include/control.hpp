#pragma once

// Every component is made from its model, its part of the form's stored description; a control is a
// component with a native child window on the form.

#include "description/form_model.hpp"
#include "rules/scaling.hpp"

#include <windows.h>

#include <concepts>
#include <optional>
#include <string>
#include <utility>

namespace forms {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A method of an object, as the form's handlers are; sender is the component the event came from.
// Made by For from an object and a method of its class, which the compiler checks; the event keeps a
// plain function made for that method, which calls it on the object.
class TNotifyEvent {
public:
    TNotifyEvent() = default;

    template <auto Method, class Object>
        requires std::derived_from<Object, TObject> &&
                 requires(Object& object, TObject* sender) { (object.*Method)(sender); }
    [[nodiscard]] static TNotifyEvent For(Object& object) {
        return TNotifyEvent(object, &Invoke<Method, Object>);
    }

    explicit operator bool() const { return call_ != nullptr; }
    void operator()(TObject* sender) const { call_(*object_, sender); }
    friend bool operator==(const TNotifyEvent&, const TNotifyEvent&) = default;

private:
    using Call = void (*)(TObject& object, TObject* sender);
    TNotifyEvent(TObject& object, Call call) : object_(&object), call_(call) {}

    template <auto Method, class Object>
    static void Invoke(TObject& object, TObject* sender) {
        (static_cast<Object&>(object).*Method)(sender);
    }

    TObject* object_ = nullptr;
    Call call_ = nullptr;
};

class TComponent : public TObject {
public:
    explicit TComponent(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name_; }

private:
    std::string name_;
};

struct ControlWindowStyle {
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle;
};

class TControl : public TComponent {
public:
    TControl(const ControlModel& model, std::optional<int> tabOrder, ControlWindowStyle style,
             std::wstring initialText);

    void CreateWindowIn(HWND parent, int id, const LayoutScale& scale, HFONT font);
    // For another resolution: the font, place and size anew, and drawn anew.
    void LayOut(const LayoutScale& scale, HFONT font);

    [[nodiscard]] HWND Handle() const { return handle_; }
    [[nodiscard]] std::optional<int> TabOrder() const { return tabOrder_; }

    // A notification (WM_COMMAND) from the native window.
    virtual void Notify(WORD /*code*/) {}

protected:
    // The size of the native window in screen pixels, asked each time it is given one: the described one, scaled.
    [[nodiscard]] virtual SIZE ScaledWindowSize(const LayoutScale& scale, HFONT font);
    virtual void WindowCreated() {}

    void SetWindowTextTo(const std::wstring& text) const;
    [[nodiscard]] std::wstring WindowText() const;

private:
    HWND handle_ = nullptr;
    ControlModel bounds_;  // the described place and size
    std::optional<int> tabOrder_;
    ControlWindowStyle style_;
    std::wstring initialText_;
};

}  // namespace forms

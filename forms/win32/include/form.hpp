#pragma once

// A top-level window built from its stored description: a fixed single
// border, only the system menu and the close button, the button-face colour,
// and one font shared by every control. It is laid out for the resolution of
// the screen it is on, and again, from the description, on each screen of
// another resolution it is moved to.

#include "control.hpp"
#include "gdi_font.hpp"
#include "load_fault.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace forms {

class TForm : public TComponent {
public:
    explicit TForm(std::string className);
    ~TForm() override;

    [[nodiscard]] const std::string& ClassName() const { return className_; }
    [[nodiscard]] const PublishedForm& Published() const { return published_; }

    // Builds the components and the window from a description. On a fault in
    // the description nothing is built and the fault is returned; so is the
    // system's refusal of the window.
    [[nodiscard]] std::optional<LoadFault> Load(std::string_view description);

    void Show();
    [[nodiscard]] HWND Handle() const { return handle_; }

    // Closing the application's main form ends its message loop.
    void EndApplicationWhenDestroyed() { endsApplication_ = true; }

protected:
    // Makes a field known to the description by its name; building the form
    // creates the component and points the field at it.
    template <class Component>
    void Publish(std::string name, Component*& field) {
        published_.fields.push_back({std::move(name), std::string(Component::Model::className)});
        factories_.push_back({&CreateInto<Component>, static_cast<void*>(&field)});
    }

    template <class Form>
    void PublishHandler(std::string name, void (Form::*handler)(TObject*)) {
        published_.handlers.push_back(std::move(name));
        handlers_.push_back({this, static_cast<void (TObject::*)(TObject*)>(handler)});
    }

private:
    // Creates the component of a published field from its model and points
    // the field at it; a control is also added to the form's controls.
    struct Factory {
        std::unique_ptr<TComponent> (*create)(const ComponentModel& model, void* field, TForm& form);
        void* field;
    };

    template <class Component>
    static std::unique_ptr<TComponent> CreateInto(const ComponentModel& model, void* field, TForm& form) {
        // The reader has checked that the field's class is the one declared.
        const auto& described = std::get<typename Component::Model>(model);
        auto component = std::make_unique<Component>(described);
        if constexpr (requires { described.onClick; }) {
            component->OnClick = form.HandlerNamed(described.onClick);
        }
        *static_cast<Component**>(field) = component.get();
        if constexpr (std::is_base_of_v<TControl, Component>) {
            form.controls_.push_back(component.get());
        }
        return component;
    }

    void BuildComponents(FormDescription&& description);
    [[nodiscard]] bool CreateFormWindow(SIZE size);
    void CreateControlWindows(const LayoutScale& scale);
    [[nodiscard]] DesignMetrics Design() const { return {model_.pixelsPerInch, model_.textHeight}; }
    [[nodiscard]] GdiFont FontFor(int pixelsPerInch) const;
    [[nodiscard]] LayoutScale ScaleFor(const GdiFont& font, int pixelsPerInch) const;
    [[nodiscard]] SIZE WindowSize(const LayoutScale& scale, int framePixelsPerInch) const;
    void TakeResolution(int pixelsPerInch, POINT topLeft);
    [[nodiscard]] TControl* ControlWithId(int id) const;
    [[nodiscard]] TControl* ControlNamed(std::string_view name) const;
    void RestoreFocus() const;
    [[nodiscard]] TNotifyEvent HandlerNamed(std::string_view name) const;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    static LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    std::string className_;
    PublishedForm published_;
    std::vector<Factory> factories_;
    std::vector<TNotifyEvent> handlers_;
    std::vector<std::unique_ptr<TComponent>> components_;
    std::vector<TControl*> controls_;

    HWND handle_ = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
    bool endsApplication_ = false;
    FormModel model_;
    GdiFont font_;
};

}  // namespace forms

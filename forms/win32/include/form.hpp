#pragma once

// A fixed single border, only the system menu and close button, the button-face colour and one font
// for every control; laid out anew from the description on each screen of another resolution.

#include "control.hpp"
#include "description/form_description.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace forms {

struct GdiFontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};

using GdiFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiFontDeleter>;

// CreateWindowExW gave no window for the form itself; the description was fine.
struct WindowCreationError {};

using LoadFault = std::variant<DescriptionError, WindowCreationError>;

// The text the start-up report shows under its first line.
[[nodiscard]] inline std::string Describe(const LoadFault& fault) {
    if (const auto* description = std::get_if<DescriptionError>(&fault)) {
        return Describe(*description);
    }
    return "Windows could not create the form's window";
}

class TForm : public TComponent {
public:
    explicit TForm(std::string className);
    ~TForm() override;

    [[nodiscard]] const std::string& ClassName() const { return published_.className; }
    [[nodiscard]] const PublishedForm& Published() const { return published_; }

    // On a fault in the description nothing is built; the fault, or the refusal of the window, is returned.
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
        fields_.push_back(std::make_unique<FieldOf<Component>>(field));
    }

    // Makes a method of the form known to the description as an event handler by its name:
    // PublishHandler<&TForm1::Button1Click>(*this, "Button1Click").
    template <auto Handler, class Form>
    void PublishHandler(Form& form, std::string name) {
        published_.handlers.push_back(std::move(name));
        handlers_.push_back(TNotifyEvent::For<Handler>(form));
    }

private:
    // Creates a published field's component and points the field at it.
    struct FieldBuilder {
        virtual ~FieldBuilder() = default;
        virtual void Build(TForm& form, const ComponentModel& model) const = 0;
    };

    template <class Component>
    struct FieldOf final : FieldBuilder {
        explicit FieldOf(Component*& component) : field(component) {}
        void Build(TForm& form, const ComponentModel& model) const override { field = &form.Add<Component>(model); }

        Component*& field;
    };

    template <class Component>
    Component& Add(const ComponentModel& model) {
        // The reader has checked that the field's class is the one declared.
        const auto& described = std::get<typename Component::Model>(model);
        auto component = std::make_unique<Component>(described);
        Component& added = *component;
        if constexpr (requires { described.onClick; }) {
            added.OnClick = HandlerNamed(described.onClick);
        }
        if constexpr (std::is_base_of_v<TControl, Component>) {
            controls_.push_back(&added);
        }
        components_.push_back(std::move(component));
        return added;
    }

    void BuildComponents(FormDescription&& description);
    [[nodiscard]] bool CreateFormWindow(SIZE size);
    void CreateControlWindows(const LayoutScale& scale);
    // The resolution the form was designed at, and its font's text height there.
    [[nodiscard]] DesignMetrics DesignedAt() const { return {model_.pixelsPerInch, model_.textHeight}; }
    [[nodiscard]] GdiFont FontFor(int pixelsPerInch) const;
    [[nodiscard]] LayoutScale ScaleFor(HFONT font, int pixelsPerInch) const;
    [[nodiscard]] SIZE WindowSize(const LayoutScale& scale, int framePixelsPerInch) const;
    void LayOutForResolution(int pixelsPerInch, POINT topLeft);
    [[nodiscard]] TControl* ControlWithId(int id) const;
    [[nodiscard]] TControl* ControlNamed(std::string_view name) const;
    void RestoreFocus() const;
    [[nodiscard]] TNotifyEvent HandlerNamed(std::string_view name) const;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    PublishedForm published_;
    std::vector<std::unique_ptr<FieldBuilder>> fields_;  // in published_.fields' order
    std::vector<TNotifyEvent> handlers_;  // in published_.handlers' order
    std::vector<std::unique_ptr<TComponent>> components_;
    std::vector<TControl*> controls_;

    HWND handle_ = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
    bool endsApplication_ = false;
    FormModel model_;
    GdiFont font_;
};

}  // namespace forms

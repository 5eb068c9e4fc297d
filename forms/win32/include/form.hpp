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

    [[nodiscard]] const std::string& ClassName() const { return className_; }
    [[nodiscard]] PublishedForm Published() const;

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
        PublishedField published{std::move(name), std::string(Component::Model::className)};
        fields_.push_back(std::make_unique<FieldOf<Component>>(std::move(published), field));
    }

    template <class Form>
    void PublishHandler(std::string name, void (Form::*handler)(TObject*)) {
        handlers_.push_back({std::move(name), {this, static_cast<void (TObject::*)(TObject*)>(handler)}});
    }

private:
    struct PublishedComponent : PublishedField {
        explicit PublishedComponent(PublishedField field) : PublishedField(std::move(field)) {}
        virtual ~PublishedComponent() = default;
        virtual void Build(TForm& form, const ComponentModel& model) const = 0;
    };

    template <class Component>
    struct FieldOf final : PublishedComponent {
        FieldOf(PublishedField published, Component*& component)
            : PublishedComponent(std::move(published)), field(component) {}
        void Build(TForm& form, const ComponentModel& model) const override { field = &form.Add<Component>(model); }

        Component*& field;
    };

    struct PublishedHandler {
        std::string name;
        TNotifyEvent handler;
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
    [[nodiscard]] DesignMetrics Design() const { return {model_.pixelsPerInch, model_.textHeight}; }
    [[nodiscard]] GdiFont FontFor(int pixelsPerInch) const;
    [[nodiscard]] LayoutScale ScaleFor(HFONT font, int pixelsPerInch) const;
    [[nodiscard]] SIZE WindowSize(const LayoutScale& scale, int framePixelsPerInch) const;
    void TakeResolution(int pixelsPerInch, POINT topLeft);
    [[nodiscard]] TControl* ControlWithId(int id) const;
    [[nodiscard]] TControl* ControlNamed(std::string_view name) const;
    void RestoreFocus() const;
    [[nodiscard]] TNotifyEvent HandlerNamed(std::string_view name) const;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    std::string className_;
    std::vector<std::unique_ptr<PublishedComponent>> fields_;
    std::vector<PublishedHandler> handlers_;
    std::vector<std::unique_ptr<TComponent>> components_;
    std::vector<TControl*> controls_;

    HWND handle_ = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
    bool endsApplication_ = false;
    FormModel model_;
    GdiFont font_;
};

}  // namespace forms

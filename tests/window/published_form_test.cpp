// What TForm1 makes of its stored description: each field it publishes
// points, once the form is built, at the component the description declares
// under that name, and each button runs the handler the description names.
// The reader's tests and the fuzz target read against a stand-in for what
// TForm1 publishes, as they build without the window classes; here the
// stand-in reads the stored description as TForm1 does.

#include "Unit1.hpp"
#include "stored_form_description.hpp"
#include "test_forms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using forms::FormDescription;
using Method = void (forms::TObject::*)(forms::TObject*);

FormDescription Read(std::string_view source, const forms::PublishedForm& published) {
    forms::ReadResult result = forms::ReadFormDescription(source, published);
    if (const auto* error = std::get_if<forms::DescriptionError>(&result)) {
        ADD_FAILURE() << forms::Describe(*error);
        return {};
    }
    return std::get<FormDescription>(std::move(result));
}

class PublishedForm : public testing::Test {
protected:
    void SetUp() override {
        const auto stored = forms::StoredFormDescription("TForm1");
        ASSERT_TRUE(stored.has_value()) << "the test program holds no TFORM1 resource";
        stored_ = *stored;
        const auto fault = form_.Load(stored_);
        ASSERT_FALSE(fault.has_value()) << forms::Describe(*fault);
        description_ = Read(stored_, form_.Published());
    }

    // The field so named, the next one TForm1 declares, points at the
    // component the description declares next, of the class its type names.
    void ExpectField(std::size_t index, const std::string& name, std::string_view className,
                     const forms::TComponent* component) const {
        SCOPED_TRACE(name);
        ASSERT_LT(index, description_.components.size());
        EXPECT_EQ(forms::NameOf(description_.components[index]), name);
        EXPECT_EQ(forms::ClassNameOf(description_.components[index]), className);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->Name(), name);
    }

    std::string_view stored_;
    TForm1 form_;
    FormDescription description_;
};

}  // namespace

TEST_F(PublishedForm, EveryFieldPointsAtTheComponentTheDescriptionDeclaresUnderItsName) {
    std::size_t index = 0;
#define EXPECT_FIELD_OF_TFORM1(Class, Name) ExpectField(index++, #Name, forms::Class::Model::className, form_.Name);
    TFORM1_COMPONENTS(EXPECT_FIELD_OF_TFORM1)
#undef EXPECT_FIELD_OF_TFORM1
    EXPECT_EQ(index, description_.components.size());
}

TEST_F(PublishedForm, EveryButtonRunsTheHandlerTheDescriptionNames) {
    const std::map<std::string, Method, std::less<>> methods = {
#define HANDLER_OF_TFORM1(Name) {#Name, static_cast<Method>(&TForm1::Name)},
        TFORM1_HANDLERS(HANDLER_OF_TFORM1)
#undef HANDLER_OF_TFORM1
    };
    const std::map<std::string, const forms::TButton*, std::less<>> buttons = {
        {"Button1", form_.Button1}, {"Button2", form_.Button2}, {"Button3", form_.Button3}, {"Button4", form_.Button4}};
    std::vector<std::string> named;
    for (const forms::ComponentModel& component : description_.components) {
        const auto* button = std::get_if<forms::ButtonModel>(&component);
        if (button == nullptr) {
            continue;
        }
        SCOPED_TRACE(button->name);
        ASSERT_TRUE(buttons.contains(button->name));
        const forms::TNotifyEvent& onClick = buttons.find(button->name)->second->OnClick;
        ASSERT_TRUE(methods.contains(button->onClick)) << button->onClick;
        EXPECT_EQ(onClick.object, &form_);
        EXPECT_TRUE(onClick.method == methods.find(button->onClick)->second);
        named.push_back(button->onClick);
    }
    // Each published handler is some button's; none is left unreachable.
    std::ranges::sort(named);
    std::vector<std::string> published = form_.Published().handlers;
    std::ranges::sort(published);
    EXPECT_EQ(named, published);
}

TEST_F(PublishedForm, TheReadersStandInReadsTheStoredDescriptionAsTForm1Does) {
    EXPECT_EQ(form_.Published().className, forms::testing::MainForm().className);
    EXPECT_EQ(Read(stored_, forms::testing::MainForm()), description_);
}

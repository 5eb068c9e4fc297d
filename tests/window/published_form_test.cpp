// What TForm1 makes of its stored description: each field it publishes
// points, once the form is built, at the component the description declares
// under that name, and each button runs the handler the description names.
// The reader's tests and the fuzz target read against a stand-in for what
// TForm1 publishes, as they build without the window classes; here the
// stand-in reads the stored description as TForm1 does.

#include "Unit1.hpp"
#include "oracle/main_form.hpp"
#include "stored_form_description.hpp"
#include "test_forms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using forms::FormDescription;
using forms::TNotifyEvent;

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
        EXPECT_EQ(forms::testing::ClassNameOf(description_.components[index]), className);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->Name(), name);
    }

    std::string_view stored_;
    TForm1 form_;
    FormDescription description_;
};

}  // namespace

TEST_F(PublishedForm, EveryFieldPointsAtTheComponentTheDescriptionDeclaresUnderItsName) {
    // TForm1's fields in the oracle's order (oracle::Fields), each with its class there.
    const forms::TComponent* const fields[] = {
        form_.Edit1,   form_.Button1, form_.Button2, form_.XPManifest1, form_.Label1, form_.Label2,
        form_.Button3, form_.Button4, form_.Label3,  form_.Label4,      form_.Label5,
    };
    ASSERT_EQ(std::size(fields), oracle::Fields.size());
    for (std::size_t index = 0; index < oracle::Fields.size(); ++index) {
        const oracle::Field& field = oracle::Fields[index];
        ExpectField(index, std::string(field.name), field.className, fields[index]);
    }
    EXPECT_EQ(oracle::Fields.size(), description_.components.size());
}

TEST_F(PublishedForm, EveryButtonRunsTheHandlerTheDescriptionNames) {
    const std::map<std::string, TNotifyEvent, std::less<>> methods = {
        {"Button1Click", TNotifyEvent::For<&TForm1::Button1Click>(form_)},
        {"Button2Click", TNotifyEvent::For<&TForm1::Button2Click>(form_)},
        {"Button3Click", TNotifyEvent::For<&TForm1::Button3Click>(form_)},
        {"Button4Click", TNotifyEvent::For<&TForm1::Button4Click>(form_)},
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
        const TNotifyEvent& onClick = buttons.find(button->name)->second->OnClick;
        ASSERT_TRUE(methods.contains(button->onClick)) << button->onClick;
        EXPECT_TRUE(onClick == methods.find(button->onClick)->second);
        named.push_back(button->onClick);
    }
    // Each published handler is some button's; none is left unreachable.
    std::ranges::sort(named);
    std::vector<std::string> published = form_.Published().handlers;
    std::ranges::sort(published);
    EXPECT_EQ(named, published);
}

// A handler binds only to an object of its own class: the compiler refuses any other.
struct NotAForm : forms::TObject {
    void Click(forms::TObject* /*sender*/) {}
};

template <auto Method, class Object>
concept Bindable = requires(Object& object) { TNotifyEvent::For<Method>(object); };

static_assert(Bindable<&TForm1::Button1Click, TForm1>);
static_assert(Bindable<&NotAForm::Click, NotAForm>);
static_assert(!Bindable<&NotAForm::Click, TForm1>);
static_assert(!Bindable<&TForm1::Button1Click, NotAForm>);

TEST_F(PublishedForm, TheReadersStandInReadsTheStoredDescriptionAsTForm1Does) {
    const forms::PublishedForm published = form_.Published();
    const forms::PublishedForm& standIn = forms::testing::MainForm();
    EXPECT_EQ(published.className, standIn.className);
    ASSERT_EQ(published.fields.size(), standIn.fields.size());
    for (std::size_t i = 0; i < published.fields.size(); ++i) {
        EXPECT_EQ(published.fields[i].name, standIn.fields[i].name);
        EXPECT_EQ(published.fields[i].className, standIn.fields[i].className);
    }
    EXPECT_EQ(published.handlers, standIn.handlers);
    EXPECT_EQ(Read(stored_, forms::testing::MainForm()), description_);
}

// The reader's tests and the fuzz target read descriptions against a stand-in
// for what TForm1 publishes, because they build without the window classes.
// This ties that stand-in to the real class, so neither can change alone.

#include "Unit1.hpp"
#include "test_forms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// In declaration order, which the reader follows when it names a missing field.
Fields NamesAndClasses(const forms::PublishedForm& form) {
    Fields fields;
    std::ranges::transform(form.fields, std::back_inserter(fields), [](const forms::PublishedField& field) {
        return std::pair{field.name, field.className};
    });
    return fields;
}

// The reader only looks handlers up, so their order means nothing.
std::vector<std::string> SortedHandlers(const forms::PublishedForm& form) {
    std::vector<std::string> handlers = form.handlers;
    std::ranges::sort(handlers);
    return handlers;
}

}  // namespace

TEST(PublishedForm, TheReadersStandInForTForm1IsWhatTForm1Publishes) {
    const TForm1 form;
    const forms::PublishedForm& real = form.Published();
    const forms::PublishedForm& standIn = forms::testing::MainForm();
    EXPECT_EQ(real.className, standIn.className);
    EXPECT_EQ(NamesAndClasses(real), NamesAndClasses(standIn));
    EXPECT_EQ(SortedHandlers(real), SortedHandlers(standIn));
}

/*
 * Checks that level lookup maps exactly "1" to "12" to indexes 0 to 11 and gives -1 for the other
 * texts tried.
 */
#include "oracle/main_form.hpp"
#include "requirements/requirements.hpp"

#include <gtest/gtest.h>

#include <string>

using requirements::FindLevel;

namespace {

struct Lookup {
    std::string typed;
    int index;
};

// The prompt the window starts with.
const std::string prompt(oracle::PromptIn1251);

// The explicit length 2 keeps the null byte in the string. Literals are split after \0 and \xB9
// because the escape would otherwise take the following 5 as another digit.
const Lookup lookups[] = {
    {"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}, {"6", 5},
    {"7", 6}, {"8", 7}, {"9", 8}, {"10", 9}, {"11", 10}, {"12", 11},
    // Only the whole text counts: never a prefix or a number parsed from it.
    {"", -1}, {"0", -1}, {"13", -1}, {"100", -1}, {"120", -1}, {"112", -1},
    {"05", -1}, {"012", -1}, {" 5", -1}, {"5 ", -1}, {"\t5", -1}, {"5\n", -1},
    {"+5", -1}, {"-5", -1}, {"5.0", -1}, {"5,", -1}, {"five", -1}, {"V", -1},
    {"1 2", -1}, {"1\n\r2", -1}, {std::string("5\0", 2), -1}, {std::string("\0" "5", 2), -1},
    {"\xB9" "5", -1}, {"\xA0" "5", -1}, {prompt, -1},
};

}  // namespace

TEST(FindLevel, MatchesOnlyAWholeKey) {
    for (const Lookup& lookup : lookups) {
        EXPECT_EQ(FindLevel(lookup.typed), lookup.index) << '"' << lookup.typed << '"';
    }
}

TEST(FindLevel, LongTextsNeverMatch) {
    EXPECT_EQ(FindLevel(std::string(1 << 20, '1')), -1);
    // Begins with a real key, so matching by prefix or trimming spaces would wrongly give 11.
    EXPECT_EQ(FindLevel("12" + std::string(1 << 20, ' ')), -1);
}

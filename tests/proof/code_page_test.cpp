// The window reads the same under every system code page: Wine takes the
// ANSI code page from the Unix locale it runs under, and the program's texts
// must come out right through the wide messages whichever it is.

#include "oracle/main_form.hpp"
#include "oracle/shown_texts.hpp"
#include "test_support/main_form_controls.hpp"
#include "test_support/project1_process.hpp"
#include "test_support/window_text.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>

namespace proof {
namespace {

using namespace support;

// A variable that is not set makes the call return 0, which resizes the value to an empty string.
std::wstring environmentVariable(const wchar_t* name) {
    std::wstring value(256, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
    return value;
}

// The locale category that decides the code page, as Wine reads it.
std::wstring unixCharacterLocale() {
    // The first variable with a value wins, and an empty one counts as not set: with LC_ALL empty,
    // LC_CTYPE=ru_RU.UTF-8 and LANG=en_US.UTF-8 the result is the Russian locale.
    for (const wchar_t* name : {L"LC_ALL", L"LC_CTYPE", L"LANG"}) {
        if (std::wstring value = environmentVariable(name); !value.empty()) {
            return value;
        }
    }
    return L"C";
}

// Only the start of the name is compared, so an encoding suffix makes no difference: ru_RU.UTF-8
// gives 1251, de_DE.UTF-8 and C.UTF-8 give 1252, and pl_PL.UTF-8, which is not listed, gives
// nothing.
std::optional<UINT> expectedAnsiCodePage(std::wstring_view locale) {
    if (locale.starts_with(L"ru_")) {
        return 1251;
    }
    for (const std::wstring_view western : {L"C", L"POSIX", L"en_", L"de_", L"fr_", L"es_",
                                            L"it_", L"nl_", L"pt_", L"da_", L"sv_", L"nb_"}) {
        if (locale.starts_with(western)) {
            return 1252;
        }
    }
    return std::nullopt;
}

TEST(CodePage, IsTheOneOfTheUnixLocale) {
    const std::wstring locale = unixCharacterLocale();
    const std::optional<UINT> expected = expectedAnsiCodePage(locale);
    std::wcout << L"Unix locale " << locale << L", ANSI code page " << GetACP() << std::endl;
    // Without an expected value there is nothing to compare. The locale and code page are printed
    // before this, so a skipped run still tells them.
    if (!expected) {
        GTEST_SKIP() << "no code page is known for this Unix locale";
    }
    EXPECT_EQ(GetACP(), *expected)
        << "Wine fell back to another code page; is the locale generated (locale -a)?";
}

// Reads the captions and the prompt before the first click, while the window is as it started; the
// texts that depend on clicks follow.
TEST(CodePage, EveryCaptionAndResultReadsBackExactly) {
    const Project1Process program;
    const MainFormControls window = FindControls(program.Form());
    EXPECT_EQ(TextOf(window.form), oracle::Caption.wide);
    EXPECT_EQ(TextOf(window.edit), oracle::Prompt.wide);
    EXPECT_EQ(TextOf(window.calculate), oracle::Calculate.wide);
    EXPECT_EQ(TextOf(window.clear), oracle::Clear.wide);
    EXPECT_EQ(TextOf(window.show), oracle::Show.wide);
    EXPECT_EQ(TextOf(window.hide), oracle::Hide.wide);
    EXPECT_EQ(TextOf(window.heading), oracle::Heading.wide);
    EXPECT_EQ(TextOf(window.maker), oracle::Maker.wide);
    EXPECT_EQ(TextOf(window.contact), oracle::Contact.wide);

    SendClick(window.show);
    EXPECT_EQ(TextOf(window.legend), oracle::ShownLegend());
    // Levels are numbered from 1. The text has to be set before the click that calculates from it,
    // and the values are compared after each click, so a result left from the level before shows
    // up as a mismatch.
    for (int level = 1; level <= static_cast<int>(oracle::Levels.size()); ++level) {
        SetTextOf(window.edit, std::to_wstring(level));
        SendClick(window.calculate);
        EXPECT_EQ(TextOf(window.values), oracle::ShownValues(oracle::LevelNumbered(level)))
            << "level " << level;
    }
    // The legend and the last level's values are still on show here, so the empty texts expected
    // below have to come from these two clicks.
    SendClick(window.hide);
    SendClick(window.clear);
    EXPECT_EQ(TextOf(window.legend), L"");
    EXPECT_EQ(TextOf(window.values), L"");
}

}  // namespace
}  // namespace proof

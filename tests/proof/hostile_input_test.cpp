// Texts no level can match, given to the edit as a program would (WM_SETTEXT)
// and as a user would (typed): Calculate must leave the shown values alone,
// and the window must go on answering.

#include "oracle/main_form.hpp"
#include "oracle/shown_texts.hpp"
#include "test_support/program_driver.hpp"
#include "test_support/user_input.hpp"
#include "test_support/waiting.hpp"
#include "test_support/window_text.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace proof {
namespace {

using namespace support;

using namespace std::chrono_literals;

// How long Wine's edit control may take to take and draw the longest text.
constexpr auto longTextLimit = 60s;

struct HostileText {
    const char* what;
    std::wstring text;
    // Control characters may be dropped or changed by the edit itself.
    bool editKeepsIt;
};

// 65,537 characters: past 16 bits, and as long as Wine's edit control, which
// takes quadratic time, sets and draws in some seconds (minutes, emulated).
const HostileText longText = {"65,537 sevens", std::wstring(65537, L'7'), true};

const HostileText setTexts[] = {
    {"a level and an emoji", L"7\U0001F600", true},
    {"an emoji alone", L"\U0001F600", true},
    {"CJK ideographs", L"七級", true},
    {"a fullwidth seven", L"７", true},
    {"fullwidth twelve", L"１２", true},
    {"a level and a combining acute accent", L"7\u0301", true},
    {"a combining mark before a level", L"\u03017", true},
    {"a lone high surrogate", std::wstring(L"7") + wchar_t{0xD83D}, true},
    {"a Cyrillic letter that looks like a digit", L"З", true},
    {"control characters", L"\x01\x02\x1b", false},
    {"a level and a tab", L"7\t", false},
    {"a level and a line break", L"7\r\n", false},
    {"a level between DEL characters", L"\x7f" L"7\x7f", false},
};

const std::wstring typedTexts[] = {
    L"7\U0001F600",  // typed as its two surrogates
    L"七",
    L"７",
    L"7\u0301",
    L"１２",
};

class HostileInput : public testing::Test {
public:
    // Some values on show, which a hostile text must leave there: not those
    // of the 7 and 12 that the hostile texts resemble. Pressing Calculate
    // leaves the focus on it.
    static void ShowLevel5(const ProgramDriver& program) {
        program.ShowLevel(L"5");
        ASSERT_EQ(program.Read("Label1"), oracle::ShownValues(oracle::LevelNumbered(5)));
    }

protected:
    // One program for the suite: starting it costs more than the cases.
    static void SetUpTestSuite() { program_ = std::make_unique<ProgramDriver>(); }
    static void TearDownTestSuite() { program_.reset(); }

    void SetUp() override { ASSERT_NE(program_, nullptr); }

    static std::unique_ptr<ProgramDriver> program_;
};

std::unique_ptr<ProgramDriver> HostileInput::program_;

void expectSetTextChangesNothingShown(const HostileText& hostile, const ProgramDriver& program) {
    SCOPED_TRACE(hostile.what);
    HostileInput::ShowLevel5(program);
    program.Enter(hostile.text);
    ASSERT_TRUE(program.Answers(longTextLimit)) << "no answer after the text was set";
    if (hostile.editKeepsIt) {
        EXPECT_EQ(program.Read("Edit1"), hostile.text);
    }
    program.Press("Button1");
    EXPECT_EQ(program.Read("Label1"), oracle::ShownValues(oracle::LevelNumbered(5)));
    EXPECT_TRUE(program.Answers());
}

TEST_F(HostileInput, SetTextsChangeNothingShown) {
    for (const HostileText& hostile : setTexts) {
        expectSetTextChangesNothingShown(hostile, *program_);
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Its own case, as the 1251 pass leaves it out: digits only, which every
// code page converts one for one, so its length is the same in any.
TEST_F(HostileInput, ATextLongerThan16BitsCountChangesNothingShown) {
    expectSetTextChangesNothingShown(longText, *program_);
}

HWND focusIn(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// Presses a key and waits until the focus is where the key should take it;
// input is handled in the order it was sent, so all sent before is handled.
void pressAndExpectFocus(WORD key, std::initializer_list<WORD> held, const ProgramDriver& program,
                         std::string_view control) {
    PressKey(key, held);
    const HWND expected = program.Control(control);
    EXPECT_TRUE(TryWaitFor("the focus where the key should take it",
                           [&] { return focusIn(program.Form()) == expected; }))
        << "the focus did not move to " << control << " as the key should move it";
}

// Types into the edit, whose text is empty, and presses Calculate from the
// keyboard: Tab onto it, Space. A Tab on to Clear shows that it was handled.
void typeAndCalculate(const ProgramDriver& program, const std::wstring& text) {
    program.Enter(L"");
    TypeText(text);
    EXPECT_TRUE(TryWaitFor("the edit holding the typed text",
                           [&] { return program.Read("Edit1") == text; }))
        << "the edit holds " << testing::PrintToString(program.Read("Edit1"));
    pressAndExpectFocus(VK_TAB, {}, program, "Button1");
    PressKey(VK_SPACE);
    pressAndExpectFocus(VK_TAB, {}, program, "Button2");
}

TEST_F(HostileInput, TypedTextsChangeNothingShown) {
    const ProgramDriver& program = *program_;
    ASSERT_TRUE(TryBringToFront(program.Form()));
    for (const std::wstring& typed : typedTexts) {
        SCOPED_TRACE(testing::PrintToString(typed));
        ShowLevel5(program);
        pressAndExpectFocus(VK_TAB, {VK_SHIFT}, program, "Edit1");
        typeAndCalculate(program, typed);
        EXPECT_EQ(program.Read("Label1"), oracle::ShownValues(oracle::LevelNumbered(5)));
    }
    // The same way with a level does change what is shown.
    ShowLevel5(program);
    pressAndExpectFocus(VK_TAB, {VK_SHIFT}, program, "Edit1");
    typeAndCalculate(program, L"12");
    EXPECT_EQ(program.Read("Label1"), oracle::ShownValues(oracle::LevelNumbered(12)));
}

}  // namespace
}  // namespace proof

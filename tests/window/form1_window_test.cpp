#include "form1_window.hpp"
#include "oracle/main_form.hpp"
#include "oracle/shown_texts.hpp"
#include "test_support/bounded_send.hpp"
#include "test_support/window_text.hpp"
#include "test_support/window_controls.hpp"
#include "window_state.hpp"

#include <array>
#include <string>
#include <string_view>

namespace {

using oracle::Level;
using oracle::LevelNumbered;
using oracle::ShownValues;
using support::WindowText;

const std::wstring prompt(oracle::Prompt.wide);
const std::wstring legend = oracle::ShownLegend();

// The label's caption keeps the table's LF CR between lines; the window
// shows CR LF (ShownValues).
std::string CaptionLines(const Level& level) {
    std::string text;
    for (const std::string_view line : level.values) {
        text += (text.empty() ? "" : "\n\r") + std::string(line);
    }
    return text;
}

std::wstring Wide(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

}  // namespace

TEST_F(Form1Window, StartsWithEmptyLabelsAndThePromptSelectedInTheFocusedEdit) {
    EXPECT_EQ(Shown(form().Label1), L"");
    EXPECT_EQ(Shown(form().Label2), L"");
    EXPECT_EQ(Shown(form().Edit1), prompt);
    EXPECT_EQ(GetFocus(), form().Edit1->Handle());
    EXPECT_EQ(SelectionOf(form().Edit1->Handle()),
              (EditSelection{0, static_cast<DWORD>(prompt.size())}));

    const std::pair<const forms::TControl*, std::string_view> fixedTexts[] = {
        {form().Button1, "Button1"}, {form().Button2, "Button2"}, {form().Button3, "Button3"},
        {form().Button4, "Button4"}, {form().Label4, "Label4"},   {form().Label5, "Label5"},
    };
    for (const auto& [control, name] : fixedTexts) {
        EXPECT_EQ(Shown(control), oracle::ControlNamed(name)->text.wide) << name;
        EXPECT_EQ(FontOf(control->Handle()), FontOf(form().Edit1->Handle())) << name;
    }
    EXPECT_EQ(Shown(form().Label3), oracle::ControlNamed("Label3")->text.wide);
    EXPECT_EQ(WindowText(form().Handle()), oracle::Caption.wide);

    // Calculate straight away: the prompt is no level.
    Click(form().Button1);
    EXPECT_EQ(Shown(form().Label1), L"");
    EXPECT_EQ(Shown(form().Label2), L"");
    EXPECT_EQ(Shown(form().Edit1), prompt);
}

TEST_F(Form1Window, CalculateShowsEveryLevelTypedAndClicked) {
    for (const Level& level : oracle::Levels) {
        SCOPED_TRACE("level " + std::string(level.key));
        Calculate(Wide(level.key));
        EXPECT_EQ(Shown(form().Edit1), Wide(level.key));
        EXPECT_EQ(Shown(form().Label1), ShownValues(level));
        EXPECT_EQ(CaptionOf(form().Label1), CaptionLines(level));
        EXPECT_EQ(Shown(form().Label2), L"");
    }
}

TEST_F(Form1Window, CalculateWithATextThatIsNoLevelKeepsTheEarlierResult) {
    Calculate(L"7");
    for (const std::string_view typed : {"13", "0", "", "07", "7 "}) {
        SCOPED_TRACE("typed \"" + std::string(typed) + '"');
        Calculate(Wide(typed));
        EXPECT_EQ(Shown(form().Edit1), Wide(typed));
        EXPECT_EQ(Shown(form().Label1), ShownValues(LevelNumbered(7)));
    }
}

TEST_F(Form1Window, ClearEmptiesTheValuesAndKeepsTheTypedTextAndTheLegend) {
    Click(form().Button3);
    Calculate(L"7");
    Click(form().Button2);
    EXPECT_EQ(Shown(form().Label1), L"");
    EXPECT_EQ(CaptionOf(form().Label1), "");
    EXPECT_EQ(Shown(form().Edit1), L"7");
    EXPECT_EQ(Shown(form().Label2), legend);
}

TEST_F(Form1Window, ShowAndHideTheLegendBesideTheValues) {
    Click(form().Button3);
    Click(form().Button3);
    EXPECT_EQ(Shown(form().Label2), legend);
    EXPECT_EQ(CaptionOf(form().Label2).size(), 76U);

    // Legend line k stands level with value k.
    Calculate(L"7");
    const RECT legendRect = support::ScreenRectOf(form().Label2->Handle());
    const RECT valuesRect = support::ScreenRectOf(form().Label1->Handle());
    EXPECT_EQ(legendRect.top, valuesRect.top);
    EXPECT_EQ(legendRect.bottom - legendRect.top, valuesRect.bottom - valuesRect.top);

    Click(form().Button4);
    EXPECT_EQ(Shown(form().Label2), L"");
    Click(form().Button4);
    EXPECT_EQ(Shown(form().Label2), L"");
    EXPECT_EQ(Shown(form().Label1), ShownValues(LevelNumbered(7)));
}

TEST_F(Form1Window, EnterAndEscapeInTheEditTriggerNothingAndKeepTheWindowOpen) {
    Click(form().Button3);
    Calculate(L"5");
    FocusEdit();
    Type(L"7");
    const std::pair<const char*, WORD> keys[] = {{"Enter", VK_RETURN}, {"Escape", VK_ESCAPE}};
    for (const auto& [name, key] : keys) {
        SCOPED_TRACE(name);
        Press(key);
        ASSERT_TRUE(IsWindowVisible(form().Handle()));
        EXPECT_EQ(Shown(form().Label1), ShownValues(LevelNumbered(5)));
        EXPECT_EQ(Shown(form().Label2), legend);
        EXPECT_EQ(Shown(form().Edit1), L"7");
        EXPECT_EQ(GetFocus(), form().Edit1->Handle());
    }
}

TEST_F(Form1Window, TabAndShiftTabCycleThroughEditAndButtonsSelectingTheEditsText) {
    Type(L"12");
    ASSERT_EQ(SelectionOf(form().Edit1->Handle()), (EditSelection{2, 2}));
    const std::array<const forms::TControl*, 6> order{
        form().Edit1, form().Button1, form().Button2, form().Button3, form().Button4, form().Edit1};
    for (std::size_t i = 1; i < order.size(); ++i) {
        Press(VK_TAB);
        EXPECT_EQ(GetFocus(), order[i]->Handle()) << "Tab number " << i;
    }
    EXPECT_EQ(SelectionOf(form().Edit1->Handle()), (EditSelection{0, 2}));

    support::SendWithin(form().Edit1->Handle(), EM_SETSEL, 1, 1);
    for (std::size_t i = order.size() - 1; i-- > 0;) {
        PressWithShift(VK_TAB);
        EXPECT_EQ(GetFocus(), order[i]->Handle()) << "Shift+Tab number " << order.size() - 1 - i;
    }
    EXPECT_EQ(SelectionOf(form().Edit1->Handle()), (EditSelection{0, 2}));
}

TEST_F(Form1Window, SpaceOnAFocusedButtonPressesIt) {
    Type(L"7");
    Press(VK_TAB);  // Calculate
    Press(VK_SPACE);
    EXPECT_EQ(Shown(form().Label1), ShownValues(LevelNumbered(7)));
    Press(VK_TAB);
    Press(VK_TAB);  // Show
    Press(VK_SPACE);
    EXPECT_EQ(Shown(form().Label2), legend);
    Press(VK_TAB);  // Hide
    Press(VK_SPACE);
    EXPECT_EQ(Shown(form().Label2), L"");
    PressWithShift(VK_TAB);
    PressWithShift(VK_TAB);  // Clear
    Press(VK_SPACE);
    EXPECT_EQ(Shown(form().Label1), L"");
    EXPECT_EQ(GetFocus(), form().Button2->Handle());
    EXPECT_EQ(Shown(form().Edit1), L"7");
}

TEST_F(Form1Window, ValuesLabelGrowsToItsLongestLineAndShrinksAgain) {
    HWND values = form().Label1->Handle();
    const SIZE longest = TextExtent(values, L"4320000000");
    const auto grownToLevel12 = [&] {
        Calculate(L"12");
        EXPECT_EQ(Shown(form().Label1), ShownValues(LevelNumbered(12)));
        EXPECT_GE(WidthOf(values), longest.cx);
        EXPECT_GE(HeightOf(values), 4 * longest.cy);
    };

    grownToLevel12();
    Calculate(L"1");
    EXPECT_LT(WidthOf(values), longest.cx);
    EXPECT_GE(WidthOf(values), TextExtent(values, L"530").cx);
    EXPECT_GE(HeightOf(values), 4 * longest.cy);

    grownToLevel12();
    Click(form().Button2);
    EXPECT_LT(WidthOf(values), TextExtent(values, L"530").cx);
    EXPECT_LT(HeightOf(values), 2 * longest.cy);
}

// What the values label leaves on the screen, beside what it holds: after
// Calculate every line drawn out to the end of the longest, after Clear
// nothing of them left on the form.
TEST_F(Form1Window, ValuesAreDrawnInFullAndClearedWithoutATrace) {
    HWND values = form().Label1->Handle();
    Calculate(L"12");
    const RECT shown = support::ScreenRectOf(values);
    const SIZE digit = TextExtent(values, L"0");
    const std::size_t lines = LevelNumbered(12).values.size();
    for (std::size_t line = 0; line < lines; ++line) {
        const LONG top = shown.top + static_cast<LONG>(line) * digit.cy;
        EXPECT_GT(InkIn({shown.left, top, shown.right, top + digit.cy}), 0) << "line " << line + 1;
    }
    EXPECT_GT(InkIn({shown.right - digit.cx, shown.top, shown.right, shown.bottom}), 0)
        << "the last digit of the longest line";

    Click(form().Button2);
    EXPECT_EQ(InkIn(shown), 0);
}

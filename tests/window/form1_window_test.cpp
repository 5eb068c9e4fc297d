#include "form1_window.hpp"
#include "this_program.hpp"
#include "window_screenshot.hpp"
#include "window_state.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::wstring prompt = L"Введите уровень камня";

// The window shows line breaks as CR LF; the label's caption keeps LF CR.
std::wstring ShownLines(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) {
        text += (text.empty() ? L"" : L"\r\n") + line;
    }
    return text;
}

std::string CaptionLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n\r") + line;
    }
    return text;
}

const std::wstring legend = ShownLines(
    {L"Камни 1ого ур", L"Камни 5ого ур", L"Цена, если делать 1ыми", L"Цена, если делать 5ыми"});

std::wstring Wide(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

struct Level {
    std::string key;
    std::vector<std::string> values;
};

const std::array<Level, 12> levels{{
    {"1", {"?", "?", "530", "?"}},
    {"2", {"3", "?", "1590", "?"}},
    {"3", {"9", "?", "4770", "?"}},
    {"4", {"27", "?", "14310", "?"}},
    {"5", {"108", "1", "57240", "60000"}},
    {"6", {"432", "4", "228960", "240000"}},
    {"7", {"1728", "16", "915840", "960000"}},
    {"8", {"8640", "80", "4579200", "4800000"}},
    {"9", {"43200", "400", "22896000", "24000000"}},
    {"10", {"216000", "2000", "114480000", "120000000"}},
    {"11", {"1296000", "12000", "686880000", "720000000"}},
    {"12", {"7776000", "72000", "4121280000", "4320000000"}},
}};

std::wstring ShownValues(const Level& level) {
    std::vector<std::wstring> lines(level.values.size());
    std::ranges::transform(level.values, lines.begin(), Wide);
    return ShownLines(lines);
}

const Level& LevelKeyed(std::string_view key) {
    return *std::ranges::find(levels, key, &Level::key);
}

}  // namespace

TEST_F(Form1Window, StartsWithEmptyLabelsAndThePromptSelectedInTheFocusedEdit) {
    EXPECT_EQ(Shown(form().Label1), L"");
    EXPECT_EQ(Shown(form().Label2), L"");
    EXPECT_EQ(Shown(form().Edit1), prompt);
    EXPECT_EQ(GetFocus(), form().Edit1->Handle());
    EXPECT_EQ(SelectionOf(form().Edit1->Handle()),
              (EditSelection{0, static_cast<DWORD>(prompt.size())}));

    const std::pair<const forms::TControl*, std::wstring> fixedTexts[] = {
        {form().Button1, L"Посчитать"},
        {form().Button2, L"Очистить"},
        {form().Button3, L"Показать "},
        {form().Button4, L"Скрыть"},
        {form().Label4, L"Необходимо для изготовления:"},
        {form().Label5, L"Mirvot ®"},
    };
    for (const auto& [control, text] : fixedTexts) {
        EXPECT_EQ(Shown(control), text);
        EXPECT_EQ(FontOf(control->Handle()), FontOf(form().Edit1->Handle())) << text;
    }
    EXPECT_TRUE(Shown(form().Label3).starts_with(L"ICQ#: ")) << Shown(form().Label3);
    EXPECT_TRUE(Shown(form().Label3).ends_with(L"  ")) << Shown(form().Label3);
    EXPECT_EQ(WindowText(form().Handle()), L"Velbrin v2.1");

    // Calculate straight away: the prompt is no level.
    Click(form().Button1);
    EXPECT_EQ(Shown(form().Label1), L"");
    EXPECT_EQ(Shown(form().Label2), L"");
    EXPECT_EQ(Shown(form().Edit1), prompt);
}

TEST_F(Form1Window, CalculateShowsEveryLevelTypedAndClicked) {
    for (const Level& level : levels) {
        SCOPED_TRACE("level " + level.key);
        Calculate(Wide(level.key));
        EXPECT_EQ(Shown(form().Edit1), Wide(level.key));
        EXPECT_EQ(Shown(form().Label1), ShownValues(level));
        EXPECT_EQ(form().Label1->Caption(), CaptionLines(level.values));
        EXPECT_EQ(Shown(form().Label2), L"");
    }
}

TEST_F(Form1Window, CalculateWithATextThatIsNoLevelKeepsTheEarlierResult) {
    Calculate(L"7");
    for (const std::string typed : {"13", "0", "", "07", "7 "}) {
        SCOPED_TRACE("typed \"" + typed + '"');
        Calculate(Wide(typed));
        EXPECT_EQ(Shown(form().Edit1), Wide(typed));
        EXPECT_EQ(Shown(form().Label1), ShownValues(LevelKeyed("7")));
    }
}

TEST_F(Form1Window, ClearEmptiesTheValuesAndKeepsTheTypedTextAndTheLegend) {
    Click(form().Button3);
    Calculate(L"7");
    Click(form().Button2);
    EXPECT_EQ(Shown(form().Label1), L"");
    EXPECT_EQ(form().Label1->Caption(), "");
    EXPECT_EQ(Shown(form().Edit1), L"7");
    EXPECT_EQ(Shown(form().Label2), legend);
}

TEST_F(Form1Window, ShowAndHideTheLegendBesideTheValues) {
    Click(form().Button3);
    Click(form().Button3);
    EXPECT_EQ(Shown(form().Label2), legend);
    EXPECT_EQ(form().Label2->Caption().size(), 76U);

    // Legend line k stands level with value k.
    Calculate(L"7");
    const RECT legendRect = ScreenRect(form().Label2->Handle());
    const RECT valuesRect = ScreenRect(form().Label1->Handle());
    EXPECT_EQ(legendRect.top, valuesRect.top);
    EXPECT_EQ(legendRect.bottom - legendRect.top, valuesRect.bottom - valuesRect.top);

    Click(form().Button4);
    EXPECT_EQ(Shown(form().Label2), L"");
    Click(form().Button4);
    EXPECT_EQ(Shown(form().Label2), L"");
    EXPECT_EQ(Shown(form().Label1), ShownValues(LevelKeyed("7")));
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
        EXPECT_EQ(Shown(form().Label1), ShownValues(LevelKeyed("5")));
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

    SendMessageW(form().Edit1->Handle(), EM_SETSEL, 1, 1);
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
    EXPECT_EQ(Shown(form().Label1), ShownValues(LevelKeyed("7")));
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
        EXPECT_EQ(Shown(form().Label1), ShownValues(LevelKeyed("12")));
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

// Not a check: pictures of the window for people to look at, in the build's
// screenshots folder (beside bin, where this program is).
TEST_F(Form1Window, SavesScreenshotsAtStartAtLevel7WithTheLegendAndAtLevel12) {
    const std::filesystem::path folder = ThisProgramsFolder().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);

    const auto save = [&](const char* name) {
        Settle();
        EXPECT_EQ(SaveWindowAsPng(form().Handle(), folder / name), "");
    };
    save("start.png");
    Click(form().Button3);
    Calculate(L"7");
    save("level7-legend.png");
    Calculate(L"12");
    save("level12.png");
}

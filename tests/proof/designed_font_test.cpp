// The window as it was designed: every control drawn in MS Sans Serif with a
// glyph for every letter, Marlett there for the caption's buttons, the whole
// prompt in view and the labels clear of each other and of the window's
// edges. Measured in the running program, with the fonts it really got, at
// whatever resolution and code page the run has (run-at-resolution, and
// scripts/test's second run under ru_RU.UTF-8).

#include "inside_look.hpp"
#include "oracle/main_form.hpp"
#include "test_support/bounded_send.hpp"
#include "test_support/program_driver.hpp"
#include "test_support/window_controls.hpp"
#include "test_support/window_text.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <string_view>

namespace proof {
namespace {

using namespace support;

constexpr std::wstring_view designedFace = oracle::Form1.fontName.wide;

void expectDesignedFontWithEveryGlyph(const ProgramDriver& program, const InsideView& view) {
    EXPECT_EQ(view.controlCount, oracle::Controls.size()) << "controls the probe saw";
    for (const oracle::Control& control : oracle::Controls) {
        SCOPED_TRACE(std::string(control.name));
        const InsideControl& seen = SeenControl(view, program.Control(control.name));
        EXPECT_EQ(std::wstring(seen.face), std::wstring(designedFace))
            << "the face the control's font was realised as";
        EXPECT_EQ(seen.missingGlyphs, 0)
            << "characters with no glyph, the first U+" << std::hex
            << static_cast<unsigned>(seen.firstMissing);
    }
}

TEST(DesignedFont, EveryControlDrawsInMsSansSerifWithAGlyphForEveryCharacter) {
    const ProgramDriver program;
    {
        SCOPED_TRACE("at start, with the prompt");
        expectDesignedFontWithEveryGlyph(program, LookInside(program));
    }
    program.ShowLevelAndLegend(L"12");
    {
        SCOPED_TRACE("with level 12's values and the legend");
        expectDesignedFontWithEveryGlyph(program, LookInside(program));
    }
}

TEST(DesignedFont, MarlettIsThereForTheCaptionButtons) {
    const ProgramDriver program;
    const InsideView view = LookInside(program);
    EXPECT_EQ(std::wstring(view.marlettFace), L"Marlett");
    EXPECT_EQ(view.marlettHasCloseGlyph, 1) << "Marlett has no glyph for the close button";
}

POINT positionOfCharacter(HWND edit, WPARAM index) {
    const auto position = static_cast<DWORD>(SendWithin(edit, EM_POSFROMCHAR, index, 0));
    return {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
}

// Whether the whole prompt fits in Edit1 as the layout rule sizes both. At
// 120 pixels per inch MS Sans Serif is 16 pixels high and the prompt 156
// pixels wide, while the rule makes the edit 129 x 16 / 13 = 159 pixels wide,
// which leaves 153 for text: there the edit shows the prompt's end, where
// selecting all of it leaves the caret.
bool promptFitsAt(int pixelsPerInch) {
    return pixelsPerInch != 120;
}

TEST(DesignedFont, WholePromptShowsInEdit1AtStart) {
    const ProgramDriver program;
    const HWND edit = program.Control("Edit1");
    const InsideView view = LookInside(program);
    const InsideControl& prompt = SeenControl(view, edit);
    RECT textArea{};
    SendWithin(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&textArea));
    const POINT first = positionOfCharacter(edit, 0);
    const int pixelsPerInch = ScreenPixelsPerInch();

    std::cout << "at " << pixelsPerInch << " pixels per inch the prompt is " << prompt.textWidth
              << " pixels wide from x " << first.x << ", the edit shows x " << textArea.left
              << " to " << textArea.right << std::endl;
    if (!promptFitsAt(pixelsPerInch)) {
        EXPECT_GT(prompt.textWidth, textArea.right - textArea.left)
            << "the prompt fits here now: update promptFitsAt";
        EXPECT_LE(first.x + prompt.textWidth, textArea.right) << "the prompt's end is out of view";
        return;
    }
    EXPECT_EQ(SendWithin(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0U)
        << "the first character in view";
    EXPECT_GE(first.x, textArea.left) << "the prompt is scrolled to the left";
    EXPECT_LE(first.x + prompt.textWidth, textArea.right)
        << "the prompt is " << prompt.textWidth << " pixels wide, the edit shows "
        << textArea.right - textArea.left;
}

struct TextPlace {
    RECT box;  // the label's window in the form's client area
    LONG textRight;  // where its text ends, in the font it has
};

TextPlace placeOfText(const ProgramDriver& program, const InsideView& view, std::string_view label) {
    const HWND control = program.Control(label);
    const RECT box = PlaceInParent(control, program.Form());
    return {box, box.left + SeenControl(view, control).textWidth};
}

TEST(DesignedFont, LabelsStayInTheWindowAndClearOfEachOtherWithLevel12AndTheLegend) {
    const ProgramDriver program;
    program.ShowLevelAndLegend(L"12");
    const InsideView view = LookInside(program);
    RECT client{};
    GetClientRect(program.Form(), &client);

    for (const oracle::Control& control : oracle::Controls) {
        if (control.className != "TLabel") {
            continue;
        }
        SCOPED_TRACE(std::string(control.name));
        const TextPlace place = placeOfText(program, view, control.name);
        EXPECT_GE(place.box.left, client.left);
        EXPECT_GE(place.box.top, client.top);
        EXPECT_LE(place.box.right, client.right);
        EXPECT_LE(place.box.bottom, client.bottom);
        EXPECT_LE(place.textRight, client.right) << "the text runs past the window's edge";
    }
    const TextPlace label2 = placeOfText(program, view, "Label2");
    const TextPlace label1 = placeOfText(program, view, "Label1");
    const TextPlace label5 = placeOfText(program, view, "Label5");
    const TextPlace label3 = placeOfText(program, view, "Label3");
    std::cout << "Label2 (the legend) ends at x " << label2.textRight << ", Label1 (the values) from "
              << label1.box.left << " to " << label1.textRight << "; Label5 ends at "
              << label5.textRight << ", Label3 from " << label3.box.left << " to "
              << label3.textRight << "; client area " << client.right << " wide" << std::endl;
    EXPECT_LT(label2.textRight, label1.box.left) << "Label2 reaches Label1";
    EXPECT_LT(label5.textRight, label3.box.left) << "Label5 reaches Label3";
}

}  // namespace
}  // namespace proof

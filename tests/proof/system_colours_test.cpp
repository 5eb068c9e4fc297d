// The window's colours are the system's button face and window text, and the
// open window follows a change of them at once, as a person switching to a
// high-contrast theme expects: changed inside the running program, every
// pixel that showed the old button face shows the new one, and every pixel of
// a label's or the edit's text the new window text, read from the screen;
// and back again when they are put back. Each pixel is judged only in the
// window it belongs to alone (a label's rectangle can reach under a button).
// The buttons follow as far as the system draws them: under a theme, as
// Wine's own is, their face is the theme's and has no pixel of the system's
// button face to follow.

#include "changed_system_colours.hpp"
#include "oracle/main_form.hpp"
#include "test_support/program_driver.hpp"
#include "test_support/screenshot.hpp"
#include "test_support/waiting.hpp"
#include "test_support/window_controls.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace proof {
namespace {

using namespace support;
using namespace std::chrono_literals;

// Far from every colour the system or a theme draws the window with.
constexpr SystemColours highContrast = {RGB(0x20, 0x50, 0x80), RGB(0xF0, 0xD0, 0x20)};

// Repainting takes the window's thread some milliseconds; the rest is for a
// loaded machine.
constexpr auto repaintLimit = 10s;

// A window of the form and what of it must follow: the button face always,
// the window text where the window's text is drawn in it. The first part is
// the form's own background, the others its controls in the oracle's order.
struct Part {
    std::string_view what;  // the control's name, or the form's background
    bool textFollows;
    bool hasFace;  // shows the button face: the form's background and the labels'
};

std::vector<Part> partsOfTheWindow() {
    std::vector<Part> all{{"the form's background", false, true}};
    for (const oracle::Control& control : oracle::Controls) {
        const bool label = control.className == "TLabel";
        all.push_back({control.name, label || control.className == "TEdit", label});
    }
    return all;
}

const std::vector<Part> parts = partsOfTheWindow();

bool contains(const RECT& rect, POINT point) {
    return PtInRect(&rect, point) != FALSE;
}

// For each pixel of the form's client area, the part it belongs to alone:
// the form's background outside every control, a control's client area
// where no other control lies over or under it; -1 for the rest.
std::vector<int> partOfEachPixel(const ProgramDriver& program) {
    const RECT client = ClientRectOnScreen(program.Form());
    std::vector<RECT> controls{RECT{}};
    std::vector<RECT> controlClients{RECT{}};
    for (const oracle::Control& design : oracle::Controls) {
        const HWND control = program.Control(design.name);
        controls.push_back(ScreenRectOf(control));
        controlClients.push_back(ClientRectOnScreen(control));
    }
    std::vector<int> owners;
    for (LONG y = client.top; y < client.bottom; ++y) {
        for (LONG x = client.left; x < client.right; ++x) {
            int under = 0;
            int owner = 0;
            for (std::size_t index = 1; index < controls.size(); ++index) {
                if (contains(controls[index], {x, y})) {
                    ++under;
                    owner = contains(controlClients[index], {x, y}) ? static_cast<int>(index) : -1;
                }
            }
            owners.push_back(under > 1 ? -1 : owner);
        }
    }
    return owners;
}

COLORREF colourAt(const ScreenPixels& shown, std::size_t pixel) {
    const std::size_t row = pixel / shown.width;
    const std::size_t column = pixel % shown.width;
    const BYTE* bgr = shown.bgr.data() + row * shown.stride + column * 3;
    return RGB(bgr[2], bgr[1], bgr[0]);
}

// How many pixels of a part showed each old colour, and how many of those
// show the new one now.
struct Followed {
    int face = 0;
    int faceFollowed = 0;
    int text = 0;
    int textFollowed = 0;
};

std::vector<Followed> followedInEachPart(const std::vector<int>& owners, const ScreenPixels& before,
                                         const ScreenPixels& now, SystemColours from,
                                         SystemColours to) {
    std::vector<Followed> followed(std::size(parts));
    for (std::size_t pixel = 0; pixel < owners.size(); ++pixel) {
        if (owners[pixel] < 0) {
            continue;
        }
        const auto owner = static_cast<std::size_t>(owners[pixel]);
        Followed& part = followed[owner];
        const COLORREF was = colourAt(before, pixel);
        const COLORREF is = colourAt(now, pixel);
        if (was == from.buttonFace) {
            ++part.face;
            part.faceFollowed += is == to.buttonFace ? 1 : 0;
        }
        if (was == from.windowText && parts[owner].textFollows) {
            ++part.text;
            part.textFollowed += is == to.windowText ? 1 : 0;
        }
    }
    return followed;
}

bool allFollowed(const std::vector<Followed>& followed) {
    return std::ranges::all_of(followed, [](const Followed& part) {
        return part.faceFollowed == part.face && part.textFollowed == part.text;
    });
}

// Waits a limited time for every part to be drawn again in the TO colours,
// then says which part did not follow.
void expectFollowed(const ProgramDriver& program, const ScreenPixels& before, SystemColours from,
                    SystemColours to) {
    const std::vector<int> owners = partOfEachPixel(program);
    const RECT client = ClientRectOnScreen(program.Form());
    std::vector<Followed> followed;
    (void)TryWaitFor("the window drawn again in the system's new colours", [&] {
        followed = followedInEachPart(owners, before, CopyFromScreen(client), from, to);
        return allFollowed(followed);
    }, repaintLimit);
    for (std::size_t index = 0; index < std::size(parts); ++index) {
        const Part& part = parts[index];
        const Followed& seen = followed[index];
        SCOPED_TRACE(std::string(part.what));
        EXPECT_EQ(seen.faceFollowed, seen.face) << "pixels of the button face that followed";
        EXPECT_EQ(seen.textFollowed, seen.text) << "pixels of the window text that followed";
        if (part.hasFace) {
            EXPECT_GT(seen.face, 0) << "no pixel showed the button face";
        }
        if (part.textFollows) {
            EXPECT_GT(seen.text, 0) << "no pixel showed the window text";
        }
    }
}

TEST(SystemColours, TheOpenWindowFollowsAChangeOfButtonFaceAndWindowTextAndBack) {
    const ProgramDriver program;
    // Every label shows a text.
    program.ShowLevelAndLegend(L"7");
    const ScreenPixels atStart = program.Picture();
    ScreenPixels changed;
    SystemColours original{};
    {
        const ChangedSystemColours change(program, highContrast);
        original = change.Previous();
        ASSERT_NE(original.buttonFace, original.windowText);
        SCOPED_TRACE("changed");
        expectFollowed(program, atStart, original, highContrast);
        changed = program.Picture();
        program.SavePicture("system-colours.png");
    }
    SCOPED_TRACE("put back");
    expectFollowed(program, changed, highContrast, original);
}

}  // namespace
}  // namespace proof

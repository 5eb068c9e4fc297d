/*
 * Finds the controls of the main window by window class and caption and returns their handles in
 * one structure. The children and their texts are read once, and each lookup then searches that
 * list. The two labels without text cannot be told apart by caption, so their horizontal position
 * decides. A control that is missing or ambiguous throws.
 */
#include "test_support/main_form_controls.hpp"

#include "oracle/main_form.hpp"
#include "test_support/utf8.hpp"
#include "test_support/window_controls.hpp"
#include "test_support/window_text.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace support {
namespace {

struct Child {
    HWND window;
    std::wstring text;
};

// Keeps the order of ChildrenOf; the vector has its full size beforehand because transform writes
// into existing elements.
std::vector<Child> ChildrenWithTexts(HWND form) {
    const std::vector<HWND> windows = ChildrenOf(form);
    std::vector<Child> children(windows.size());
    std::ranges::transform(windows, children.begin(),
                           [](HWND child) { return Child{child, TextOf(child)}; });
    return children;
}

// Both class and text must match exactly, so a label with the same text as a button is no
// duplicate. The result is never null: no match and a second match both throw.
HWND OnlyOne(const std::vector<Child>& children, std::wstring_view className,
             std::wstring_view text) {
    HWND found = nullptr;
    for (const Child& child : children) {
        if (IsOfClass(child.window, className) && child.text == text) {
            if (found != nullptr) {
                throw std::runtime_error("two controls are captioned \"" + Utf8(text) + "\"");
            }
            found = child.window;
        }
    }
    if (found == nullptr) {
        throw std::runtime_error("the main window has no " + Utf8(className) + " captioned \"" +
                                 Utf8(text) + "\"");
    }
    return found;
}

}  // namespace

// Call this while both labels are still empty: once one of them shows text, the count is no longer
// two and this throws.
MainFormControls FindControls(HWND form) {
    const std::vector<Child> children = ChildrenWithTexts(form);
    std::vector<HWND> emptyLabels;
    HWND edit = nullptr;
    for (const Child& child : children) {
        if (IsOfClass(child.window, L"Static") && child.text.empty()) {
            emptyLabels.push_back(child.window);
        }
        if (IsOfClass(child.window, L"Edit")) {
            edit = child.window;
        }
    }
    if (edit == nullptr || emptyLabels.size() != 2) {
        throw std::runtime_error("the main window has no edit or not two empty labels");
    }
    // Puts the label further right first, as the values. With left edges at 10 and 200 in that
    // order the two are swapped, so values gets the one at 200 and legend the one at 10.
    if (PlaceInParent(emptyLabels[0], form).left < PlaceInParent(emptyLabels[1], form).left) {
        std::swap(emptyLabels[0], emptyLabels[1]);
    }
    return {
        .form = form,
        .edit = edit,
        .calculate = OnlyOne(children, L"Button", oracle::Calculate.wide),
        .clear = OnlyOne(children, L"Button", oracle::Clear.wide),
        .show = OnlyOne(children, L"Button", oracle::Show.wide),
        .hide = OnlyOne(children, L"Button", oracle::Hide.wide),
        .values = emptyLabels[0],
        .legend = emptyLabels[1],
        .heading = OnlyOne(children, L"Static", oracle::Heading.wide),
        .maker = OnlyOne(children, L"Static", oracle::Maker.wide),
        .contact = OnlyOne(children, L"Static", oracle::Contact.wide),
    };
}

}  // namespace support

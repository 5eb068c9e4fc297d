// What a screen reader finds in the window, read from this process through
// the accessibility API as a reader reads it: the window's client object
// lists every control, and each control's own object gives its role and what
// a reader says of it, its name or, for the edit, its value. The program
// itself answers nothing: every object is one of the system's proxies for
// the native control.

#include "oracle/main_form.hpp"
#include "oracle/shown_texts.hpp"
#include "test_support/awaited.hpp"
#include "test_support/bounded_send.hpp"
#include "test_support/program_driver.hpp"
#include "test_support/utf8.hpp"
#include "test_support/window_controls.hpp"
#include "test_support/window_text.hpp"
#include "test_support/wine_version.hpp"

#include <gtest/gtest.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace proof {
namespace {

using namespace support;

// mingw-w64's oleacc import library offers IID_IAccessible as data that only
// a dllimport declaration reads right; without one every request for it
// fails with E_NOINTERFACE.
constexpr GUID accessibleInterface = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

class ComApartment {
public:
    ComApartment() {
        if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
            throw std::runtime_error("COM would not start on the test's thread");
        }
    }
    ~ComApartment() { CoUninitialize(); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
};

std::string hex(HRESULT result) {
    char text[16]{};
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

// The object asks the control's thread, which could hang: the case watchdog
// names the wait.
ComPtr<IAccessible> clientObjectOf(HWND window) {
    const Awaiting awaiting("the accessible client object of " + DescribeWindow(window), AnswerLimit);
    ComPtr<IAccessible> object;
    const HRESULT result = AccessibleObjectFromWindow(
        window, static_cast<DWORD>(OBJID_CLIENT), accessibleInterface,
        reinterpret_cast<void**>(object.GetAddressOf()));
    if (FAILED(result) || object == nullptr) {
        throw std::runtime_error("no accessible object for " + DescribeWindow(window) + ": " +
                                 hex(result));
    }
    return object;
}

VARIANT itself() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// A text a reader says, empty where the object has none.
template <class Getter>
std::wstring spoken(Getter get) {
    BSTR text = nullptr;
    const HRESULT result = get(&text);
    std::wstring said = SUCCEEDED(result) && text != nullptr ? std::wstring(text) : std::wstring();
    SysFreeString(text);
    return said;
}

struct ReaderView {
    LONG role = 0;
    std::wstring name;
    std::wstring value;
};

ReaderView readerViewOf(HWND window) {
    const Awaiting awaiting("what the accessible object of " + DescribeWindow(window) + " says",
                            AnswerLimit);
    const ComPtr<IAccessible> object = clientObjectOf(window);
    ReaderView view;
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(itself(), &role)) && role.vt == VT_I4) {
        view.role = role.lVal;
    }
    VariantClear(&role);
    view.name = spoken([&](BSTR* text) { return object->get_accName(itself(), text); });
    view.value = spoken([&](BSTR* text) { return object->get_accValue(itself(), text); });
    return view;
}

// The windows the form's client object gives as its children.
std::vector<HWND> accessibleChildWindowsOf(HWND form) {
    const ComPtr<IAccessible> client = clientObjectOf(form);
    const Awaiting awaiting("the accessible children of " + DescribeWindow(form), AnswerLimit);
    LONG count = 0;
    if (FAILED(client->get_accChildCount(&count)) || count <= 0) {
        return {};
    }
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(client.Get(), 0, count, children.data(), &obtained))) {
        return {};
    }
    std::vector<HWND> windows;
    for (LONG index = 0; index < obtained; ++index) {
        VARIANT& child = children[static_cast<std::size_t>(index)];
        ComPtr<IAccessible> object;
        HWND window = nullptr;
        if (child.vt == VT_DISPATCH && child.pdispVal != nullptr &&
            SUCCEEDED(child.pdispVal->QueryInterface(accessibleInterface,
                                                     reinterpret_cast<void**>(object.GetAddressOf()))) &&
            SUCCEEDED(WindowFromAccessibleObject(object.Get(), &window))) {
            windows.push_back(window);
        }
        VariantClear(&child);
    }
    return windows;
}

// What a reader finds of the window and of each control, before and after
// level 7 is calculated and the legend shown. The roles are those of
// Windows' own proxies for an edit, a button and a static text; Wine 8's
// oleacc has a proxy for the edit only and gives buttons and static texts
// the generic client role, still named from their text, so under Wine its
// role is the one expected. The window's name is its client object's: Wine
// names no other, and Windows gives a top-level window's client its caption
// too. A control says its starting text (the oracle's) until level 7 is
// shown; then the edit's value is "7", Label1 says level 7's values and
// Label2 the legend.
struct Found {
    std::string_view control;  // empty for the window itself
    LONG windowsRole;
    LONG wineRole;
    bool saysValue;  // the edit's value, where the others say their name
    std::wstring atStart;
    std::wstring afterLevel7;
};

std::vector<Found> foundInTheWindow() {
    constexpr LONG client = ROLE_SYSTEM_CLIENT;
    const std::wstring caption(oracle::Caption.wide);
    std::vector<Found> table{{"", client, client, false, caption, caption}};
    for (const oracle::Control& control : oracle::Controls) {
        Found found{control.name, ROLE_SYSTEM_STATICTEXT, client, false,
                    std::wstring(control.text.wide), std::wstring(control.text.wide)};
        if (control.className == "TEdit") {
            found.windowsRole = found.wineRole = ROLE_SYSTEM_TEXT;
            found.saysValue = true;
            found.afterLevel7 = L"7";
        } else if (control.className == "TButton") {
            found.windowsRole = ROLE_SYSTEM_PUSHBUTTON;
        }
        table.push_back(found);
    }
    const auto shows = [&](std::string_view name, std::wstring text) {
        std::ranges::find(table, name, &Found::control)->afterLevel7 = std::move(text);
    };
    shows("Label1", oracle::ShownValues(oracle::LevelNumbered(7)));
    shows("Label2", oracle::ShownLegend());
    return table;
}

void expectFound(const ProgramDriver& program, const std::vector<Found>& table, bool started) {
    const bool wine = WineMajorVersion().has_value();
    for (const Found& found : table) {
        SCOPED_TRACE(found.control.empty() ? "the window" : std::string(found.control));
        const ReaderView view =
            readerViewOf(found.control.empty() ? program.Form() : program.Control(found.control));
        EXPECT_EQ(view.role, wine ? found.wineRole : found.windowsRole) << "the role";
        const std::wstring& said = found.saysValue ? view.value : view.name;
        EXPECT_EQ(Utf8(said), Utf8(started ? found.atStart : found.afterLevel7))
            << (found.saysValue ? "the value" : "the name");
    }
}

TEST(ScreenReader, FindsEveryControlWithItsRoleAndWhatItSays) {
    const ComApartment apartment;
    const ProgramDriver program;
    const std::vector<Found> table = foundInTheWindow();

    std::vector<HWND> listed = accessibleChildWindowsOf(program.Form());
    std::vector<HWND> controls = ChildrenOf(program.Form());
    std::ranges::sort(listed);
    std::ranges::sort(controls);
    EXPECT_EQ(listed, controls) << "the window's client object lists its controls";
    EXPECT_EQ(controls.size() + 1, table.size()) << "the table names every control";

    {
        SCOPED_TRACE("at start");
        expectFound(program, table, true);
    }
    program.ShowLevelAndLegend(L"7");
    {
        SCOPED_TRACE("level 7 calculated, the legend shown");
        expectFound(program, table, false);
    }
}

}  // namespace
}  // namespace proof

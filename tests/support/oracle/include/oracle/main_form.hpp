#pragma once

// What the main window must show and where, written down once for every test
// and benchmark, apart from the program's own table and layout: a fault in
// either, or in a conversion between them and the screen, then shows up as a
// difference. Plain data that every platform compiles, and that a plain Win32
// program can put on the screen as it is.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace oracle {

// A text as the compiler encodes it for each side: UTF-8 for the description
// reader and the table's tests, UTF-16 for the window (wide literals are
// UTF-16 on Windows). Neither is converted from the other at run time.
struct Text {
    std::string_view utf8;
    std::wstring_view wide;
};

// One literal, both encodings.
#define ORACLE_TEXT(literal) ::oracle::Text{literal, L"" literal}

inline constexpr Text Caption = ORACLE_TEXT("Velbrin v2.1");
inline constexpr Text Prompt = ORACLE_TEXT("Введите уровень камня");
inline constexpr Text NoText = ORACLE_TEXT("");

// The prompt as the stored description holds it and the level lookup gets
// it from the edit: Windows-1251 bytes, one a letter.
inline constexpr std::string_view PromptIn1251 =
    "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 \xF3\xF0\xEE\xE2\xE5\xED\xFC \xEA\xE0\xEC\xED\xFF";

// What each of the four lines of a level's values stands for.
inline constexpr std::array<Text, 4> LegendLines = {
    ORACLE_TEXT("Камни 1ого ур"),
    ORACLE_TEXT("Камни 5ого ур"),
    ORACLE_TEXT("Цена, если делать 1ыми"),
    ORACLE_TEXT("Цена, если делать 5ыми"),
};

// A level as typed, and its four values in the legend's order, as published.
// Digits and "?" only, the same in every encoding.
struct Level {
    std::string_view key;
    std::array<std::string_view, 4> values;
};

inline constexpr std::array<Level, 12> Levels = {{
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

// Level 1 to 12; any other number is out of the array's range (at() says so).
[[nodiscard]] inline const Level& LevelNumbered(int number) {
    return Levels.at(static_cast<std::size_t>(number - 1));
}

// The window itself, in design pixels at 96 pixels per inch. The names are
// the description's own words for each setting.
struct Window {
    Text caption;
    int left, top, clientWidth, clientHeight;
    std::string_view position, borderStyle, borderIcon, color;
    Text fontName;
    int fontHeight;  // negative: the height of the characters without leading
    std::string_view fontColor, fontCharset;
    int pixelsPerInch, textHeight;
    std::string_view activeControl;
};

inline constexpr Window Form1 = {
    .caption = Caption,
    .left = 272, .top = 426, .clientWidth = 223, .clientHeight = 198,
    .position = "poDesigned", .borderStyle = "bsSingle", .borderIcon = "biSystemMenu",
    .color = "clBtnFace",
    .fontName = ORACLE_TEXT("MS Sans Serif"), .fontHeight = -11,
    .fontColor = "clWindowText", .fontCharset = "DEFAULT_CHARSET",
    .pixelsPerInch = 96, .textHeight = 13,
    .activeControl = "Edit1",
};

inline constexpr int NoTabStop = -1;

// A control of the window: where it stands in design pixels, the text it
// starts with, its place in the tab order, what handles its click, and its
// dialog id, by which another program finds it: the form numbers its
// controls from 100 in the order its component list declares them (Edit1,
// Button1, Button2, Label1, Label2, Button3, Button4, Label3, Label4, Label5;
// the XP manifest is no control), whatever they show.
struct Control {
    std::string_view name;
    std::string_view className;
    int left, top, width, height;
    std::string_view textProperty;
    Text text;
    int tabOrder;  // NoTabStop for a label
    std::string_view onClick;  // empty when a click does nothing
    int dialogId;
};

// From the top left to the bottom right, as a reader takes them in. Label1
// shows a level's values and Label2 the legend; both start empty.
inline constexpr std::array<Control, 10> Controls = {{
    {"Edit1", "TEdit", 8, 8, 129, 21, "Text", Prompt, 0, "", 100},
    {"Button1", "TButton", 144, 8, 65, 41,
     "Caption", ORACLE_TEXT("Посчитать"), 1, "Button1Click", 101},
    {"Button2", "TButton", 8, 32, 129, 17,
     "Caption", ORACLE_TEXT("Очистить"), 2, "Button2Click", 102},
    {"Label4", "TLabel", 0, 64, 160, 13,
     "Caption", ORACLE_TEXT("Необходимо для изготовления:"), NoTabStop, "", 108},
    {"Button3", "TButton", 8, 80, 65, 17,
     "Caption", ORACLE_TEXT("Показать "), 3, "Button3Click", 105},
    {"Button4", "TButton", 72, 80, 65, 17,
     "Caption", ORACLE_TEXT("Скрыть"), 4, "Button4Click", 106},
    {"Label2", "TLabel", 8, 96, 129, 57, "Caption", NoText, NoTabStop, "", 104},
    {"Label1", "TLabel", 152, 96, 65, 57, "Caption", NoText, NoTabStop, "", 103},
    {"Label5", "TLabel", 0, 184, 38, 13, "Caption", ORACLE_TEXT("Mirvot ®"), NoTabStop, "", 109},
    {"Label3", "TLabel", 136, 184, 91, 13,
     "Caption", ORACLE_TEXT("ICQ#: 00000000  "), NoTabStop, "", 107},
}};

// TForm1's published fields in the order the class declares them, the XP
// manifest among them, and its event handlers: what the form class publishes
// to its stored description.
struct Field {
    std::string_view name;
    std::string_view className;
};

inline constexpr std::array<Field, 11> Fields = {{
    {"Edit1", "TEdit"},
    {"Button1", "TButton"},
    {"Button2", "TButton"},
    {"XPManifest1", "TXPManifest"},
    {"Label1", "TLabel"},
    {"Label2", "TLabel"},
    {"Button3", "TButton"},
    {"Button4", "TButton"},
    {"Label3", "TLabel"},
    {"Label4", "TLabel"},
    {"Label5", "TLabel"},
}};

inline constexpr std::array<std::string_view, 4> Handlers = {
    "Button1Click", "Button2Click", "Button3Click", "Button4Click"};

// The two tables agree: the controls' dialog ids count the fields that are
// controls, in order, and each has its field's class.
static_assert([] {
    int dialogId = 100;
    for (const Field& field : Fields) {
        if (field.className == "TXPManifest") {
            continue;
        }
        const auto* control = std::ranges::find(Controls, dialogId++, &Control::dialogId);
        if (control == Controls.end() || control->name != field.name || control->className != field.className) {
            return false;
        }
    }
    return dialogId - 100 == static_cast<int>(Controls.size());
}());

// The control of that name, or nullptr when none is called so.
[[nodiscard]] constexpr const Control* ControlNamed(std::string_view name) {
    const auto* found = std::ranges::find(Controls, name, &Control::name);
    return found == Controls.end() ? nullptr : found;
}

// The system's window class of each kind of control, as any program sees it.
[[nodiscard]] constexpr std::wstring_view SystemClassOf(const Control& control) {
    if (control.className == "TEdit") {
        return L"Edit";
    }
    return control.className == "TButton" ? L"Button" : L"Static";
}

// Labels take the size of their text; their width and height above are the
// designer's and hold only for the text they were designed with.
[[nodiscard]] constexpr bool SizesToText(const Control& control) {
    return control.className == "TLabel";
}

}  // namespace oracle

#pragma once

// What the main window must show, written down here as UTF-16, apart from
// the program's own tables, so a wrong conversion anywhere shows up.

#include <array>
#include <string>
#include <string_view>

namespace proof::text {

inline constexpr std::wstring_view Caption = L"Velbrin v2.1";
inline constexpr std::wstring_view Prompt = L"Введите уровень камня";
inline constexpr std::wstring_view Calculate = L"Посчитать";
inline constexpr std::wstring_view Clear = L"Очистить";
inline constexpr std::wstring_view Show = L"Показать ";
inline constexpr std::wstring_view Hide = L"Скрыть";
inline constexpr std::wstring_view Heading = L"Необходимо для изготовления:";
inline constexpr std::wstring_view Maker = L"Mirvot ®";
inline constexpr std::wstring_view Contact = L"ICQ#: 00000000  ";

// A label shows its lines joined by CR LF.
inline std::wstring Lines(std::initializer_list<std::wstring_view> lines) {
    std::wstring joined;
    for (const std::wstring_view line : lines) {
        if (!joined.empty()) {
            joined += L"\r\n";
        }
        joined += line;
    }
    return joined;
}

inline std::wstring Legend() {
    return Lines({L"Камни 1ого ур", L"Камни 5ого ур", L"Цена, если делать 1ыми",
                  L"Цена, если делать 5ыми"});
}

// The values label for levels 1 to 12.
inline std::wstring ValuesOfLevel(int level) {
    static const std::array<std::wstring, 12> values = {
        Lines({L"?", L"?", L"530", L"?"}),
        Lines({L"3", L"?", L"1590", L"?"}),
        Lines({L"9", L"?", L"4770", L"?"}),
        Lines({L"27", L"?", L"14310", L"?"}),
        Lines({L"108", L"1", L"57240", L"60000"}),
        Lines({L"432", L"4", L"228960", L"240000"}),
        Lines({L"1728", L"16", L"915840", L"960000"}),
        Lines({L"8640", L"80", L"4579200", L"4800000"}),
        Lines({L"43200", L"400", L"22896000", L"24000000"}),
        Lines({L"216000", L"2000", L"114480000", L"120000000"}),
        Lines({L"1296000", L"12000", L"686880000", L"720000000"}),
        Lines({L"7776000", L"72000", L"4121280000", L"4320000000"}),
    };
    return values.at(static_cast<std::size_t>(level - 1));
}

}  // namespace proof::text

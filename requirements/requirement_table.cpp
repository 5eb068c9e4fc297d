/*
 * Holds the finished requirement texts and the legend as constant data, and hands out one level's
 * text by index after a bounds check. The returned view refers to a string literal, so it stays
 * valid for the whole run.
 */
#include "requirements/requirements.hpp"

#include "cp1251_literal.hpp"

#include <cstdlib>


namespace requirements {

// A price is the stone count times 530 or 60000: at level 6, 432 * 530 = 228960 and 4 * 60000 =
// 240000.
const std::array<std::string_view, LevelCount> RequirementTexts = {
    "?\n\r?\n\r530\n\r?",
    "3\n\r?\n\r1590\n\r?",
    "9\n\r?\n\r4770\n\r?",
    "27\n\r?\n\r14310\n\r?",
    "108\n\r1\n\r57240\n\r60000",
    "432\n\r4\n\r228960\n\r240000",
    "1728\n\r16\n\r915840\n\r960000",
    "8640\n\r80\n\r4579200\n\r4800000",
    "43200\n\r400\n\r22896000\n\r24000000",
    "216000\n\r2000\n\r114480000\n\r120000000",
    "1296000\n\r12000\n\r686880000\n\r720000000",
    "7776000\n\r72000\n\r4121280000\n\r4320000000",
};

namespace {

constexpr Cp1251Literal legend{
    u8"Камни 1ого ур\n\r"
    u8"Камни 5ого ур\n\r"
    u8"Цена, если делать 1ыми\n\r"
    u8"Цена, если делать 5ыми"};

}  // namespace

const std::string_view LegendText = legend.View();

std::string_view RequirementText(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= LevelCount) {
#if __cpp_exceptions
        throw LevelIndexError();
#else
        std::abort();  // the released program is built without exceptions
#endif
    }
    return RequirementTexts[static_cast<std::size_t>(index)];
}

}  // namespace requirements

#include "requirements/requirements.hpp"

#include <stdexcept>

namespace requirements {

const std::array<std::string_view, LevelCount> LevelKeys = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
};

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

// Windows-1251 bytes written as escapes, so that every compiler stores the
// same bytes whatever its execution character set.
const std::string_view LegendText =
    "\xCA\xE0\xEC\xED\xE8 1\xEE\xE3\xEE \xF3\xF0\n\r"                                // Камни 1ого ур
    "\xCA\xE0\xEC\xED\xE8 5\xEE\xE3\xEE \xF3\xF0\n\r"                                // Камни 5ого ур
    "\xD6\xE5\xED\xE0, \xE5\xF1\xEB\xE8 \xE4\xE5\xEB\xE0\xF2\xFC 1\xFB\xEC\xE8\n\r"  // Цена, если делать 1ыми
    "\xD6\xE5\xED\xE0, \xE5\xF1\xEB\xE8 \xE4\xE5\xEB\xE0\xF2\xFC 5\xFB\xEC\xE8";     // Цена, если делать 5ыми

std::string_view RequirementText(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= LevelCount) {
        throw std::out_of_range("requirement text index out of range");
    }
    return RequirementTexts[static_cast<std::size_t>(index)];
}

}  // namespace requirements

// Many random commands against a model of what the window must show, while
// the counts of what the process holds are watched for growth.

#include "oracle/main_form.hpp"
#include "oracle/shown_texts.hpp"
#include "process_counters.hpp"
#include "test_support/program_driver.hpp"
#include "test_support/time_limit.hpp"
#include "test_support/window_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace proof {
namespace {

using namespace support;

constexpr int defaultCycles = 10000;
constexpr std::uint32_t seed = 20240611;
// The heap may settle into a few more pages after the warm-up; a leak of one
// object per cycle would pass this many bytes well before the end.
constexpr std::size_t committedGrowthAllowed = std::size_t{256} * 1024;

struct TypedText {
    std::wstring_view text;
    std::optional<int> level;
};

const TypedText typedTexts[] = {
    {L"1", 1}, {L"2", 2}, {L"3", 3}, {L"4", 4}, {L"5", 5}, {L"6", 6}, {L"7", 7}, {L"8", 8},
    {L"9", 9}, {L"10", 10}, {L"11", 11}, {L"12", 12}, {L"", {}}, {L"0", {}}, {L"13", {}},
    {L"05", {}}, {L" 5", {}}, {L"5 ", {}}, {L"+5", {}}, {L"5.0", {}}, {L"five", {}},
    {L"Введите уровень камня", {}}, {L"７", {}}, {L"1\U0001F600", {}},
};

// What the window must show, from the commands alone.
struct ShownState {
    std::optional<int> values;
    bool legend = false;
    std::optional<int> typedLevel;
};

enum class Command { Type, Calculate, Clear, Show, Hide };

class RandomSession {
public:
    RandomSession(const ProgramDriver& program, std::uint32_t randomSeed)
        : program_(program), random_(randomSeed) {}

    // One random command, given to the window and to the model.
    void Step() {
        switch (static_cast<Command>(commandChoice_(random_))) {
        case Command::Type: {
            const TypedText& typed = typedTexts[textChoice_(random_)];
            program_.Enter(typed.text);
            model_.typedLevel = typed.level;
            break;
        }
        case Command::Calculate:
            program_.Press("Button1");
            if (model_.typedLevel) {
                model_.values = model_.typedLevel;
            }
            break;
        case Command::Clear:
            program_.Press("Button2");
            model_.values.reset();
            break;
        case Command::Show:
            program_.Press("Button3");
            model_.legend = true;
            break;
        case Command::Hide:
            program_.Press("Button4");
            model_.legend = false;
            break;
        }
    }

    [[nodiscard]] bool WindowMatchesModel() const {
        const std::wstring values =
            model_.values ? oracle::ShownValues(oracle::LevelNumbered(*model_.values)) : L"";
        const std::wstring legend = model_.legend ? oracle::ShownLegend() : L"";
        return program_.Shown("Label1") == values && program_.Shown("Label2") == legend;
    }

private:
    const ProgramDriver& program_;
    std::mt19937 random_;
    std::uniform_int_distribution<int> commandChoice_{0, 4};
    std::uniform_int_distribution<std::size_t> textChoice_{0, std::size(typedTexts) - 1};
    ShownState model_;
};

// The emulated 32-bit guest runs each command many times slower than Wine on
// the host; ENDURANCE_CYCLES lets it run fewer. The counters are compared
// from the end of the first tenth on.
int CyclesToRun() {
    return WholeNumberSetting("ENDURANCE_CYCLES", defaultCycles, 10);
}

// A counter that reads 0 for a live window is not counting: say so, and
// watch the others.
void expectFlat(const char* what, DWORD afterWarmUp, DWORD atEnd) {
    if (afterWarmUp == 0 && atEnd == 0) {
        std::cout << what << ": the system reports 0, so it is not watched here" << std::endl;
        return;
    }
    EXPECT_EQ(atEnd, afterWarmUp) << what << " grew after the warm-up";
}

TEST(Endurance, RandomCommandsKeepTheStateAndNothingGrows) {
    const int cycles = CyclesToRun();
    const int warmUpCycles = cycles / 10;
    std::cout << "seed " << seed << ", " << cycles << " cycles" << std::endl;
    const ProgramDriver program;
    const auto counters = [&] { return CountersOf(program.ProcessId()); };
    std::cout << "at start:       " << counters() << std::endl;

    RandomSession session(program, seed);
    ProcessCounters afterWarmUp;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        session.Step();
        ASSERT_TRUE(session.WindowMatchesModel()) << "cycle " << cycle;
        if (cycle == warmUpCycles) {
            afterWarmUp = counters();
            std::cout << "after warm-up:  " << afterWarmUp << std::endl;
        }
    }
    const ProcessCounters atEnd = counters();
    std::cout << "at the end:     " << atEnd << std::endl;
    EXPECT_TRUE(program.Answers());

    expectFlat("GDI objects", afterWarmUp.gdiObjects, atEnd.gdiObjects);
    expectFlat("USER objects", afterWarmUp.userObjects, atEnd.userObjects);
    expectFlat("handles", afterWarmUp.handles, atEnd.handles);
    ASSERT_GT(atEnd.committedBytes, 0U) << "no committed memory reported: nothing watches for leaks";
    EXPECT_LE(atEnd.committedBytes, afterWarmUp.committedBytes + committedGrowthAllowed);
    EXPECT_EQ(atEnd.windows, afterWarmUp.windows);
}

}  // namespace
}  // namespace proof

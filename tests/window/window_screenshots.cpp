// Pictures of the program's window for people to look at, saved in the
// build's screenshots folder (beside bin, where this program is): at start,
// at level 7 with the legend, and at level 12. It checks nothing of the
// window; it fails only when it cannot take the pictures.

#include "test_support/program_driver.hpp"
#include "test_support/user_input.hpp"

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

using namespace support;

void Save(const ProgramDriver& program, const char* name) {
    std::printf("saved %s\n", program.SavePicture(name).string().c_str());
}

void TakePictures() {
    const ProgramDriver program;
    if (!TryBringToFront(program.Form())) {
        throw std::runtime_error("the window did not come to the front");
    }
    Save(program, "start.png");
    program.ShowLevelAndLegend(L"7");
    Save(program, "level7-legend.png");
    program.ShowLevel(L"12");
    Save(program, "level12.png");
    if (program.CloseBy(WayOut::WmClose, std::chrono::seconds(10)) != 0U) {
        throw std::runtime_error("Project1.exe did not end cleanly when closed");
    }
}

}  // namespace

int main() {
    try {
        TakePictures();
        return 0;
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "window_screenshots: %s\n", fault.what());
        return 1;
    }
}

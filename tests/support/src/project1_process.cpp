#include "test_support/project1_process.hpp"

#include "oracle/main_form.hpp"
#include "test_support/program_folder.hpp"

#include <chrono>
#include <stdexcept>
#include <string>

namespace support {

Project1Process::Project1Process() : program_(ThisProgramsFolder() / "Project1.exe") {
    if (!program_.Started()) {
        throw std::runtime_error("Project1.exe did not start");
    }
    mainWindow_ = program_.WaitForWindow(L"TForm1", std::wstring(oracle::Caption.wide).c_str(),
                                         std::chrono::seconds(20));
    if (mainWindow_ == nullptr) {
        throw std::runtime_error("Project1.exe showed no main window");
    }
}

}  // namespace support

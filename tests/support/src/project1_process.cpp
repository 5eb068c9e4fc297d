/*
 * Starts a program and holds on to its main window, so that a constructed object has a window to
 * work with. The constructor throws with a separate message for a failed start, an early exit and
 * a window that did not appear in time. When it throws, the program_ member is still destroyed,
 * which ends a program left running.
 */
#include "test_support/project1_process.hpp"

#include "oracle/main_form.hpp"
#include "test_support/program_folder.hpp"
#include "test_support/time_limit.hpp"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace support {

Project1Process::Project1Process() : Project1Process(ThisProgramsFolder() / "Project1.exe") {}

Project1Process::Project1Process(const std::filesystem::path& program) : program_(program) {
    const std::string name = program.filename().string();
    if (!program_.Started()) {
        throw std::runtime_error(name + " did not start (CreateProcessW error " +
                                 std::to_string(program_.StartError()) + ")");
    }
    constexpr auto windowLimit = std::chrono::seconds(20);
    form_ = program_.WaitForWindow(L"TForm1", std::wstring(oracle::Caption.wide).c_str(),
                                         windowLimit);
    if (form_ == nullptr && program_.HasExited()) {
        // The process has already ended, so this wait only fetches the exit code.
        const std::optional<DWORD> code = program_.WaitForExit(std::chrono::seconds(1));
        throw std::runtime_error(name + " ended before it showed its main window, exit code " +
                                 (code ? std::to_string(*code) : std::string("unknown")));
    }
    if (form_ == nullptr) {
        throw std::runtime_error(name + " showed no main window within " +
                                 std::to_string(TimeLimit(windowLimit).count()) + " ms");
    }
}

}  // namespace support

#pragma once

#include <filesystem>

namespace support {

// The folder of the running program: the build's bin, where every program
// of the build is, so Project1 and the test programs find each other.
[[nodiscard]] std::filesystem::path ThisProgramsFolder();

}  // namespace support

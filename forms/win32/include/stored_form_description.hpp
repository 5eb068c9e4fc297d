#pragma once

// Where a program keeps the descriptions of its form classes: among its own
// resources, so that the description travels inside the one program file.

#include <optional>
#include <string_view>

namespace forms {

// The RCDATA resource named after the class in capitals ("TFORM1"), or
// nothing when the program has none. The bytes stay valid while it runs.
[[nodiscard]] std::optional<std::string_view> StoredFormDescription(std::string_view className);

}  // namespace forms

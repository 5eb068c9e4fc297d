#pragma once

#include <optional>
#include <string_view>

namespace forms {

// The RCDATA resource named after the class in capitals ("TFORM1"), so the description travels inside
// the program file; nothing when there is none. The bytes stay valid while the program runs.
[[nodiscard]] std::optional<std::string_view> StoredFormDescription(std::string_view className);

}  // namespace forms

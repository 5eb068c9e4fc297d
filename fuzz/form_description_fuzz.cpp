// Any bytes, read against the main form's published fields: the reader returns
// (no crash, leak or undefined behaviour), and an error names line 0 (none), a
// line of the input or the one after the last, and says something.

#include "description/form_description.hpp"
#include "test_forms.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

namespace {

// Lines as the reader counts them: each LF ends one, and bytes after the last
// LF make one more.
std::ptrdiff_t lineCount(std::string_view source) {
    const std::ptrdiff_t ended = std::ranges::count(source, '\n');
    return (source.empty() || source.ends_with('\n')) ? ended : ended + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const forms::ReadResult result = forms::ReadFormDescription(source, forms::testing::MainForm());
    if (const auto* error = std::get_if<forms::DescriptionError>(&result)) {
        const int line = error->line;
        if (line < 0 || line > lineCount(source) + 1 || forms::Describe(*error).empty()) {
            std::abort();
        }
    }
    return 0;
}

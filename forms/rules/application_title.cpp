#include "rules/application_title.hpp"

namespace forms {
namespace {

// Latin, Latin-1 and Cyrillic capitals: the letters a program name holds.
wchar_t toLower(wchar_t c) {
    if ((c >= L'A' && c <= L'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) ||
        (c >= 0x0410 && c <= 0x042F)) {
        return static_cast<wchar_t>(c + 0x20);
    }
    if (c >= 0x0400 && c <= 0x040F) {
        return static_cast<wchar_t>(c + 0x50);
    }
    return c;
}

}  // namespace

std::wstring DefaultApplicationTitle(std::wstring_view programPath) {
    const std::size_t folderEnd = programPath.find_last_of(L"\\/:");
    std::wstring_view name =
        folderEnd == std::wstring_view::npos ? programPath : programPath.substr(folderEnd + 1);
    name = name.substr(0, name.find(L'.'));
    std::wstring title(name);
    for (std::size_t i = 1; i < title.size(); ++i) {
        title[i] = toLower(title[i]);
    }
    return title;
}

}  // namespace forms

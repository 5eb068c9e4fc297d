#include "stored_form_description.hpp"

#include "ansi_text.hpp"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace forms {

std::optional<std::string_view> StoredFormDescription(std::string_view className) {
    // Class names are ASCII identifiers, and std::toupper is defined only
    // for byte values, so nothing beyond ASCII is raised.
    std::wstring resourceName = WideFromAnsi(className);
    std::ranges::transform(resourceName, resourceName.begin(), [](wchar_t c) {
        return c < 0x80 ? static_cast<wchar_t>(std::toupper(c)) : c;
    });
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, resourceName.c_str(), RT_RCDATA);
    if (resource == nullptr) {
        return std::nullopt;
    }
    HGLOBAL loaded = LoadResource(module, resource);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return std::string_view(static_cast<const char*>(bytes), SizeofResource(module, resource));
}

}  // namespace forms

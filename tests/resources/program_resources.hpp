#pragma once

// The resources of a built program, read from its file as data: none of its
// code is loaded or run.

#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

class ProgramResources {
public:
    explicit ProgramResources(const std::filesystem::path& program)
        : module_(LoadLibraryExW(program.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~ProgramResources() {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }
    ProgramResources(const ProgramResources&) = delete;
    ProgramResources& operator=(const ProgramResources&) = delete;

    [[nodiscard]] bool loaded() const { return module_ != nullptr; }

    // The bytes of one resource in exactly one language, or nothing.
    [[nodiscard]] std::optional<std::span<const std::byte>> find(LPCWSTR type, LPCWSTR name,
                                                                 WORD language) const {
        HRSRC found = FindResourceExW(module_, type, name, language);
        if (found == nullptr) {
            return std::nullopt;
        }
        HGLOBAL data = LoadResource(module_, found);
        const void* bytes = LockResource(data);
        if (bytes == nullptr) {
            return std::nullopt;
        }
        return std::span(static_cast<const std::byte*>(bytes), SizeofResource(module_, found));
    }

    // Every language one resource is stored in.
    [[nodiscard]] std::vector<WORD> Languages(LPCWSTR type, LPCWSTR name) const {
        std::vector<WORD> found;
        EnumResourceLanguagesW(module_, type, name, CollectLanguage, reinterpret_cast<LONG_PTR>(&found));
        return found;
    }

private:
    static BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
        reinterpret_cast<std::vector<WORD>*>(found)->push_back(language);
        return TRUE;
    }

    HMODULE module_;
};

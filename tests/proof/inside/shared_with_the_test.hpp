#pragma once

// How the probe, inside the program, reaches what the test shares with it:
// a named file mapping that the test made for this process and may already
// have given up, which is then left alone.

#include <windows.h>

#include <string>

namespace proof {

template <typename Shared, typename Use>
void WithSharedFromTheTest(const std::wstring& name, Use use) {
    HANDLE mapping = OpenFileMappingW(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, name.c_str());
    if (mapping == nullptr) {
        return;
    }
    void* const shared = MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(Shared));
    if (shared != nullptr) {
        use(*static_cast<Shared*>(shared));
        UnmapViewOfFile(shared);
    }
    CloseHandle(mapping);
}

}  // namespace proof

// The smallest program that uses what the program uses of the C++ library:
// narrow and wide strings, a vector and an exception. Linked statically like
// the program, its size is the floor under the program's own size.
#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
    std::vector<std::wstring> words{std::wstring(commandLine)};
    std::string narrow(words.front().begin(), words.front().end());
    try {
        if (narrow.size() > 100) {
            throw std::out_of_range("command line too long");
        }
    } catch (const std::exception& error) {
        MessageBoxA(nullptr, error.what(), nullptr, MB_OK);
    }
    return static_cast<int>(narrow.size());
}

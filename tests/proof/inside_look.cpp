#include "inside_look.hpp"

#include "test_support/program_folder.hpp"

#include <psapi.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace proof {
namespace {

using namespace support;

constexpr DWORD remoteThreadLimitMs = 20000;

using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, decltype(&CloseHandle)>;

Handle openForProbe(DWORD processId) {
    Handle process(OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION |
                                   PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
                               FALSE, processId),
                   CloseHandle);
    if (process == nullptr) {
        throw std::runtime_error("cannot open the program's process");
    }
    return process;
}

// Memory in the other process, released with this object.
class RemoteBlock {
public:
    RemoteBlock(HANDLE process, std::size_t size)
        : process_(process),
          address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE,
                                  PAGE_READWRITE)) {
        if (address_ == nullptr) {
            throw std::runtime_error("cannot allocate memory in the program's process");
        }
    }
    ~RemoteBlock() { VirtualFreeEx(process_, address_, 0, MEM_RELEASE); }
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;

    [[nodiscard]] void* Address() const { return address_; }

    void Write(const void* bytes, std::size_t size) const {
        if (WriteProcessMemory(process_, address_, bytes, size, nullptr) == FALSE) {
            throw std::runtime_error("cannot write to the program's memory");
        }
    }
    void Read(void* bytes, std::size_t size) const {
        if (ReadProcessMemory(process_, address_, bytes, size, nullptr) == FALSE) {
            throw std::runtime_error("cannot read the program's memory");
        }
    }

private:
    HANDLE process_;
    void* address_;
};

// Runs a function of the other process on a thread of its own there; its
// exit code, or nothing when the thread did not start or did not finish.
std::optional<DWORD> tryRunRemotely(HANDLE process, void* function, void* parameter) noexcept {
    const Handle thread(CreateRemoteThread(process, nullptr, 0,
                                           reinterpret_cast<LPTHREAD_START_ROUTINE>(function),
                                           parameter, 0, nullptr),
                        CloseHandle);
    if (thread == nullptr || WaitForSingleObject(thread.get(), remoteThreadLimitMs) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD exitCode = 0;
    GetExitCodeThread(thread.get(), &exitCode);
    return exitCode;
}

DWORD runRemotely(HANDLE process, void* function, void* parameter) {
    const std::optional<DWORD> exitCode = tryRunRemotely(process, function, parameter);
    if (!exitCode) {
        throw std::runtime_error("a thread in the program's process did not start or finish");
    }
    return *exitCode;
}

// Where a module of that file name is loaded in the other process, if it is.
HMODULE remoteModule(HANDLE process, const std::wstring& fileName) {
    std::vector<HMODULE> modules(256);
    DWORD needed = 0;
    if (EnumProcessModulesEx(process, modules.data(),
                             static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed,
                             LIST_MODULES_ALL) == FALSE) {
        throw std::runtime_error("cannot list the program's modules");
    }
    modules.resize(std::min<std::size_t>(modules.size(), needed / sizeof(HMODULE)));
    for (HMODULE module : modules) {
        wchar_t name[MAX_PATH]{};
        GetModuleBaseNameW(process, module, name, MAX_PATH);
        if (CompareStringOrdinal(name, -1, fileName.c_str(), -1, TRUE) == CSTR_EQUAL) {
            return module;
        }
    }
    return nullptr;
}

// The address of a function in the other process: the same offset into the
// same module as here, wherever that module is loaded there.
void* remoteFunction(HANDLE process, HMODULE localModule, const std::wstring& fileName,
                     const char* function) {
    const HMODULE there = remoteModule(process, fileName);
    const auto* here = reinterpret_cast<const char*>(GetProcAddress(localModule, function));
    if (there == nullptr || here == nullptr) {
        throw std::runtime_error(std::string("no ") + function + " in the program's process");
    }
    const auto offset = here - reinterpret_cast<const char*>(localModule);
    return reinterpret_cast<char*>(there) + offset;
}

// The probe loaded in the other process for as long as this object lives.
class RemoteProbe {
public:
    RemoteProbe(HANDLE process, const std::filesystem::path& probe)
        : process_(process),
          localProbe_(LoadLibraryW(probe.c_str()), FreeLibrary) {
        if (localProbe_ == nullptr) {
            throw std::runtime_error("cannot load " + probe.string());
        }
        const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
        freeLibrary_ = remoteFunction(process, kernel32, L"kernel32.dll", "FreeLibrary");
        const std::wstring path = probe.wstring();
        const std::size_t bytes = (path.size() + 1) * sizeof(wchar_t);
        const RemoteBlock pathThere(process, bytes);
        pathThere.Write(path.c_str(), bytes);
        runRemotely(process, remoteFunction(process, kernel32, L"kernel32.dll", "LoadLibraryW"),
                    pathThere.Address());
        remoteProbe_ = remoteModule(process, probe.filename().wstring());
        if (remoteProbe_ == nullptr) {
            throw std::runtime_error("the program's process did not load the probe");
        }
    }
    ~RemoteProbe() { tryRunRemotely(process_, freeLibrary_, remoteProbe_); }
    RemoteProbe(const RemoteProbe&) = delete;
    RemoteProbe& operator=(const RemoteProbe&) = delete;

    [[nodiscard]] void* Function(const char* name) const {
        return remoteFunction(process_, localProbe_.get(), insideProbeFile, name);
    }

private:
    using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)>;

    HANDLE process_;
    Module localProbe_;
    void* freeLibrary_ = nullptr;
    HMODULE remoteProbe_ = nullptr;
};

}  // namespace

InsideView LookInside(const Project1Process& program) {
    const Handle process = openForProbe(program.ProcessId());
    const RemoteProbe probe(process.get(), ThisProgramsFolder() / insideProbeFile);
    const RemoteBlock viewThere(process.get(), sizeof(InsideView));
    InsideView view{};
    view.form = reinterpret_cast<std::uintptr_t>(program.MainWindow());
    viewThere.Write(&view, sizeof view);
    const DWORD result =
        runRemotely(process.get(), probe.Function(insideProbeEntry), viewThere.Address());
    viewThere.Read(&view, sizeof view);
    if (result != ERROR_SUCCESS || view.looked != 1) {
        throw std::runtime_error("the probe could not look at the window (error " +
                                 std::to_string(result) + ")");
    }
    return view;
}

const InsideControl& SeenControl(const InsideView& view, HWND control) {
    for (std::uint32_t index = 0; index < view.controlCount; ++index) {
        if (view.controls[index].window == reinterpret_cast<std::uintptr_t>(control)) {
            return view.controls[index];
        }
    }
    throw std::runtime_error("the probe did not see a control of the window");
}

}  // namespace proof

/*
 * Asks the system for the path of the running program: the module's file name on Windows, the
 * /proc/self/exe link elsewhere. A failure gives an empty path, whose parent is empty too.
 */
#include "ProgramFolder.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

std::filesystem::path ProgramFile()
{
#ifdef _WIN32
    // The name may be longer than MAX_PATH; the buffer grows until it fits.
    std::wstring Name(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD Length =
            GetModuleFileNameW(nullptr, Name.data(), static_cast<DWORD>(Name.size()));
        if (Length == 0)
        {
            return {};
        }
        // A name cut short returns the full buffer size, so only a smaller length proves that it
        // fitted; otherwise 260 characters become 520, and so on.
        if (Length < Name.size())
        {
            Name.resize(Length);
            return std::filesystem::path(Name);
        }
        Name.resize(Name.size() * 2);
    }
#else
    std::error_code Error;
    const std::filesystem::path Program = std::filesystem::read_symlink("/proc/self/exe", Error);
    return Error ? std::filesystem::path() : Program;
#endif
}

std::filesystem::path ProgramFolder()
{
    return ProgramFile().parent_path();
}

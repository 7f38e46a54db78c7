#include "JournalLaunch.h"

#include <windows.h>

#include <string>

namespace
{
std::wstring ThisProgram()
{
    std::wstring Path(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD Length =
            GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
        if (Length < Path.size())
        {
            Path.resize(Length);
            return Path;
        }
        Path.resize(Path.size() * 2);
    }
}
} // namespace

void StartJournalWindow(const std::filesystem::path& Journal)
{
    const std::wstring Program = ThisProgram();
    // A path cannot hold a quote: quoting each argument is enough.
    std::wstring CommandLine = L"\"" + Program + L"\" --journal \"" + Journal.wstring() + L"\"";
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process{};
    if (CreateProcessW(Program.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &Startup, &Process))
    {
        CloseHandle(Process.hThread);
        CloseHandle(Process.hProcess);
    }
}

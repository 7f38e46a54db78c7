/*
 * Quotes the program's own path and the journal's into one command line, starts the process with
 * it and keeps no handle to it.
 */
#include "JournalLaunch.h"

#include "ProgramFolder.h"

#include <windows.h>

#include <string>

void StartJournalWindow(const std::filesystem::path& Journal)
{
    const std::wstring Program = ProgramFile().wstring();
    if (Program.empty())
        return;
    // A path cannot hold a quote: quoting each argument is enough.
    std::wstring CommandLine = L"\"" + Program + L"\" --journal \"" + Journal.wstring() + L"\"";
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process{};
    if (CreateProcessW(Program.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &Startup, &Process))
    {
        // Closing these handles does not end the new process; left open, they would stay until
        // this one exits.
        CloseHandle(Process.hThread);
        CloseHandle(Process.hProcess);
    }
}

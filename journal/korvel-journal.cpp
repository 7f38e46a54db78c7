// korvel-journal: the cable journal of a whole vessel checked from the command line.

#include "JournalCommandLine.h"
#include "JournalRun.h"
#include "ProgramPlaces.h"
#include "TerminalProgress.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "WinText.h"

#include <windows.h>
#include <shellapi.h>
#endif

namespace
{

// The arguments as UTF-8: on Windows from the wide command line, since the ANSI one
// loses every character outside the user's code page.
std::vector<std::string> Utf8Arguments(int Count, char** Values)
{
#ifdef _WIN32
    (void)Count;
    (void)Values;
    int WideCount = 0;
    wchar_t** WideArguments = CommandLineToArgvW(GetCommandLineW(), &WideCount);
    std::vector<std::string> Arguments;
    for (int Index = 0; WideArguments != nullptr && Index < WideCount; ++Index)
    {
        Arguments.push_back(Utf8(WideArguments[Index]));
    }
    LocalFree(WideArguments);
    return Arguments;
#else
    return {Values, Values + Count};
#endif
}

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // The messages are UTF-8.
    SetConsoleOutputCP(CP_UTF8);
#endif
    try
    {
        int ExitCode = 0;
        std::optional<TJournalOptions> Options =
            ParseJournalCommandLine(Utf8Arguments(argc, argv), std::cout, std::cerr, ExitCode);
        if (!Options)
        {
            return ExitCode;
        }
        Options->CatalogueSearch = CatalogueSearchPlaces(Options->Journal);
        TTerminalProgress Progress(std::cerr, stderr);
        return RunJournal(*Options, std::cout, std::cerr, Progress.Callback());
    }
    catch (const std::exception& Error)
    {
        std::cerr << "korvel-journal: " << Error.what() << '\n';
        return JournalUnusable;
    }
}

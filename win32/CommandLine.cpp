/*
 * Splits the command line and copies its arguments out as UTF-8, giving an empty list when the
 * split fails.
 */
#include "CommandLine.h"

#include "WinText.h"

#include <windows.h>

#include <shellapi.h>

std::vector<std::string> ProgramArguments()
{
    int Count = 0;
    LPWSTR* Arguments = CommandLineToArgvW(GetCommandLineW(), &Count);
    std::vector<std::string> Utf8Arguments;
    if (!Arguments)
        return Utf8Arguments;
    for (int Index = 1; Index < Count; ++Index)
        Utf8Arguments.push_back(Utf8(Arguments[Index]));
    // The pointers and their strings are one block, so a single call frees both.
    LocalFree(static_cast<HLOCAL>(Arguments));
    return Utf8Arguments;
}

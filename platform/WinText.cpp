/*
 * Converts between UTF-8 and UTF-16 in two calls: the first measures, the second fills a string of
 * that length.
 */
#include "WinText.h"

#include <windows.h>

std::wstring Wide(std::string_view Utf8)
{
    // Returned early because the Windows call treats a length of zero as an error.
    if (Utf8.empty())
        return {};
    const int Size = static_cast<int>(Utf8.size());
    // With an explicit size no terminator is needed or counted: "Ж" is 2 bytes and gives a Length
    // of 1.
    const int Length = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), Size, nullptr, 0);
    std::wstring Result(static_cast<size_t>(Length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), Size, Result.data(), Length);
    return Result;
}

std::string Utf8(std::wstring_view Wide)
{
    if (Wide.empty())
        return {};
    const int Size = static_cast<int>(Wide.size());
    const int Length =
        WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Size, nullptr, 0, nullptr, nullptr);
    std::string Result(static_cast<size_t>(Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Size, Result.data(), Length, nullptr, nullptr);
    return Result;
}

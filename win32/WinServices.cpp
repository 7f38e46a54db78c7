/*
 * Thin wrappers over shell, clipboard, message box and locale calls, each taking UTF-8 text or a
 * path and converting it to UTF-16 for the call. The functions share no state here and need no
 * order among themselves, except that ShellOpenHtmlPage ends in ShellOpenFile.
 */
#include "WinServices.h"

#include "NumberText.h"
#include "WinText.h"

#include <shellapi.h>

#include <cstring>
#include <string>
#include <system_error>

void ShellOpenAddress(HWND Owner, std::string_view Address)
{
    ShellExecuteW(Owner, nullptr, Wide(Address).c_str(), nullptr, nullptr, SW_SHOW);
}

bool ShellOpenFile(HWND Owner, const std::filesystem::path& File)
{
    // Above 32 is success; at most 32 an error, such as a kind of file with no program.
    const auto Result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(Owner, nullptr, File.c_str(), nullptr, nullptr, SW_SHOW));
    return Result > 32;
}

bool ShellOpenHtmlPage(HWND Owner, const std::filesystem::path& Page)
{
    std::error_code Error;
    if (!std::filesystem::exists(Page, Error))
        return false;
    std::filesystem::path Copy = std::filesystem::temp_directory_path(Error);
    if (Error)
        return ShellOpenFile(Owner, Page);
    // The stem drops the old extension and += appends without a separator: "Guide.hlp" becomes
    // "Guide", then "Guide.html" in the temporary folder.
    Copy /= Page.stem();
    Copy += L".html";
    std::filesystem::copy_file(Page, Copy, std::filesystem::copy_options::overwrite_existing,
                               Error);
    // A failed copy still leaves the original page to try.
    return ShellOpenFile(Owner, Error ? Page : Copy);
}

void CopyTextToClipboard(HWND Owner, std::string_view Text)
{
    const std::wstring WideText = Wide(Text);
    // One more character for the terminating null: "ab" takes (2 + 1) * 2 = 6 bytes.
    const size_t Bytes = (WideText.size() + 1) * sizeof(wchar_t);
    HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Bytes);
    if (!Memory)
        return;
    std::memcpy(GlobalLock(Memory), WideText.c_str(), Bytes);
    GlobalUnlock(Memory);
    if (!OpenClipboard(Owner))
    {
        GlobalFree(Memory);
        return;
    }
    EmptyClipboard();
    // Once SetClipboardData succeeds the system owns the memory, so it is freed here only on
    // failure.
    if (!SetClipboardData(CF_UNICODETEXT, Memory))
        GlobalFree(Memory);
    CloseClipboard();
}

void ShowErrorBox(std::string_view Title, std::string_view Text)
{
    ShowMessageBox(nullptr, Title, Text, true);
}

void ShowMessageBox(HWND Owner, std::string_view Title, std::string_view Text, bool IsError)
{
    MessageBoxW(Owner, Wide(Text).c_str(), Wide(Title).c_str(),
                MB_OK | (IsError ? MB_ICONERROR : MB_ICONINFORMATION));
}

void ApplyRegionalDecimalSeparator()
{
    wchar_t Separator[LOCALE_NAME_MAX_LENGTH]{};
    const int Length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, Separator,
                                       LOCALE_NAME_MAX_LENGTH);
    // Length counts the terminating null: "," gives 2, an empty separator 1 and a failed call 0.
    // Of a longer separator only the first character is used.
    const std::string Point = Length > 1 ? Utf8(std::wstring_view(Separator, 1)) : ".";
    SetDecimalSeparator(Point);
}

#pragma once

// The operating system's services the window uses: the shell, the clipboard, message
// boxes and the regional decimal separator (the program's folder is ProgramFolder.h's).

#include <windows.h>

#include <filesystem>
#include <string_view>

// Opens an address with its default action, owned by Owner; a failure is not reported.
// The address is taken as it is: OpenableAddress makes it whole.
void ShellOpenAddress(HWND Owner, std::string_view Address);
// Opens a document with its default action, owned by Owner; false when Windows could
// not (no such file, no program for its kind).
bool ShellOpenFile(HWND Owner, const std::filesystem::path& File);

// Opens an HTML page whatever its file's extension says; false as ShellOpenFile. Windows
// no longer has a viewer for ".hlp" help files, and the program's help is an HTML page
// under that name: the browser gets a copy named ".html" in the temporary folder.
bool ShellOpenHtmlPage(HWND Owner, const std::filesystem::path& Page);

// Replaces the clipboard's content with Text (UTF-8); a failure is not reported.
void CopyTextToClipboard(HWND Owner, std::string_view Text);

void ShowErrorBox(std::string_view Title, std::string_view Text);
// A message box with one OK button over Owner, waited for: an error's or a notice's.
void ShowMessageBox(HWND Owner, std::string_view Title, std::string_view Text, bool IsError);

// Gives the calculator the decimal separator of the user's regional settings, once, at
// start-up; "." when the settings give none.
void ApplyRegionalDecimalSeparator();

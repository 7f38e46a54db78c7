#pragma once

// What both test drivers read of another process's windows: a control's text and class,
// a window's children, and the one line per property they print.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

std::string WindowText(HWND Control);
std::string ClassOf(HWND Control);
std::vector<HWND> Children(HWND Window);

// 0 once Find gives a visible window, within Seconds; else 1, with "What did not
// appear" on stderr.
int WaitUntilShown(HWND (*Find)(), int Seconds, const char* What);

// Prints the texts of the message box Find gives within Seconds, its caption first when
// PrintCaption, and presses its OK: 0. Else 1, with "no message box" on stderr.
int AnswerMessageBox(HWND (*Find)(), int Seconds, bool PrintCaption);

// What a driver saw when it did not find what it looked for, on stderr: the window
// (handle, class, caption, shown or not, its rectangle) and, when ListChildren, each of
// its child windows with its id; then the foreground window, the open popup menu, and
// every other top-level window of the program's class.
void DescribeWhatIsSeen(HWND Window, bool ListChildren);

// PostMessageW, and 0; or 1 with the error and the window described on stderr.
int Post(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);

// Name.Property=value on a line of its own.
void Print(std::string_view Name, std::string_view Property, const std::string& Value);

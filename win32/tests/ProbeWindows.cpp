/*
 * Reads another process's windows through messages and window queries, and polls for windows that
 * may appear late. The two waiting functions call the given finder afresh about ten times a
 * second, so nothing is remembered between steps. Once a message box turns up, it is read with the
 * same text and child helpers that serve the dumps, and then told to press OK.
 */
#include "ProbeWindows.h"

#include "WinText.h"

#include <cstdio>
#include <iterator>

std::string WindowText(HWND Control)
{
    wchar_t Buffer[2048];
    // An empty control leaves the buffer untouched: only the length that comes back counts.
    const LRESULT Length =
        SendMessageW(Control, WM_GETTEXT, std::size(Buffer), reinterpret_cast<LPARAM>(Buffer));
    return Utf8(std::wstring_view(Buffer, Length > 0 ? static_cast<size_t>(Length) : 0));
}

std::string ClassOf(HWND Control)
{
    wchar_t Name[64];
    const int Length = GetClassNameW(Control, Name, static_cast<int>(std::size(Name)));
    return Utf8(std::wstring_view(Name, Length > 0 ? static_cast<size_t>(Length) : 0));
}

// EnumChildWindows descends into children of children too, so callers wanting direct children must
// check the parent.
std::vector<HWND> Children(HWND Window)
{
    std::vector<HWND> Found;
    EnumChildWindows(
        Window,
        [](HWND Child, LPARAM Into) -> BOOL
        {
            reinterpret_cast<std::vector<HWND>*>(Into)->push_back(Child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&Found));
    return Found;
}

// Seconds of 3 means 30 tries; 0 means none, so it fails without looking.
int WaitUntilShown(HWND (*Find)(), int Seconds, const char* What)
{
    for (int Step = 0; Step < Seconds * 10; ++Step)
    {
        const HWND Window = Find();
        if (Window && IsWindowVisible(Window))
            return 0;
        Sleep(100);
    }
    std::fprintf(stderr, "%s did not appear\n", What);
    return 1;
}

int AnswerMessageBox(HWND (*Find)(), int Seconds, bool PrintCaption)
{
    for (int Step = 0; Step < Seconds * 10; ++Step)
    {
        if (const HWND Box = Find())
        {
            if (PrintCaption)
                std::printf("%s\n", WindowText(Box).c_str());
            // The texts are printed before OK is pressed, as the box is gone afterwards. Statics
            // without text, such as an icon's, are skipped.
            for (const HWND Child : Children(Box))
                if (ClassOf(Child) == "Static" && !WindowText(Child).empty())
                    std::printf("%s\n", WindowText(Child).c_str());
            // Pressed once the box is ready for it: its OK button, clicked.
            Sleep(500);
            if (const HWND Ok = GetDlgItem(Box, IDOK))
                PostMessageW(Ok, BM_CLICK, 0, 0);
            else
                PostMessageW(Box, WM_COMMAND, IDOK, 0);
            return 0;
        }
        Sleep(100);
    }
    std::fprintf(stderr, "no message box\n");
    return 1;
}

void Print(std::string_view Name, std::string_view Property, const std::string& Value)
{
    // A string_view need not end in a null character, so its length is passed along.
    std::printf("%.*s.%.*s=%s\n", static_cast<int>(Name.size()), Name.data(),
                static_cast<int>(Property.size()), Property.data(), Value.c_str());
}

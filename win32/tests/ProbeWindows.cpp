/*
 * Looks at another process's windows by handle and turns what it finds into UTF-8 text for the
 * test drivers. WindowText, ClassOf and Children are the readers that the rest is built on:
 * AnswerMessageBox uses them to print a box, Describe to make a line for a person to read. Results
 * go to stdout, while failures go to stderr with a return of 1, so a script can tell them apart.
 * Nothing is kept between calls, so a handle may die between two steps.
 */
#include "ProbeWindows.h"

#include "WinText.h"

#include <cstdio>
#include <iterator>

// Sends WM_GETTEXT itself, since GetWindowTextW does not fetch the text of a control in another
// process. At most 2047 characters and the terminator fit, so a longer text comes back cut.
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
    // The call returns 0 for a window that is gone, which gives an empty class name.
    const int Length = GetClassNameW(Control, Name, static_cast<int>(std::size(Name)));
    return Utf8(std::wstring_view(Name, Length > 0 ? static_cast<size_t>(Length) : 0));
}

std::vector<HWND> Children(HWND Window)
{
    std::vector<HWND> Found;
    // EnumChildWindows also goes down into children of children, so a caller that wants direct
    // ones compares GetParent. Window must not be null, or the top-level windows would be listed
    // instead.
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

int WaitUntilShown(HWND (*Find)(), int Seconds, const char* What)
{
    // Ten looks a second: 3 seconds make 30 looks, and 0 seconds fail without looking once.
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
            // Statics without text, such as one that holds just an icon, would print blank lines.
            for (const HWND Child : Children(Box))
                if (ClassOf(Child) == "Static" && !WindowText(Child).empty())
                    std::printf("%s\n", WindowText(Child).c_str());
            // Pressed once the box is ready for it: its OK button, clicked.
            Sleep(500);
            // Both ways post and don't wait, so 0 means that a box was found, not that it has
            // closed already.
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

namespace
{
std::string Describe(HWND Window)
{
    if (!Window)
        return "none";
    if (!IsWindow(Window))
        return "a window that is gone";
    // Stays zero if the window goes after the check above, and then prints as 0,0 0x0.
    RECT Box{};
    GetWindowRect(Window, &Box);
    char Place[128];
    std::snprintf(Place, sizeof Place, " %s at %ld,%ld %ldx%ld id %d",
                  IsWindowVisible(Window) ? "shown" : "hidden", Box.left, Box.top,
                  Box.right - Box.left, Box.bottom - Box.top, GetDlgCtrlID(Window));
    char Handle[32];
    std::snprintf(Handle, sizeof Handle, "%p ", static_cast<void*>(Window));
    return Handle + ClassOf(Window) + " «" + WindowText(Window) + "»" + Place;
}

BOOL CALLBACK DescribeTopLevel(HWND Window, LPARAM Seen)
{
    // Seen is the window described already; when it is null, no window of the class is left out.
    if (Window != reinterpret_cast<HWND>(Seen) && ClassOf(Window) == "KorvelWindow")
        std::fprintf(stderr, "  also of its class: %s\n", Describe(Window).c_str());
    return TRUE;
}
} // namespace

void DescribeWhatIsSeen(HWND Window, bool ListChildren)
{
    std::fprintf(stderr, "  the window: %s\n", Describe(Window).c_str());
    if (Window && ListChildren)
    {
        const std::vector<HWND> All = Children(Window);
        std::fprintf(stderr, "  %zu child windows:\n", All.size());
        for (const HWND Child : All)
            std::fprintf(stderr, "    %s%s\n", Describe(Child).c_str(),
                         GetParent(Child) == Window ? "" : ", not a direct child");
    }
    std::fprintf(stderr, "  foreground: %s\n", Describe(GetForegroundWindow()).c_str());
    std::fprintf(stderr, "  popup menu: %s\n", Describe(FindWindowW(L"#32768", nullptr)).c_str());
    EnumWindows(DescribeTopLevel, reinterpret_cast<LPARAM>(Window));
}

// A 0 means that the message is in the queue, not that the window has handled it.
int Post(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (PostMessageW(Window, Message, WParam, LParam))
        return 0;
    // The error is read before DescribeWhatIsSeen makes calls that could replace it.
    std::fprintf(stderr, "the message 0x%x was not posted: error %lu\n", Message, GetLastError());
    DescribeWhatIsSeen(Window, false);
    return 1;
}

void Print(std::string_view Name, std::string_view Property, const std::string& Value)
{
    // The precision bounds the print because a string_view need not end in a zero. Name "A",
    // Property "Text" and Value "x" print A.Text=x.
    std::printf("%.*s.%.*s=%s\n", static_cast<int>(Name.size()), Name.data(),
                static_cast<int>(Property.size()), Property.data(), Value.c_str());
}

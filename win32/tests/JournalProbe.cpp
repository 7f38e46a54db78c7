// The test driver's part for the journal window «Проверка кабельного журнала»:
//
//   korvel_win32_probe journal-wait SECONDS     the window is shown (exit 1 when it never is)
//   korvel_win32_probe journal-dump             every control as Name.Property=value, the
//                                               list's rows as Failures.Row<N>=cells|…
//   korvel_win32_probe journal-where NAME       the centre of a control on the screen
//   korvel_win32_probe journal-message SECONDS  the title and text of a message box over the
//                                               window, then presses OK
//   korvel_win32_probe journal-close            asks the window to close

#include "JournalProbe.h"
#include "ProbeWindows.h"

#include "JournalControlIds.h"
#include "JournalTexts.h"
#include "WinText.h"

#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
HWND FindJournalWindow()
{
    // Class and title must both match exactly; null when there is no such window.
    return FindWindowW(L"KorvelWindow", Wide(JournalWindowTitle).c_str());
}

// A list view answers LVM_GETITEMTEXTW only with memory of its own process: the item and
// its text buffer are made there, and read back.
class TRemoteItem
{
public:
    // Opens the process that owns the list and reserves one block there for the item and its text.
    // If either step fails FMemory stays null, and Text then returns an empty string.
    explicit TRemoteItem(HWND List)
    {
        DWORD Process = 0;
        GetWindowThreadProcessId(List, &Process);
        FProcess =
            OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, Process);
        if (FProcess)
            FMemory = static_cast<char*>(
                VirtualAllocEx(FProcess, nullptr, Size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    }
    ~TRemoteItem()
    {
        // The memory is freed through the process handle, so the handle is closed after it.
        if (FMemory)
            VirtualFreeEx(FProcess, FMemory, 0, MEM_RELEASE);
        if (FProcess)
            CloseHandle(FProcess);
    }
    TRemoteItem(const TRemoteItem&) = delete;
    TRemoteItem& operator=(const TRemoteItem&) = delete;

    std::string Text(HWND List, int Row, int Column) const
    {
        if (!FMemory)
            return {};
        // The item is laid out as in this probe's own build, so the probe must have the same
        // bitness as the program it reads.
        LVITEMW Item{};
        Item.iSubItem = Column;
        // An address in the other process, right behind the item; it must not be followed here.
        Item.pszText = reinterpret_cast<LPWSTR>(FMemory + sizeof(LVITEMW));
        // The limit includes the terminating null, so a cell is cut at 1023 characters.
        Item.cchTextMax = static_cast<int>(TextCapacity);
        WriteProcessMemory(FProcess, FMemory, &Item, sizeof Item, nullptr);
        const auto Length = SendMessageW(List, LVM_GETITEMTEXTW, static_cast<WPARAM>(Row),
                                         reinterpret_cast<LPARAM>(FMemory));
        // The whole buffer is read back, then cut to the length the list reported; a failed or
        // empty answer gives an empty string.
        std::wstring Text(TextCapacity, L'\0');
        ReadProcessMemory(FProcess, FMemory + sizeof(LVITEMW), Text.data(),
                          TextCapacity * sizeof(wchar_t), nullptr);
        Text.resize(Length > 0 ? static_cast<size_t>(Length) : 0);
        return Utf8(Text);
    }

private:
    static constexpr std::size_t TextCapacity = 1024;
    // The item comes first and the text after it: 1024 characters of two bytes add 2048 bytes to
    // the size of LVITEMW.
    static constexpr std::size_t Size = sizeof(LVITEMW) + TextCapacity * sizeof(wchar_t);
    HANDLE FProcess = nullptr;
    char* FMemory = nullptr;
};

// What a screen reader reads as the control's name.
std::string AccessibleName(HWND Control)
{
    IAccessible* Object = nullptr;
    // "?" stands for a name that could not be asked for, and an empty string for a control that
    // has none, so the two differ in the dump.
    if (FAILED(AccessibleObjectFromWindow(Control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible, reinterpret_cast<void**>(&Object))))
        return "?";
    VARIANT Self{};
    Self.vt = VT_I4;
    // Asks for the name of the object itself, not of one of its children.
    Self.lVal = CHILDID_SELF;
    BSTR Name = nullptr;
    std::string Text = "?";
    if (SUCCEEDED(Object->get_accName(Self, &Name)))
        Text = Name ? Utf8(std::wstring_view(Name, SysStringLen(Name))) : "";
    // SysFreeString accepts null, so a failed or empty answer needs no check.
    SysFreeString(Name);
    Object->Release();
    return Text;
}

void DumpRows(std::string_view Name, HWND List)
{
    const auto Rows = static_cast<int>(SendMessageW(List, LVM_GETITEMCOUNT, 0, 0));
    // The full number of rows, even when fewer are printed: a list of 35 gives Count=35 and then
    // Row0 to Row19.
    Print(Name, "Count", std::to_string(Rows));
    const HWND Header = reinterpret_cast<HWND>(SendMessageW(List, LVM_GETHEADER, 0, 0));
    // The list has no message for its number of columns; its header has one item for each.
    const auto Columns = static_cast<int>(SendMessageW(Header, HDM_GETITEMCOUNT, 0, 0));
    // One block in the other process serves every cell, each overwriting the last.
    const TRemoteItem Remote(List);
    // Enough to see the first lines of a long list without reading it all across processes.
    constexpr int RowsShown = 20;
    for (int Row = 0; Row < std::min(Rows, RowsShown); ++Row)
    {
        std::string Cells;
        for (int Column = 0; Column < Columns; ++Column)
        {
            // The bar goes between cells only: three columns give "a|b|c", and an empty middle one
            // "a||c".
            if (Column > 0)
                Cells += '|';
            Cells += Remote.Text(List, Row, Column);
        }
        Print(Name, "Row" + std::to_string(Row), Cells);
    }
}

std::string FocusedName(HWND Window)
{
    GUITHREADINFO Info{};
    // GetGUIThreadInfo fails unless the structure's size is set first.
    Info.cbSize = sizeof Info;
    // GetFocus would answer only for this thread, so the window's own thread is asked. Nothing
    // focused gives an empty name.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(Window, nullptr), &Info) || !Info.hwndFocus)
        return {};
    const auto Control = JournalControlOfId(GetDlgCtrlID(Info.hwndFocus));
    // An id is told apart only among the children of one parent, so a focused window deeper down
    // is not taken for a control of the journal.
    return Control && GetParent(Info.hwndFocus) == Window
               ? std::string(JournalControlName(*Control))
               : std::string();
}

int Dump(HWND Window)
{
    for (const HWND Child : Children(Window))
    {
        const auto Control = JournalControlOfId(GetDlgCtrlID(Child));
        // Skips windows whose id is not a journal control's, and those that are not direct
        // children of the window.
        if (!Control || GetParent(Child) != Window)
            continue;
        const std::string_view Name = JournalControlName(*Control);
        Print(Name, "Class", ClassOf(Child));
        Print(Name, "Text", WindowText(Child));
        Print(Name, "Enabled", IsWindowEnabled(Child) ? "1" : "0");
        Print(Name, "AccessibleName", AccessibleName(Child));
        RECT Box{};
        GetWindowRect(Child, &Box);
        // Width and height from screen edges: left 100, right 300, top 50 and bottom 75 print
        // 200x25.
        Print(Name, "Size",
              std::to_string(Box.right - Box.left) + "x" + std::to_string(Box.bottom - Box.top));
        if (*Control == TJournalControl::Failures)
            DumpRows(Name, Child);
        if (*Control == TJournalControl::Progress)
            Print(Name, "Position", std::to_string(SendMessageW(Child, PBM_GETPOS, 0, 0)));
    }
    RECT Client{};
    GetClientRect(Window, &Client);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    std::printf("Frm.ClientSize=%ldx%ld\n", Client.right, Client.bottom);
    std::printf("Frm.Focus=%s\n", FocusedName(Window).c_str());
    return 0;
}

int Where(HWND Window, std::string_view Name)
{
    for (const HWND Child : Children(Window))
    {
        const auto Control = JournalControlOfId(GetDlgCtrlID(Child));
        if (Control && JournalControlName(*Control) == Name)
        {
            RECT Box{};
            GetWindowRect(Child, &Box);
            // Screen coordinates, halved as whole numbers: edges 100 and 301 give 200. The first
            // child of that name ends the search.
            std::printf("%ld %ld\n", (Box.left + Box.right) / 2, (Box.top + Box.bottom) / 2);
            return 0;
        }
    }
    // A string_view need not end in a null, so its length is passed along with it.
    std::fprintf(stderr, "no control %.*s\n", static_cast<int>(Name.size()), Name.data());
    DescribeWhatIsSeen(Window, true);
    return 1;
}

int WaitForWindow(int Seconds)
{
    return WaitUntilShown(FindJournalWindow, Seconds, "the journal window");
}

// A message box of the window's thread: a dialog whose owner is the window.
HWND MessageBoxOver(HWND Window)
{
    struct TSearch
    {
        // The callback gets a single LPARAM, so the owner to look for and the window found travel
        // in one structure.
        HWND Owner;
        HWND Found;
    } Search{Window, nullptr};
    EnumThreadWindows(
        GetWindowThreadProcessId(Window, nullptr),
        [](HWND Candidate, LPARAM Into) -> BOOL
        {
            auto& Search = *reinterpret_cast<TSearch*>(Into);
            // Longer class names are cut to 15 characters and a null, which cannot make them equal
            // to the six characters compared below.
            wchar_t Class[16];
            GetClassNameW(Candidate, Class, static_cast<int>(std::size(Class)));
            // "#32770" is the system's dialog class, which message boxes use too. The owner tells
            // a box over this window from other dialogs of the same thread.
            if (std::wstring_view(Class) == L"#32770" && IsWindowVisible(Candidate) &&
                GetWindow(Candidate, GW_OWNER) == Search.Owner)
            {
                Search.Found = Candidate;
                // FALSE ends the enumeration at the first match; with none, Found stays null.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&Search));
    return Search.Found;
}

int Message(int Seconds)
{
    return AnswerMessageBox(
        []
        {
            // The window is looked up inside the callback, at each call, and null stands both for
            // no journal window and for no box over it.
            const HWND Window = FindJournalWindow();
            return Window ? MessageBoxOver(Window) : nullptr;
        },
        Seconds, true);
}
} // namespace

int RunJournalProbe(int Count, char* Arguments[])
{
    // Dump asks for IAccessible objects, which are COM's, so COM is set up on this thread first.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // The caller must have made sure that there is a command, so Count is at least 2.
    const std::string Command = Arguments[1];
    // Zero when the argument is missing or is no number, as with the control's name in
    // journal-where, which does not use it.
    const int Number = Count > 2 ? std::atoi(Arguments[2]) : 0;
    // This command and journal-message come before the lookup below, because they may start before
    // the window exists.
    if (Command == "journal-wait")
        return WaitForWindow(Number);
    if (Command == "journal-message")
        return Message(Number);
    const HWND Window = FindJournalWindow();
    // Checked before the command is known to be valid, so without a window an unknown command
    // returns 1 too, not 2.
    if (!Window)
    {
        std::fprintf(stderr, "no journal window\n");
        DescribeWhatIsSeen(nullptr, false);
        return 1;
    }
    if (Command == "journal-dump")
        return Dump(Window);
    // Without a name the command falls through to the usage text.
    if (Command == "journal-where" && Count > 2)
        return Where(Window, Arguments[2]);
    if (Command == "journal-close")
        return Post(Window, WM_CLOSE, 0, 0);
    std::fprintf(stderr, "usage: korvel_win32_probe journal-wait|journal-dump|journal-where|"
                         "journal-message|journal-close\n");
    // Wrong usage has a code of its own, apart from the 1 of a window or control not found.
    return 2;
}

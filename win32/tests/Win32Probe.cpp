// The test driver of korvel.exe: a console program, run under Wine beside the window,
// that finds the window by its caption and reads its controls back by their texts, or
// tells where a control is on the screen so that a real mouse can be sent there.
//
//   korvel_win32_probe wait SECONDS     the window is shown (exit 1 when it never is)
//   korvel_win32_probe dump             every control as Name.Property=value
//   korvel_win32_probe where NAME [ITEM] the centre of a control (or radio item) on the screen
//   korvel_win32_probe focus NAME [ITEM] moves the focus to a control (or radio item), as a
//                                       dialog is asked to (WM_NEXTDLGCTL)
//   korvel_win32_probe close            asks the window to close
//   korvel_win32_probe error-box SECONDS the text of the start-up message box, then presses OK
//   korvel_win32_probe error-text CODE  "Ошибка: " and the message of an error code
//   korvel_win32_probe menu             the centre of the open popup menu on the screen (a
//                                       menu of one item: that item); exit 1 when none is
//   korvel_win32_probe clipboard        the text on the clipboard
//   korvel_win32_probe link NAME        the text a link label (LblWeb, LblEMail) shows
//   korvel_win32_probe combo-info       asks every combo box for its info across processes
//                                       (GetComboBoxInfo), as another program may: each
//                                       must refuse, since under Wine the answer would be
//                                       written into the program's own memory (exit 1 when
//                                       one answered)
//   korvel_win32_probe promises         the view's promises (tests/ViewPromises.h), each case
//                                       run in-process on a window of the probe's own, built
//                                       by the window library from Cables.csv in the working
//                                       folder, and the radio items at the layout's places;
//                                       every broken one is printed (exit 1)
//   korvel_win32_probe journal-…        the journal window (JournalProbe.cpp)

#include "../../tests/ViewPromises.h"
#include "CableCatalogue.h"
#include "ControlIds.h"
#include "EStrConst.h"
#include "FormLayout.h"
#include "KorvelWindow.h"
#include "WinServices.h"
#include "JournalProbe.h"
#include "ProbeWindows.h"
#include "WinText.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
HWND FindKorvelWindow()
{
    return FindWindowW(L"KorvelWindow", Wide(FormWindow.Caption).c_str());
}

// The window's own controls by name; radio items under their group's name.
std::multimap<TControl, std::pair<int, HWND>> Controls(HWND Window)
{
    std::multimap<TControl, std::pair<int, HWND>> Found;
    for (const HWND Child : Children(Window))
    {
        if (GetParent(Child) != Window)
            continue;
        if (const auto Owner = ControlOfId(GetDlgCtrlID(Child)))
            Found.emplace(Owner->Control, std::make_pair(Owner->Item, Child));
    }
    return Found;
}

TControl FocusedControl(HWND Window)
{
    GUITHREADINFO Info{};
    Info.cbSize = sizeof Info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(Window, nullptr), &Info) || !Info.hwndFocus)
        return TControl::None;
    HWND Focus = Info.hwndFocus;
    if (GetParent(Focus) != Window) // the edit inside a combo box
        Focus = GetParent(Focus);
    const auto Owner = ControlOfId(GetDlgCtrlID(Focus));
    return Owner ? Owner->Control : TControl::None;
}

int Dump(HWND Window)
{
    const auto All = Controls(Window);
    for (const auto& [Control, Item] : All)
    {
        const auto [ItemIndex, Hwnd] = Item;
        const std::string_view Name = ControlName(Control);
        const std::string Class = ClassOf(Hwnd);
        if (ItemIndex >= 0)
        {
            if (SendMessageW(Hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
                Print(Name, "Index", std::to_string(ItemIndex));
            if (ItemIndex == 0)
                Print(Name, "Enabled", IsWindowEnabled(Hwnd) ? "1" : "0");
            continue;
        }
        Print(Name, "Class", Class);
        Print(Name, "Text", WindowText(Hwnd));
        Print(Name, "Enabled", IsWindowEnabled(Hwnd) ? "1" : "0");
        if (_wcsicmp(Wide(Class).c_str(), L"ComboBox") == 0)
        {
            Print(Name, "Index", std::to_string(SendMessageW(Hwnd, CB_GETCURSEL, 0, 0)));
            Print(Name, "Count", std::to_string(SendMessageW(Hwnd, CB_GETCOUNT, 0, 0)));
            Print(Name, "Dropped", std::to_string(SendMessageW(Hwnd, CB_GETDROPPEDSTATE, 0, 0)));
        }
        else if (Control == TControl::ChckBxMtlCover)
            Print(Name, "Checked",
                  SendMessageW(Hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0");
        RECT Box{};
        GetWindowRect(Hwnd, &Box);
        Print(Name, "Size",
              std::to_string(Box.right - Box.left) + "x" + std::to_string(Box.bottom - Box.top));
    }
    for (const auto& Row : FormLayout)
        if (Row.Kind == TControlKind::RadioGroup && All.count(Row.Name) > 0)
        {
            bool AnyChecked = false;
            const auto [First, Last] = All.equal_range(Row.Name);
            for (auto It = First; It != Last; ++It)
                AnyChecked = AnyChecked ||
                             (It->second.first >= 0 &&
                              SendMessageW(It->second.second, BM_GETCHECK, 0, 0) == BST_CHECKED);
            if (!AnyChecked)
                Print(ControlName(Row.Name), "Index", "-1");
        }
    RECT Client{};
    GetClientRect(Window, &Client);
    std::printf("Frm.ClientSize=%ldx%ld\n", Client.right, Client.bottom);
    std::printf("Frm.Focus=%.*s\n", static_cast<int>(ControlName(FocusedControl(Window)).size()),
                ControlName(FocusedControl(Window)).data());
    return 0;
}

int Where(HWND Window, std::string_view Name, int Item)
{
    for (const auto& [Control, Entry] : Controls(Window))
        if (ControlName(Control) == Name && Entry.first == Item)
        {
            RECT Box{};
            GetWindowRect(Entry.second, &Box);
            // The window rectangle of a combo box is its closed part. (GetComboBoxInfo must
            // not be used across processes: Wine would write the answer into the other
            // process's memory.)
            std::printf("%ld %ld\n", (Box.left + Box.right) / 2, (Box.top + Box.bottom) / 2);
            return 0;
        }
    std::fprintf(stderr, "no control %.*s\n", static_cast<int>(Name.size()), Name.data());
    DescribeWhatIsSeen(Window, true);
    return 1;
}

int Focus(HWND Window, std::string_view Name, int Item)
{
    for (const auto& [Control, Entry] : Controls(Window))
        if (ControlName(Control) == Name && Entry.first == Item)
            return Post(Window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Entry.second), TRUE);
    std::fprintf(stderr, "no control %.*s\n", static_cast<int>(Name.size()), Name.data());
    DescribeWhatIsSeen(Window, true);
    return 1;
}

// Wine's and Windows' popup menus are windows of this class while they are open.
int OpenMenu()
{
    const HWND Menu = FindWindowW(L"#32768", nullptr);
    if (!Menu || !IsWindowVisible(Menu))
    {
        std::fprintf(stderr, "no open menu\n");
        return 1;
    }
    RECT Box{};
    GetWindowRect(Menu, &Box);
    std::printf("%ld %ld\n", (Box.left + Box.right) / 2, (Box.top + Box.bottom) / 2);
    return 0;
}

int ClipboardText()
{
    if (!OpenClipboard(nullptr))
        return 1;
    std::string Text;
    if (const HANDLE Data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* Characters = static_cast<const wchar_t*>(GlobalLock(Data)))
        {
            Text = Utf8(Characters);
            GlobalUnlock(Data);
        }
    CloseClipboard();
    std::printf("%s\n", Text.c_str());
    return 0;
}

int LinkText(std::string_view Name)
{
    for (const TLayoutRow& Row : FormLayout)
        if (Row.Kind == TControlKind::LinkLabel && Row.ObjectName == Name)
        {
            std::printf("%.*s\n", static_cast<int>(Row.Caption.size()), Row.Caption.data());
            return 0;
        }
    std::fprintf(stderr, "no link %.*s\n", static_cast<int>(Name.size()), Name.data());
    return 1;
}

// Under Wine the question reaches the program with this process's pointer unchanged: an
// answer leaves Info untouched here and lands in the program's memory instead.
int AskComboBoxInfo(HWND Window)
{
    int Answered = 0;
    for (const auto& [Control, Entry] : Controls(Window))
    {
        if (_wcsicmp(Wide(ClassOf(Entry.second)).c_str(), L"ComboBox") != 0)
            continue;
        COMBOBOXINFO Info{};
        Info.cbSize = sizeof Info;
        if (!GetComboBoxInfo(Entry.second, &Info))
            continue;
        const std::string_view Name = ControlName(Control);
        std::printf("%.*s answered%s\n", static_cast<int>(Name.size()), Name.data(),
                    Info.hwndCombo ? "" : ", into its own memory");
        ++Answered;
    }
    return Answered == 0 ? 0 : 1;
}

int WaitForWindow(int Seconds)
{
    return WaitUntilShown(FindKorvelWindow, Seconds, "the window");
}

int ErrorBox(int Seconds)
{
    return AnswerMessageBox([] { return FindWindowW(L"#32770", Wide(ApplicationTitle).c_str()); },
                            Seconds, false);
}

// What the message loop would do before the user's next move.
void HandlePendingMessages()
{
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE))
    {
        if (Message.message == WM_QUIT) // a window of an earlier case closed
            continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
}

// Every radio item where the layout's formula puts it (at 96 dots per inch), in the
// window's client area: the group's place, its client origin inside a group box.
int MisplacedRadioItems(HWND Window)
{
    int Misplaced = 0;
    for (const TLayoutRow& Row : FormLayout)
    {
        if (Row.Kind != TControlKind::RadioGroup)
            continue;
        TBounds Group = Row.Bounds;
        if (Row.Parent != TControl::Frm)
        {
            Group.Left += LayoutRow(Row.Parent).Bounds.Left + GroupFrame.Left;
            Group.Top += LayoutRow(Row.Parent).Bounds.Top + GroupFrame.Top;
        }
        const int Count = static_cast<int>(Row.Items.size());
        for (int Index = 0; Index < Count; ++Index)
        {
            const TBounds Item = RadioItemBounds(Row.Bounds, Index, Count);
            RECT Box{};
            GetWindowRect(GetDlgItem(Window, RadioItemId(Row.Name, Index)), &Box);
            MapWindowPoints(nullptr, Window, reinterpret_cast<POINT*>(&Box), 2);
            const RECT Expected{Group.Left + Item.Left, Group.Top + Item.Top,
                                Group.Left + Item.Left + Item.Width,
                                Group.Top + Item.Top + Item.Height};
            if (EqualRect(&Box, &Expected))
                continue;
            std::printf("BROKEN: %.*s item %d at %ld,%ld %ldx%ld, not %ld,%ld %ldx%ld\n",
                        static_cast<int>(Row.ObjectName.size()), Row.ObjectName.data(), Index,
                        Box.left, Box.top, Box.right - Box.left, Box.bottom - Box.top,
                        Expected.left, Expected.top, Expected.right - Expected.left,
                        Expected.bottom - Expected.top);
            ++Misplaced;
        }
    }
    return Misplaced;
}

int CheckPromises()
{
    INITCOMMONCONTROLSEX Classes{sizeof Classes, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&Classes);
    ApplyRegionalDecimalSeparator();
    int BrokenCases = 0;
    for (const TViewPromise& Case : ViewPromises())
    {
        TWinFrm Frm;
        Frm.Create(std::string(CatalogueFileName));
        Frm.Show(SW_SHOWNORMAL);
        HandlePendingMessages();
        const std::vector<std::string> Broken =
            BrokenViewPromises(Frm, Case, HandlePendingMessages);
        std::printf("%s: %.*s\n", Broken.empty() ? "kept" : "BROKEN",
                    static_cast<int>(Case.Name.size()), Case.Name.data());
        for (const std::string& Line : Broken)
            std::printf("    %s\n", Line.c_str());
        BrokenCases += Broken.empty() ? 0 : 1;
    }
    TWinFrm Frm;
    Frm.Create(std::string(CatalogueFileName));
    BrokenCases += MisplacedRadioItems(Frm.Hwnd());
    return BrokenCases == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char* argv[])
{
    const std::string Command = argc > 1 ? argv[1] : "";
    if (Command.starts_with("journal-"))
        return RunJournalProbe(argc, argv);
    const int Number = argc > 2 ? std::atoi(argv[2]) : 0;
    if (Command == "wait")
        return WaitForWindow(Number);
    if (Command == "error-box")
        return ErrorBox(Number);
    if (Command == "promises")
        return CheckPromises();
    if (Command == "menu")
        return OpenMenu();
    if (Command == "clipboard")
        return ClipboardText();
    if (Command == "link" && argc > 2)
        return LinkText(argv[2]);
    if (Command == "error-text")
    {
        std::printf("Ошибка: %s\n", ErrorStrings(static_cast<std::uint8_t>(Number)).c_str());
        return 0;
    }
    const HWND Window = FindKorvelWindow();
    if (!Window)
    {
        std::fprintf(stderr, "no window\n");
        DescribeWhatIsSeen(nullptr, false);
        return 1;
    }
    if (Command == "dump")
        return Dump(Window);
    if (Command == "where" && argc > 2)
        return Where(Window, argv[2], argc > 3 ? std::atoi(argv[3]) : -1);
    if (Command == "focus" && argc > 2)
        return Focus(Window, argv[2], argc > 3 ? std::atoi(argv[3]) : -1);
    if (Command == "combo-info")
        return AskComboBoxInfo(Window);
    if (Command == "close")
        return Post(Window, WM_CLOSE, 0, 0);
    std::fprintf(stderr, "usage: korvel_win32_probe "
                         "wait|dump|where|focus|close|error-box|error-text|menu|clipboard|link|"
                         "combo-info|promises\n");
    return 2;
}

// The wrappers of the program's own windows, found by handle, and only theirs: a
// notification reaches the wrapper of the window's own child and nothing else, a hook
// stays with its window, and a wrapper that goes takes its window with it.

#include "ComboCtrl.h"
#include "EditCtrl.h"
#include "TopWindow.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string_view>
#include <thread>

namespace
{
// Shared by both probe controls; the other children made here take ProbeId + 1 to + 3, so that ids
// under one parent differ.
constexpr int ProbeId = 0x101;

// A control that counts what its top-level window reflects to it.
class TProbeCtrl final : public TWnd
{
public:
    // Public, so that a test can set the counts back to zero between its cases.
    int Commands = 0;
    int Drawings = 0;

    void Create(HWND Parent)
    {
        CreateControl({.Parent = Parent, .Id = ProbeId, .Bounds = {}, .Text = {}, .Font = nullptr},
                      L"STATIC", 0);
    }
    void OnCommand(WORD /*Code*/) override { ++Commands; }
    void OnDrawItem(const DRAWITEMSTRUCT& /*Item*/) override { ++Drawings; }
};

// A child window of no wrapper of ours, whose user-data slot holds what its own code
// put there.
HWND CreateForeignChild(HWND Parent, LONG_PTR Slot)
{
    // Made with the bare API call, so no TWnd is attached to it. For a child window the menu
    // argument carries the control id. The parent's destruction removes the window, so the tests
    // don't clean it up.
    const HWND Child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, Parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(ProbeId + 1)),
                                       GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(Child, GWLP_USERDATA, Slot);
    return Child;
}

// Two top-level windows, each with a probe child of the same id, so that an id alone cannot tell
// the children apart. The children are declared after the windows and so are destroyed before
// them, while their parents still exist.
class TWndTest : public ::testing::Test
{
public:
    TTopWindow Own;
    TTopWindow Other;
    TProbeCtrl OwnChild;
    TProbeCtrl OtherChild;

    void SetUp() override
    {
        // The top-level windows come first because the children need their handles as parents.
        Own.Create({.Title = "Own", .Width = 200, .Height = 100});
        Other.Create({.Title = "Other", .Width = 200, .Height = 100});
        OwnChild.Create(Own.Hwnd());
        OtherChild.Create(Other.Hwnd());
    }
};

TEST_F(TWndTest, OnlyTheProgramsOwnWrappersAreFoundByHandle)
{
    // The slot holds a real TWnd pointer, so a lookup that trusted the slot alone would return
    // OtherChild here instead of null.
    const HWND Foreign =
        CreateForeignChild(Own.Hwnd(), reinterpret_cast<LONG_PTR>(static_cast<TWnd*>(&OtherChild)));
    struct TCase
    {
        std::string_view Name;
        HWND Window;
        TWnd* Expected;
    };
    for (const TCase& Case : {
             TCase{"a wrapper's control", OwnChild.Hwnd, &OwnChild},
             TCase{"a top-level window, whose slot keeps its own object", Own.Hwnd(), nullptr},
             TCase{"a foreign child whose slot holds a pointer", Foreign, nullptr},
             TCase{"no window", nullptr, nullptr},
         })
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(WndOf(Case.Window), Case.Expected);
    }
}

TEST_F(TWndTest, NotificationsReachOnlyTheWindowsOwnChildren)
{
    // Sits under Own but points at OtherChild: being a child of the right window must not be
    // enough to have the slot believed.
    const HWND Foreign =
        CreateForeignChild(Own.Hwnd(), reinterpret_cast<LONG_PTR>(static_cast<TWnd*>(&OtherChild)));
    struct TCase
    {
        std::string_view Name;
        HWND Sender;
        int OwnCalls;
    };
    for (const TCase& Case : {
             TCase{"the window's own child", OwnChild.Hwnd, 1},
             TCase{"another window's control", OtherChild.Hwnd, 0},
             TCase{"a foreign child whose slot holds a wrapper", Foreign, 0},
             TCase{"the top-level window itself", Own.Hwnd(), 0},
         })
    {
        SCOPED_TRACE(Case.Name);
        // The cases share the fixture's controls, so counts left from the case before would spoil
        // this one.
        OwnChild.Commands = OwnChild.Drawings = 0;
        OtherChild.Commands = OtherChild.Drawings = 0;
        // The id is ProbeId in all four cases and just the sender's handle changes, so what
        // decides is the handle and not the id.
        SendMessageW(Own.Hwnd(), WM_COMMAND, MAKEWPARAM(ProbeId, STN_CLICKED),
                     reinterpret_cast<LPARAM>(Case.Sender));
        DRAWITEMSTRUCT Item{};
        Item.CtlType = ODT_STATIC;
        Item.CtlID = ProbeId;
        Item.hwndItem = Case.Sender;
        SendMessageW(Own.Hwnd(), WM_DRAWITEM, ProbeId, reinterpret_cast<LPARAM>(&Item));
        EXPECT_EQ(OwnChild.Commands, Case.OwnCalls);
        EXPECT_EQ(OwnChild.Drawings, Case.OwnCalls);
        // Holds even when OtherChild is the sender or the foreign slot points to it: Own must not
        // pass on a message to another window's child.
        EXPECT_EQ(OtherChild.Commands, 0);
        EXPECT_EQ(OtherChild.Drawings, 0);
    }
}

TEST_F(TWndTest, TwoHooksOnOneWindowBothSeeItsMessages)
{
    // From the range left to applications, so the control's usual traffic does not add to the
    // counts.
    constexpr UINT Message = WM_APP + 1;
    int First = 0;
    int Second = 0;
    const auto Counting = [](int& Count)
    {
        return [&Count](UINT Seen, WPARAM, LPARAM) -> std::optional<LRESULT>
        {
            // Count is touched for this one message alone. The hooks can outlive the test body,
            // since the control belongs to the fixture, and messages during teardown must not
            // reach counters that are gone.
            if (Seen == Message)
                ++Count;
            // No value means that the hook gives no answer of its own, so the message goes on to
            // the other hook.
            return std::nullopt;
        };
    };
    Subclass(OwnChild.Hwnd, Counting(First));
    Subclass(OwnChild.Hwnd, Counting(Second));
    SendMessageW(OwnChild.Hwnd, Message, 0, 0);
    EXPECT_EQ(First, 1);
    EXPECT_EQ(Second, 1);
}

TEST_F(TWndTest, AWrapperHasOneWindow)
{
    const HWND First = OwnChild.Hwnd;
    // A second Create on a wrapper that has its window must change nothing.
    OwnChild.Create(Own.Hwnd());
    EXPECT_EQ(OwnChild.Hwnd, First);
    int Children = 0;
    // The same handle would not rule out a second, ownerless window, so the parent's children are
    // counted too.
    EnumChildWindows(
        Own.Hwnd(),
        [](HWND /*Child*/, LPARAM Count) -> BOOL
        {
            ++*reinterpret_cast<int*>(Count);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&Children));
    EXPECT_EQ(Children, 1);
}

TEST_F(TWndTest, AWrapperThatGoesTakesItsWindowAlong)
{
    // Held by pointer so that the wrapper can be destroyed in mid-test, while its parent lives on.
    auto Edit = std::make_unique<TEditCtrl>();
    Edit->Create(
        {.Parent = Own.Hwnd(), .Id = ProbeId + 2, .Bounds = {}, .Text = {}, .Font = nullptr});
    // Copied first, as the wrapper cannot be asked for its handle after the reset.
    const HWND Window = Edit->Hwnd;
    Edit.reset();
    EXPECT_FALSE(IsWindow(Window));
    EXPECT_EQ(WndOf(Window), nullptr);
}

TEST_F(TWndTest, AWindowDestroyedUnderItsWrapperLeavesTheWrapperEmpty)
{
    const HWND Window = OwnChild.Hwnd;
    // Windows destroys the child together with its parent, while the wrapper object lives on in
    // the fixture. Its handle must become null, and the old handle must no longer lead to the
    // wrapper.
    Own.Destroy();
    EXPECT_EQ(OwnChild.Hwnd, nullptr);
    EXPECT_EQ(WndOf(Window), nullptr);
    // What the wrapper still does refers to no window.
    OwnChild.SetText("x");
    EXPECT_EQ(OwnChild.Text(), "");
}
} // namespace

namespace
{
// Another thread's question, as another process's reaches the window under Wine; the
// window's thread answers what is sent to it meanwhile.
LRESULT SendFromAnotherThread(HWND Window, UINT Message, LPARAM LParam)
{
    std::atomic<bool> Done = false;
    LRESULT Result = 0;
    std::thread Asker(
        [&]
        {
            Result = SendMessageW(Window, Message, 0, LParam);
            Done = true;
        });
    MSG Pending;
    // PeekMessageW delivers messages sent from other threads even when it finds nothing posted;
    // PM_NOREMOVE leaves the posted ones in the queue.
    while (!Done)
        PeekMessageW(&Pending, nullptr, 0, 0, PM_NOREMOVE);
    // Done is set after Result, and the join ends the thread before Result and the captured locals
    // go out of use.
    Asker.join();
    return Result;
}
} // namespace

TEST_F(TWndTest, AComboBoxTellsItsInfoToItsOwnThreadOnly)
{
    TComboCtrl::TCreateArgs Args;
    Args.Parent = Own.Hwnd();
    Args.Id = ProbeId + 3;
    Args.Bounds = {0, 0, 80, 20};
    TComboCtrl Combo;
    Combo.Create(Args);
    EXPECT_NE(Combo.EditHwnd(), nullptr);
    COMBOBOXINFO Mine{};
    Mine.cbSize = sizeof Mine;
    // The window's own thread gets its answer, which shows that the refusal below depends on who
    // asks.
    EXPECT_TRUE(GetComboBoxInfo(Combo.Hwnd, &Mine));
    COMBOBOXINFO Asked{};
    Asked.cbSize = sizeof Asked;
    // The asker is in the same process, so the pointer is valid here and an answer written through
    // it would show in Asked. FALSE and a handle that is still null together prove that nothing
    // was filled in.
    EXPECT_EQ(
        SendFromAnotherThread(Combo.Hwnd, CB_GETCOMBOBOXINFO, reinterpret_cast<LPARAM>(&Asked)),
        FALSE);
    EXPECT_EQ(Asked.hwndCombo, nullptr);
}

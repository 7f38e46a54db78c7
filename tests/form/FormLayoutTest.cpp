// The layout table: what every front end builds its window from.

#include "FormLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using enum TControl;
}

// The whole sequence is compared, so a control that is missing, added or moved fails the test, and
// a deliberate change of tab order has to be made here too.
TEST(TFormLayoutTest, TheTabSequenceFollowsTheTabOrders)
{
    const std::vector<TControl> Expected = {
        EdtPower,         CmbBxVoltage,      EdtCurrent,    CmbBxPF,          RdGrpPhaseCount,
        RdGrpCurrentSort, CmbBxIsolMaterial, CmbBxCable,    CmbBxSection,     ChckBxMtlCover,
        CmbBxMaxCoreTemp, RdGrpNumOfCores,   EdtCableCount, RdGrpHeavyLaying, CmbBxLoadRegime,
        CmbBxEnvTemp,     EdtDigits,         RdGrpRegister, BtnHelp,          BtnClose,
    };
    EXPECT_EQ(FormTabSequence(), Expected);
}

TEST(TFormLayoutTest, EveryControlIsListedOnceWithAParentCreatedBeforeIt)
{
    // The form itself has no row in the table, so it is put in by hand as the first possible
    // parent.
    std::set<TControl> Created = {Frm};
    for (const TLayoutRow& Row : FormLayout)
    {
        SCOPED_TRACE(std::string(Row.ObjectName));
        // Asked before the row's own name is inserted; in the opposite order a row naming itself
        // as its parent would pass.
        EXPECT_TRUE(Created.contains(Row.Parent));
        // insert reports false for a name already there, which is how a control listed twice shows
        // up.
        EXPECT_TRUE(Created.insert(Row.Name).second);
        EXPECT_EQ(ControlName(Row.Name), Row.ObjectName);
    }
    EXPECT_EQ(Created.size(), static_cast<std::size_t>(CmbBxEnvTemp)); // all but None
}

TEST(TFormLayoutTest, AssociatedControlsExistAndSpinnersBindEdits)
{
    for (const TLayoutRow& Row : FormLayout)
    {
        if (Row.Associate == None)
            continue;
        SCOPED_TRACE(std::string(Row.ObjectName));
        const TLayoutRow* Target = FindLayoutRow(Row.Associate);
        // Target is dereferenced below, so a missing row has to end the test at this point.
        ASSERT_NE(Target, nullptr);
        if (Row.Kind == TControlKind::UpDown)
        {
            EXPECT_EQ(Target->Kind, TControlKind::Edit);
            // Bounds are measured from the parent's corner, so a spinner and its edit can be
            // placed side by side only within one parent.
            EXPECT_EQ(Target->Parent, Row.Parent);
        }
    }
    // These are the upper limits that typed values are clamped to: 9 digits become 5 and 250
    // cables become 100.
    EXPECT_EQ(LayoutRow(UpDwnDigits).Range.Max, 5);
    EXPECT_EQ(LayoutRow(UpDwnCableCount).Range.Max, 100);
}

TEST(TFormLayoutTest, ControlsLieInsideTheirParents)
{
    for (const TLayoutRow& Row : FormLayout)
    {
        // Menus and their items have no place in the window, so their bounds mean nothing.
        if (Row.Kind == TControlKind::PopupMenu || Row.Kind == TControlKind::MenuItem)
            continue;
        SCOPED_TRACE(std::string(Row.ObjectName));
        // Frm has no row to ask for a size; the window's client area stands in for it. The
        // parent's own Left and Top are not added, because a child's bounds do not include them.
        const int ParentWidth =
            Row.Parent == Frm ? FormWindow.ClientWidth : LayoutRow(Row.Parent).Bounds.Width;
        const int ParentHeight =
            Row.Parent == Frm ? FormWindow.ClientHeight : LayoutRow(Row.Parent).Bounds.Height;
        EXPECT_GE(Row.Bounds.Left, 0);
        EXPECT_LE(Row.Bounds.Left + Row.Bounds.Width, ParentWidth);
        EXPECT_LE(Row.Bounds.Top + Row.Bounds.Height, ParentHeight);
    }
}

// An "&" is dropped and the character after it becomes an accelerator in the case it is written
// in. "&&" gives one visible "&" and no accelerator, and an "&" at the very end has nothing to
// mark and stays.
TEST(TFormLayoutTest, CaptionsLoseTheirAcceleratorMarks)
{
    const std::tuple<std::string_view, std::string, std::vector<std::string>> Cases[] = {
        {"&Рабочий &ток, А", "Рабочий ток, А", {"Р", "т"}},
        {"Мо&щность, кВт", "Мощность, кВт", {"щ"}},
        {"&cos", "cos", {"c"}},
        {"A && B", "A & B", {}},
        {"end&", "end&", {}},
        {"", "", {}},
    };
    for (const auto& [Caption, Text, Letters] : Cases)
    {
        SCOPED_TRACE(std::string(Caption));
        EXPECT_EQ(CaptionText(Caption), Text);
        EXPECT_EQ(Accelerators(Caption), Letters);
    }
}

TEST(TFormLayoutTest, LinkHintsEndWithTheirAddresses)
{
    EXPECT_EQ(InitialHint(LayoutRow(LblWeb)), "Перейти по адресу " + std::string(WebAddress));
    EXPECT_EQ(InitialHint(LayoutRow(LblEMail)),
              "Написать письмо на e-mail " + std::string(EMailAddress));
    // A row may hold a hint and still have its display switched off; the two are separate
    // settings.
    EXPECT_FALSE(LayoutRow(LblWeb).ShowHint);
    EXPECT_FALSE(LayoutRow(CmbBxSection).ShowHint);
    EXPECT_EQ(LayoutRow(CmbBxSection).Hint, "Сечение жилы");
}

// Arrays indexed by name are as long as the table needs: every control has its row, and
// Escape presses the one cancel button.
TEST(TFormLayoutTest, EveryControlHasARowAndEscapeItsButton)
{
    // Starts after Frm, the form, which is not a row of its own table.
    for (std::size_t Index = static_cast<std::size_t>(Frm) + 1; Index < ControlCount; ++Index)
    {
        SCOPED_TRACE(Index);
        EXPECT_NE(FindLayoutRow(static_cast<TControl>(Index)), nullptr);
    }
    EXPECT_EQ(ControlCount, static_cast<std::size_t>(CmbBxEnvTemp) + 1);
    EXPECT_EQ(CancelButton(), BtnClose);
    EXPECT_EQ(FormWindow.HelpButton, BtnHelp);
}

TEST(TFormLayoutTest, RadioItemsShareTheGroupsClientAreaInOneColumn)
{
    struct TCase
    {
        std::string_view Name;
        TBounds Group;
        int Count;
        // For a group 67 high the first item starts at 16 + 6 = 22 and the column ends at 67 - 2 -
        // 6 = 59. The 37 between are shared as 18 and 19, the last item taking the remainder. The
        // left edge is 2 + 6 = 8, and the width 81 - 8 - 2 = 71.
        std::vector<TBounds> Items; // worked by hand: frame 2, caption 16, margin 6
    };
    const std::vector<TCase> Cases = {
        {"two items, an odd height", {0, 0, 81, 67}, 2, {{8, 22, 71, 18}, {8, 40, 71, 19}}},
        {"three items", {0, 0, 73, 79}, 3, {{8, 22, 63, 16}, {8, 38, 63, 16}, {8, 54, 63, 17}}},
        {"the group's own place does not matter",
         {120, 77, 81, 67},
         2,
         {{8, 22, 71, 18}, {8, 40, 71, 19}}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Name));
        for (int Index = 0; Index < Case.Count; ++Index)
        {
            // The result is relative to the group, so moving the group to 120, 77 must leave its
            // items unchanged.
            const TBounds Item = RadioItemBounds(Case.Group, Index, Case.Count);
            const TBounds& Expected = Case.Items[static_cast<std::size_t>(Index)];
            EXPECT_EQ(std::tie(Item.Left, Item.Top, Item.Width, Item.Height),
                      std::tie(Expected.Left, Expected.Top, Expected.Width, Expected.Height))
                << "item " << Index;
        }
    }
}

TEST(TFormLayoutTest, EveryRadioGroupsItemsFillItsColumnInsideTheFrame)
{
    for (const TLayoutRow& Row : FormLayout)
    {
        if (Row.Kind != TControlKind::RadioGroup)
            continue;
        SCOPED_TRACE(std::string(Row.ObjectName));
        const int Count = static_cast<int>(Row.Items.size());
        // Carries the lower edge of the previous item, which the next one has to start at exactly.
        int Bottom = GroupFrame.Top;
        for (int Index = 0; Index < Count; ++Index)
        {
            const TBounds Item = RadioItemBounds(Row.Bounds, Index, Count);
            EXPECT_GT(Item.Top, GroupFrame.Top);
            EXPECT_EQ(Item.Left + Item.Width, Row.Bounds.Width - GroupFrame.Right);
            if (Index > 0)
            {
                EXPECT_EQ(Item.Top, Bottom); // no gap, no overlap
            }
            Bottom = Item.Top + Item.Height;
            EXPECT_GE(Item.Height, 13); // a radio button's box at the layout's font
        }
        // The comparison is strict: some margin must remain between the last item and the frame.
        EXPECT_LT(Bottom, Row.Bounds.Height - GroupFrame.Bottom);
    }
}

// The layout table: what every front end builds its window from.

#include "FormLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using enum TControl;
}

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
    std::set<TControl> Created = {Frm};
    for (const TControlSpec& Spec : FormLayout)
    {
        SCOPED_TRACE(std::string(Spec.ObjectName));
        EXPECT_TRUE(Created.contains(Spec.Parent));
        EXPECT_TRUE(Created.insert(Spec.Name).second);
        EXPECT_EQ(ControlName(Spec.Name), Spec.ObjectName);
    }
    EXPECT_EQ(Created.size(), static_cast<std::size_t>(CmbBxEnvTemp)); // all but None
}

TEST(TFormLayoutTest, AssociatedControlsExistAndSpinnersBindEdits)
{
    for (const TControlSpec& Spec : FormLayout)
    {
        if (Spec.Associate == None)
            continue;
        SCOPED_TRACE(std::string(Spec.ObjectName));
        const TControlSpec* Target = FindControlSpec(Spec.Associate);
        ASSERT_NE(Target, nullptr);
        if (Spec.Kind == TControlKind::UpDown)
        {
            EXPECT_EQ(Target->Kind, TControlKind::Edit);
            EXPECT_EQ(Target->Parent, Spec.Parent);
        }
    }
    EXPECT_EQ(ControlSpec(UpDwnDigits).Range.Max, 5);
    EXPECT_EQ(ControlSpec(UpDwnCableCount).Range.Max, 100);
}

TEST(TFormLayoutTest, ControlsLieInsideTheirParents)
{
    for (const TControlSpec& Spec : FormLayout)
    {
        if (Spec.Kind == TControlKind::PopupMenu || Spec.Kind == TControlKind::MenuItem)
            continue;
        SCOPED_TRACE(std::string(Spec.ObjectName));
        const int ParentWidth =
            Spec.Parent == Frm ? FormWindow.ClientWidth : ControlSpec(Spec.Parent).Bounds.Width;
        const int ParentHeight =
            Spec.Parent == Frm ? FormWindow.ClientHeight : ControlSpec(Spec.Parent).Bounds.Height;
        EXPECT_GE(Spec.Bounds.Left, 0);
        EXPECT_LE(Spec.Bounds.Left + Spec.Bounds.Width, ParentWidth);
        EXPECT_LE(Spec.Bounds.Top + Spec.Bounds.Height, ParentHeight);
    }
}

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
    EXPECT_EQ(InitialHint(ControlSpec(LblWeb)), "Перейти по адресу " + std::string(WebAddress));
    EXPECT_EQ(InitialHint(ControlSpec(LblEMail)),
              "Написать письмо на e-mail " + std::string(EMailAddress));
    EXPECT_FALSE(ControlSpec(LblWeb).ShowHint);
    EXPECT_FALSE(ControlSpec(CmbBxSection).ShowHint);
    EXPECT_EQ(ControlSpec(CmbBxSection).Hint, "Сечение жилы");
}

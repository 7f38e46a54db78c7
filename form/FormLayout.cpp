/*
 * Answers questions about the constant layout table: finding rows, walking the tab order, placing
 * radio items and reading the "&" marks of captions. Lookups scan the table from its start and
 * hand out pointers or references into it, which stay valid for the whole run. The tab sequence is
 * built by recursion from the window through its group boxes.
 */
#include "FormLayout.h"

#include "Utf8.h"

#include <algorithm>

namespace
{
bool IsContainer(TControl Control)
{
    return Control == TControl::Frm || LayoutRow(Control).Kind == TControlKind::GroupBox;
}

// UpDwnCableCount has a tab order of 7 in the table, so the order alone does not make a stop; the
// kind must be checked too.
bool IsTabStop(const TLayoutRow& Row)
{
    return Row.TabOrder != NoTabStop && Row.Kind != TControlKind::UpDown;
}

// The controls of one container that the tab order names, in that order.
std::vector<const TLayoutRow*> TabOrdered(TControl Parent)
{
    std::vector<const TLayoutRow*> Ordered;
    for (const TLayoutRow& Row : FormLayout)
        if (Row.Parent == Parent && Row.TabOrder != NoTabStop)
            Ordered.push_back(&Row);
    // Stable, so that rows with equal tab orders stay in table order.
    std::stable_sort(Ordered.begin(), Ordered.end(),
                     [](const TLayoutRow* Left, const TLayoutRow* Right)
                     { return Left->TabOrder < Right->TabOrder; });
    return Ordered;
}

void AppendTabStops(TControl Parent, std::vector<TControl>& Sequence)
{
    for (const TLayoutRow* Row : TabOrdered(Parent))
    {
        // A group box adds its contents in its own place: all stops of GrpBxLoad come before those
        // of GrpBxCable. A group box without a tab order would leave its contents out.
        if (IsContainer(Row->Name))
            AppendTabStops(Row->Name, Sequence);
        else if (IsTabStop(*Row))
            Sequence.push_back(Row->Name);
    }
}
} // namespace

const TLayoutRow* FindLayoutRow(TControl Control)
{
    const auto Found =
        std::find_if(FormLayout.begin(), FormLayout.end(),
                     [Control](const TLayoutRow& Row) { return Row.Name == Control; });
    return Found == FormLayout.end() ? nullptr : &*Found;
}

const TLayoutRow& LayoutRow(TControl Control)
{
    // Static, because callers receive a reference to it. Its kind is Label and its caption is
    // empty.
    static constexpr TLayoutRow Nothing{};
    const TLayoutRow* Row = FindLayoutRow(Control);
    return Row == nullptr ? Nothing : *Row;
}

TBounds RadioItemBounds(const TBounds& Group, int Index, int Count)
{
    constexpr int Margin = 6;
    const int ClientWidth = Group.Width - GroupFrame.Left - GroupFrame.Right;
    const int ClientHeight = Group.Height - GroupFrame.Top - GroupFrame.Bottom;
    const int ColumnTop = GroupFrame.Top + Margin;
    const int ColumnHeight = ClientHeight - 2 * Margin;
    // Multiplying before dividing spreads the rounding, and each item ends where the next begins.
    // With a height of 79 and three items the column is 49 high from 22: the tops are 22, 38 and
    // 54, the heights 16, 16 and 17. Count must not be zero.
    const int Top = ColumnTop + ColumnHeight * Index / Count;
    const int Bottom = ColumnTop + ColumnHeight * (Index + 1) / Count;
    return {.Left = GroupFrame.Left + Margin,
            .Top = Top,
            .Width = ClientWidth - Margin,
            .Height = Bottom - Top};
}

std::string InitialHint(const TLayoutRow& Row)
{
    std::string Hint(Row.Hint);
    if (Row.Kind == TControlKind::LinkLabel)
        Hint += Row.Caption;
    return Hint;
}

std::string CaptionText(std::string_view Caption)
{
    std::string Text;
    Text.reserve(Caption.size());
    // An "&" at the very end has no letter to mark and is kept as text.
    for (std::size_t Index = 0; Index < Caption.size(); ++Index)
    {
        // "&&" shows one "&"; a single "&" only marks the next letter.
        if (Caption[Index] == '&' && Index + 1 < Caption.size())
            ++Index;
        Text += Caption[Index];
    }
    return Text;
}

std::vector<std::string> Accelerators(std::string_view Caption)
{
    std::vector<std::string> Letters;
    for (std::size_t Index = 0; Index + 1 < Caption.size(); ++Index)
    {
        if (Caption[Index] != '&')
            continue;
        ++Index;
        // Index is now on the second "&", so the loop steps past the pair and that "&" cannot mark
        // the letter after it.
        if (Caption[Index] == '&')
            continue;
        // One UTF-8 character; a byte that starts none stands for itself.
        const std::size_t Length = std::max<std::size_t>(Utf8SequenceAt(Caption, Index).Length, 1);
        Letters.emplace_back(Caption.substr(Index, Length));
        // Stops on the character's last byte, as the loop adds one more. "&Рабочий &ток, А" gives
        // "Р" and "т".
        Index += Length - 1;
    }
    return Letters;
}

std::vector<TControl> FormTabSequence()
{
    std::vector<TControl> Sequence;
    AppendTabStops(TControl::Frm, Sequence);
    return Sequence;
}

std::vector<TControl> ChildrenOf(TControl Parent)
{
    std::vector<TControl> Children;
    for (const TLayoutRow& Row : FormLayout)
        if (Row.Parent == Parent)
            Children.push_back(Row.Name);
    return Children;
}

#include "FormLayout.h"

#include <algorithm>

namespace
{
bool IsContainer(TControl Control)
{
    return Control == TControl::Frm || ControlSpec(Control).Kind == TControlKind::GroupBox;
}

bool IsTabStop(const TControlSpec& Spec)
{
    return Spec.TabOrder != NoTabStop && Spec.Kind != TControlKind::UpDown;
}

// The controls of one container that the tab order names, in that order.
std::vector<const TControlSpec*> TabOrdered(TControl Parent)
{
    std::vector<const TControlSpec*> Ordered;
    for (const TControlSpec& Spec : FormLayout)
        if (Spec.Parent == Parent && Spec.TabOrder != NoTabStop)
            Ordered.push_back(&Spec);
    std::stable_sort(Ordered.begin(), Ordered.end(),
                     [](const TControlSpec* Left, const TControlSpec* Right)
                     { return Left->TabOrder < Right->TabOrder; });
    return Ordered;
}

void AppendTabStops(TControl Parent, std::vector<TControl>& Sequence)
{
    for (const TControlSpec* Spec : TabOrdered(Parent))
    {
        if (IsContainer(Spec->Name))
            AppendTabStops(Spec->Name, Sequence);
        else if (IsTabStop(*Spec))
            Sequence.push_back(Spec->Name);
    }
}
} // namespace

const TControlSpec* FindControlSpec(TControl Control)
{
    const auto Found =
        std::find_if(FormLayout.begin(), FormLayout.end(),
                     [Control](const TControlSpec& Spec) { return Spec.Name == Control; });
    return Found == FormLayout.end() ? nullptr : &*Found;
}

const TControlSpec& ControlSpec(TControl Control)
{
    static constexpr TControlSpec Nothing{};
    const TControlSpec* Spec = FindControlSpec(Control);
    return Spec == nullptr ? Nothing : *Spec;
}

std::string InitialHint(const TControlSpec& Spec)
{
    std::string Hint(Spec.Hint);
    if (Spec.Kind == TControlKind::LinkLabel)
        Hint += Spec.Caption;
    return Hint;
}

std::string CaptionText(std::string_view Caption)
{
    std::string Text;
    Text.reserve(Caption.size());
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
        if (Caption[Index] == '&')
            continue;
        // One UTF-8 character: its lead byte and the continuation bytes after it.
        std::size_t End = Index + 1;
        while (End < Caption.size() && (static_cast<unsigned char>(Caption[End]) & 0xC0) == 0x80)
            ++End;
        Letters.emplace_back(Caption.substr(Index, End - Index));
        Index = End - 1;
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
    for (const TControlSpec& Spec : FormLayout)
        if (Spec.Parent == Parent)
            Children.push_back(Spec.Name);
    return Children;
}

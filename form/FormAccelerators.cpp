#include "FormAccelerators.h"

#include "FormLayout.h"
#include "TextCase.h"

#include <algorithm>
#include <vector>

namespace
{
struct TCandidate
{
    TFocusTarget Target;
    // What the control's kind allows; Choose still withholds the press when the letter is shared.
    bool Pressable = false;
};

bool HasLetter(std::string_view Caption, std::string_view Letter)
{
    const auto Letters = Accelerators(Caption);
    return std::any_of(Letters.begin(), Letters.end(),
                       [Letter](const std::string& Own)
                       { return SameTextIgnoringCase(Own, Letter); });
}

// A group box's accelerator goes to the first control of its tab order.
TControl FirstStopIn(TControl Group)
{
    // The window's whole tab sequence is searched, so "Н&агрузка" leads to EdtPower, the stop with
    // tab order 0 in GrpBxLoad.
    for (const TControl Stop : FormTabSequence())
        if (LayoutRow(Stop).Parent == Group)
            return Stop;
    // A group without stops still yields a candidate: it counts towards sharing, and Choose drops
    // it before asking Enabled.
    return TControl::None;
}

// Every control that a letter selects, in creation order; a radio group's items come
// right after the group, which creates them.
std::vector<TCandidate> CandidatesOf(std::string_view Letter)
{
    std::vector<TCandidate> Found;
    if (Letter.empty())
        return Found;
    for (const TLayoutRow& Row : FormLayout)
    {
        const bool Own = HasLetter(Row.Caption, Letter);
        switch (Row.Kind)
        {
        case TControlKind::Label:
            // The target is the associated control, not the label, so Enabled and the focus test
            // apply to that control.
            if (Own && Row.Associate != TControl::None)
                Found.push_back({{Row.Associate, -1}, false});
            break;
        case TControlKind::GroupBox:
            if (Own)
                Found.push_back({{FirstStopIn(Row.Name), -1}, false});
            break;
        case TControlKind::RadioGroup:
            if (Own)
                Found.push_back({{Row.Name, -1}, false});
            // Items are separate targets: "1 фаз&а" gives item 0 of RdGrpPhaseCount, while the
            // group's own caption gives item -1.
            for (std::size_t Item = 0; Item < Row.Items.size(); ++Item)
                if (HasLetter(Row.Items[Item], Letter))
                    Found.push_back({{Row.Name, static_cast<int>(Item)}, true});
            break;
        case TControlKind::CheckBox:
        case TControlKind::PushButton:
            if (Own)
                Found.push_back({{Row.Name, -1}, true});
            break;
        default:
            break;
        }
    }
    return Found;
}

// The focus is on a candidate's control: on its item, or anywhere in its radio group.
bool Holds(const TFocusTarget& Target, const TFocusTarget& Focus)
{
    return Target.Control == Focus.Control && (Target.Item < 0 || Target.Item == Focus.Item);
}

std::optional<TAccelerator> Choose(std::vector<TCandidate> Candidates, const TFocusTarget& Focus,
                                   const TEnabledQuery& Enabled)
{
    // Whether the letter is shared does not change as controls are enabled.
    const bool Shared = Candidates.size() > 1;
    // Candidates must keep their order here, since the step to the next one below relies on it.
    std::erase_if(Candidates,
                  [&Enabled](const TCandidate& Candidate) {
                      return Candidate.Target.Control == TControl::None ||
                             !Enabled(Candidate.Target.Control);
                  });
    if (Candidates.empty())
        return std::nullopt;
    const auto Held = std::find_if(Candidates.begin(), Candidates.end(),
                                   [&Focus](const TCandidate& Candidate)
                                   { return Holds(Candidate.Target, Focus); });
    // Without a held candidate the first one wins; after the last the choice wraps round. For "щ"
    // the list is EdtPower, BtnHelp: focus on EdtPower gives BtnHelp, and focus on BtnHelp gives
    // EdtPower. A sole candidate that has the focus is chosen again.
    const auto Next =
        Held == Candidates.end() || Held + 1 == Candidates.end() ? Candidates.begin() : Held + 1;
    return TAccelerator{Next->Target, Next->Pressable && !Shared};
}
} // namespace

std::optional<TAccelerator> AcceleratorOfLetter(std::string_view Letter, TFocusTarget Focus,
                                                const TEnabledQuery& Enabled)
{
    return Choose(CandidatesOf(Letter), Focus, Enabled);
}

std::optional<TAccelerator> AcceleratorOfKey(const TAcceleratorKey& Key, TFocusTarget Focus,
                                             const TEnabledQuery& Enabled)
{
    // The typed letter's controls first, then those of the key's letters in the two
    // layouts: with either layout active the same key reaches the same controls.
    std::vector<TCandidate> Candidates;
    for (const std::string_view Letter : LettersOfKey(Key))
        for (const TCandidate& Candidate : CandidatesOf(Letter))
            if (std::none_of(Candidates.begin(), Candidates.end(),
                             [&Candidate](const TCandidate& Other)
                             { return Other.Target == Candidate.Target; }))
                Candidates.push_back(Candidate);
    return Choose(std::move(Candidates), Focus, Enabled);
}

bool LetterWithoutAltIsAccelerator(TControl Focused)
{
    // None and Frm have no row; LayoutRow then gives a default one of kind Label, so the answer is
    // false.
    switch (LayoutRow(Focused).Kind)
    {
    case TControlKind::PushButton:
    case TControlKind::CheckBox:
    case TControlKind::RadioGroup:
        return true;
    default:
        return false;
    }
}

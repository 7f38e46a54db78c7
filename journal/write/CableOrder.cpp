/*
 * Gathers the outcomes of calculated lines into a cable order and puts its totals into words. Each
 * outcome yields a cross-section and a length, goes to one of three groups and is added to the
 * item with the same cable, cores and section. A group keeps its items in an ordered map for
 * listing and finds them through a hash index that points into that map, so the two must change
 * together. Lengths are summed without the allowance, which is applied only when a total is
 * written out.
 */
#include "CableOrder.h"

#include "JournalComma.h"
#include "NumberText.h"
#include "ResultFields.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

// The copied indexes still hold views and pointers into the maps of Other, so each is rebuilt over
// this object's own items.
TCableOrder::TCableOrder(const TCableOrder& Other)
    : FAllowance(Other.FAllowance), FReady(Other.FReady), FCoresNotGiven(Other.FCoresNotGiven),
      FUnbranded(Other.FUnbranded)
{
    for (TGroupItems* Group : {&FReady, &FCoresNotGiven, &FUnbranded})
    {
        Group->MakeIndex();
    }
}

TCableOrder& TCableOrder::operator=(const TCableOrder& Other)
{
    // Copies into a temporary and moves it in: the move keeps the map nodes where they are, so the
    // index made for the temporary stays valid.
    if (this != &Other)
    {
        *this = TCableOrder(Other);
    }
    return *this;
}

void TCableOrder::TGroupItems::MakeIndex()
{
    Index.clear();
    for (auto& [Key, Item] : Items)
    {
        Index.emplace(TOrderKeyView{Key.Cable, Key.Cores, Key.Section}, &Item);
    }
}

// A known key is found without making any strings; only a new one is copied into the map.
TOrderItem& TCableOrder::TGroupItems::Find(const TOrderKeyView& Key)
{
    if (const auto Found = Index.find(Key); Found != Index.end())
    {
        return *Found->second;
    }
    const auto Added =
        Items
            .emplace(TOrderKey{std::string(Key.Cable), std::string(Key.Cores), Key.Section},
                     TOrderItem{})
            .first;
    // The views are taken from the key stored in the map, whose nodes never move, and not from the
    // caller's texts, which may be gone by the next lookup.
    Index.emplace(TOrderKeyView{Added->first.Cable, Added->first.Cores, Key.Section},
                  &Added->second);
    return Added->second;
}

void TCableOrder::Add(const TLineOutcome& Outcome)
{
    if (!Outcome.Cable)
    {
        return;
    }
    const TLineCable& Cable = *Outcome.Cable;
    const TLineResult& Result = Outcome.Result;
    std::optional<TSection> Section;
    double Length = 0.0;
    bool Replacing = false;
    // A line that passed gives its final section and cable length. A failed one is ordered with
    // its replacement: 120 m with 2 parallel cables add 240 m to both Length and Replacing. In
    // other cases Section stays empty and the line adds nothing.
    if (!Outcome.Failed() && Result.FinalSection)
    {
        Section = Result.FinalSection;
        Length = Result.CableLength;
    }
    else if (Outcome.Failed() && Result.Replacement && Cable.Length)
    {
        Section = Result.Replacement;
        Length = *Cable.Length * Result.ReplacementCableCount;
        Replacing = true;
    }
    if (!Section)
    {
        return;
    }
    // The brand is tested first, so a line with neither brand nor cores counts as unbranded.
    TGroupItems& Group = !Cable.Branded        ? FUnbranded
                         : Cable.Cores.empty() ? FCoresNotGiven
                                               : FReady;
    TOrderItem& Item = Group.Find(TOrderKeyView{Cable.Name, Cable.Cores, *Section});
    Item.Length += Length;
    Item.Replacing += Replacing ? Length : 0.0;
    ++Item.Lines;
}

const TOrderItems& TCableOrder::Items(TOrderGroup Group) const
{
    switch (Group)
    {
    case TOrderGroup::CoresNotGiven:
        return FCoresNotGiven.Items;
    case TOrderGroup::Unbranded:
        return FUnbranded.Items;
    case TOrderGroup::Ready:
        break;
    }
    return FReady.Items;
}

std::vector<TOrderTotal> TCableOrder::Totals(TOrderGroup Group) const
{
    std::vector<TOrderTotal> Totals;
    for (const auto& [Key, Item] : Items(Group))
    {
        // The map is ordered by cable first, so the items of one cable are neighbours and
        // comparing with the last total is enough. Items of 100 m and 50 m of one cable make one
        // total of 150 m.
        if (Totals.empty() || Totals.back().Cable != Key.Cable)
        {
            Totals.push_back({Key.Cable, {}});
        }
        TOrderItem& Sum = Totals.back().Sum;
        Sum.Length += Item.Length;
        Sum.Replacing += Item.Replacing;
        Sum.Lines += Item.Lines;
    }
    return Totals;
}

std::string OrderSizeText(const std::string& Cores, TSection Section, char Mark)
{
    std::string Text = SectionText(Section);
    std::replace(Text.begin(), Text.end(), JournalComma().Text().front(), Mark);
    return Cores.empty() ? Text : Cores + "×" + Text;
}

std::string OrderNote(const TCableOrder& Order, char Mark)
{
    std::string Note = "Длина к заказу — сумма длин линий, умноженных на число параллельных "
                       "кабелей";
    if (Order.Allowance() > 0.0)
    {
        std::string Allowance = NumberToGeneralText(Order.Allowance(), JournalComma());
        std::replace(Allowance.begin(), Allowance.end(), JournalComma().Text().front(), Mark);
        Note += ", с запасом на разделку " + Allowance + " %";
    }
    return Note + ". Для строк, не прошедших проверку, заказано сечение, которое проходит (см. "
                  "«Заменить»); строки, для которых такого нет, не заказаны.";
}

namespace
{

// The allowance is applied once to the whole sum: 100 m with 5 % give 105. The items counted are
// distinct combinations of cable, cores and section, not journal lines.
std::string LengthAndItems(const TCableOrder& Order, std::initializer_list<TOrderGroup> Groups,
                           char Mark)
{
    double Length = 0.0;
    std::size_t Items = 0;
    for (const TOrderGroup Group : Groups)
    {
        for (const TOrderTotal& Total : Order.Totals(Group))
        {
            Length += Total.Sum.Length;
        }
        Items += Order.Items(Group).size();
    }
    std::string Text;
    AppendFixed(Order.Ordered(Length), 1, Mark, Text);
    return Text + " м (позиций: " + std::to_string(Items) + ")";
}

} // namespace

std::string OrderSummaryLine(const TCableOrder& Order, char Mark)
{
    std::string Line = "Кабель к заказу: " + LengthAndItems(Order, {TOrderGroup::Ready}, Mark);
    if (Order.Allowance() > 0.0)
    {
        std::string Allowance = NumberToGeneralText(Order.Allowance(), JournalComma());
        std::replace(Allowance.begin(), Allowance.end(), JournalComma().Text().front(), Mark);
        Line += ", с запасом " + Allowance + " %";
    }
    // This part is left out when both groups are empty.
    if (!Order.Items(TOrderGroup::CoresNotGiven).empty() ||
        !Order.Items(TOrderGroup::Unbranded).empty())
    {
        Line += "; не готово к заказу: " +
                LengthAndItems(Order, {TOrderGroup::CoresNotGiven, TOrderGroup::Unbranded}, Mark);
    }
    return Line + ".";
}

std::optional<double> AllowanceValue(std::string_view Text)
{
    std::string Number(Text);
    // from_chars knows only the point as decimal mark, whatever the locale, so «7,5» is read as
    // 7.5.
    std::replace(Number.begin(), Number.end(), ',', '.');
    double Value = 0.0;
    const auto [End, Error] = std::from_chars(Number.data(), Number.data() + Number.size(), Value);
    // The whole text must be used up, so «5%» and «1,2,3» are refused, and empty text fails as no
    // number. The negated comparison also turns away NaN, which from_chars can read and which a
    // plain test for less than zero would let through.
    if (Error != std::errc{} || End != Number.data() + Number.size() || !(Value >= 0.0) ||
        Value > 100.0)
    {
        return std::nullopt;
    }
    return Value;
}

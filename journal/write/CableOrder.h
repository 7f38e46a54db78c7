#pragma once

// The cable to order, made once from the lines' outcomes for every document that lists
// it (the report, the result workbook, the journal window): by cable, cores and
// cross-section, parallel cables counted each, the replacements of failing lines marked,
// lines without a brand and lines without a number of cores apart, as neither can be
// bought as it stands. A cutting allowance, when given, is added to every length.

#include "CalcTypes.h"
#include "LineOutcome.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TOrderKey
{
    std::string Cable; // brand, or insulation and conductor temperature
    std::string Cores; // empty when the journal does not say
    TSection Section = 0;

    auto operator<=>(const TOrderKey&) const = default;
};

// An item's key as a line names it, looked up without copying its texts; it orders as
// TOrderKey does.
struct TOrderKeyView
{
    std::string_view Cable;
    std::string_view Cores;
    TSection Section = 0;
};

inline std::weak_ordering operator<=>(const TOrderKey& Key, const TOrderKeyView& View)
{
    if (const auto Order = std::string_view(Key.Cable) <=> View.Cable; Order != 0)
    {
        return Order;
    }
    if (const auto Order = std::string_view(Key.Cores) <=> View.Cores; Order != 0)
    {
        return Order;
    }
    return Key.Section <=> View.Section;
}

// A key's view hashed and compared, for the items found line by line without walking
// the ordered map.
struct TOrderKeyHash
{
    std::size_t operator()(const TOrderKeyView& Key) const
    {
        const std::size_t Cable = std::hash<std::string_view>()(Key.Cable);
        const std::size_t Cores = std::hash<std::string_view>()(Key.Cores);
        return (Cable * 31 + Cores) * 31 + Key.Section;
    }
};

struct TOrderKeyEqual
{
    bool operator()(const TOrderKeyView& Left, const TOrderKeyView& Right) const
    {
        return Left.Section == Right.Section && Left.Cable == Right.Cable &&
               Left.Cores == Right.Cores;
    }
};

struct TOrderItem
{
    double Length = 0.0;    // m, parallel cables counted each, without the allowance
    double Replacing = 0.0; // of it, m in place of failing lines
    std::size_t Lines = 0;

    bool operator==(const TOrderItem&) const = default;
};

enum class TOrderGroup
{
    Ready,         // a brand with its cores: what the buyer orders
    CoresNotGiven, // a brand without «Число жил»: rated as 3–4 cores, nobody chose them
    Unbranded,     // insulation and temperature only: a brand is still to be chosen
};

using TOrderItems = std::map<TOrderKey, TOrderItem, std::less<>>;

// One cable's items of a group added up.
struct TOrderTotal
{
    std::string Cable;
    TOrderItem Sum;
};

class TCableOrder
{
public:
    // Allowance: per cent added to each length for cutting; 0 for none.
    explicit TCableOrder(double Allowance = 0.0) : FAllowance(Allowance) {}
    // A copy finds its items in its own maps; a move takes the maps' nodes as they are.
    TCableOrder(const TCableOrder& Other);
    TCableOrder& operator=(const TCableOrder& Other);
    TCableOrder(TCableOrder&&) = default;
    TCableOrder& operator=(TCableOrder&&) = default;
    ~TCableOrder() = default;

    void Add(const TLineOutcome& Outcome);

    const TOrderItems& Items(TOrderGroup Group) const;
    // The cables of a group with their items summed, in the order of the items.
    std::vector<TOrderTotal> Totals(TOrderGroup Group) const;
    double Allowance() const { return FAllowance; }
    void SetAllowance(double Allowance) { FAllowance = Allowance; }
    // A length as ordered: with the allowance.
    double Ordered(double Length) const { return Length * (1.0 + FAllowance / 100.0); }

private:
    // The items of a group and, by a view of their keys (which stay where the map holds
    // them), the same items again.
    struct TGroupItems
    {
        TOrderItems Items;
        std::unordered_map<TOrderKeyView, TOrderItem*, TOrderKeyHash, TOrderKeyEqual> Index;

        TOrderItem& Find(const TOrderKeyView& Key);
        void MakeIndex();
    };

    double FAllowance;
    TGroupItems FReady;
    TGroupItems FCoresNotGiven;
    TGroupItems FUnbranded;
};

// «3×10», or «10» when the cores are not given; Mark is the decimal mark.
std::string OrderSizeText(const std::string& Cores, TSection Section, char Mark);

// The note under the order: how the lengths are made, with the allowance when there is one.
std::string OrderNote(const TCableOrder& Order, char Mark);

// The order in one line, as the journal window shows it under the summary: «Кабель к
// заказу: 1234,5 м (позиций: 24); не готово к заказу: 37,8 м (позиций: 2)».
std::string OrderSummaryLine(const TCableOrder& Order, char Mark);

// A cutting allowance as a user types it: per cent from 0 to 100, with a decimal comma or
// point; none for anything else.
std::optional<double> AllowanceValue(std::string_view Text);

// The words of an item whose cores the journal does not give.
inline constexpr std::string_view CoresNotGivenText = "число жил не указано";

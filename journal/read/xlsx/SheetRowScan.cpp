// The rows in the markup that spreadsheets write, read straight from the bytes held: a
// sheet's cells are nearly all <c r="B2" s="3" t="s"><v>12</v></c>, and reading them token
// by token, with a name, an attribute list and a text for each, costs several times what
// inflating them does. A row is read here only when the whole of it is in that markup
// (values, formulas, inline strings of plain texts, blanks between them); it is then read
// as the tokens read it, with the same cells and texts. Anything else in it — a prefix, a
// rich text run, a CDATA section, an element the journal skips, a value the tokens would
// refuse — and the row is left unread for the tokens, which read it or say why not.

#include "SheetReader.h"

#include "AsciiDigit.h"
#include "WholeNumber.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

// A cell in its plainest markup: attributes written  name="value"  without a prefix or a
// reference, then <v>text</v> (a text without a reference) or nothing.
struct TPlainCell
{
    std::string_view Reference;
    std::string_view Type = "n";
    std::string_view Style;
    std::string_view Value;
    bool HasReference = false;
    bool HasType = false;
    bool HasStyle = false;
};

namespace
{

// The attributes from Pos, after "<c", up to the tag's end; where they end, or nullptr
// when they are not plain.
const char* ScanPlainAttributes(const char* Pos, const char* End, TPlainCell& Cell)
{
    while (Pos != End && *Pos == ' ')
    {
        const char* const Name = ++Pos;
        while (Pos != End && TXmlScan::IsNameByte(*Pos))
        {
            ++Pos;
        }
        if (End - Pos < 2 || Pos[0] != '=' || Pos[1] != '"')
        {
            return nullptr;
        }
        const auto NameSize = static_cast<std::size_t>(Pos - Name);
        Pos += 2;
        const char* const Value = Pos;
        Pos = TXmlScan::FindEither(Pos, End, '"', '&');
        if (Pos == End || *Pos != '"')
        {
            return nullptr;
        }
        const std::string_view Text(Value, static_cast<std::size_t>(Pos - Value));
        ++Pos;
        if (NameSize != 1)
        {
            // "x:r" would be the cell's reference to the tokens.
            if (std::memchr(Name, ':', NameSize) != nullptr)
            {
                return nullptr;
            }
            continue;
        }
        const auto Keep = [&Text](bool& Has, std::string_view& Into)
        {
            if (!Has)
            {
                Has = true;
                Into = Text;
            }
        };
        switch (*Name)
        {
        case 'r':
            Keep(Cell.HasReference, Cell.Reference);
            break;
        case 't':
            Keep(Cell.HasType, Cell.Type);
            break;
        case 's':
            Keep(Cell.HasStyle, Cell.Style);
            break;
        default:
            break;
        }
    }
    return Pos;
}

// The cell from Pos, after "<c", in its plainest markup, up to its end: where it ends, or
// nullptr when it is not plain (or not all held).
const char* ScanPlainCell(const char* Pos, const char* End, TPlainCell& Cell)
{
    Pos = ScanPlainAttributes(Pos, End, Cell);
    if (Pos == nullptr || Pos == End)
    {
        return nullptr;
    }
    if (*Pos == '/')
    {
        return End - Pos >= 2 && Pos[1] == '>' ? Pos + 2 : nullptr;
    }
    if (*Pos != '>')
    {
        return nullptr;
    }
    ++Pos;
    constexpr std::string_view CellEnd = "</c>";
    constexpr std::string_view ValueStart = "<v>";
    constexpr std::string_view ValueEnd = "</v></c>";
    const auto At = [&Pos, End](std::string_view Literal)
    {
        return static_cast<std::size_t>(End - Pos) >= Literal.size() &&
               std::memcmp(Pos, Literal.data(), Literal.size()) == 0;
    };
    if (At(CellEnd))
    {
        return Pos + CellEnd.size();
    }
    if (!At(ValueStart))
    {
        return nullptr;
    }
    Pos += ValueStart.size();
    const char* const Text = Pos;
    Pos = TXmlScan::FindEither(Pos, End, '<', '&');
    if (!At(ValueEnd))
    {
        return nullptr;
    }
    Cell.Value = std::string_view(Text, static_cast<std::size_t>(Pos - Text));
    return Pos + ValueEnd.size();
}

// The digits from Pos as a number, at most nine of them (too few to overflow it): where
// they end, or nullptr when there are none or more.
template <typename TNumber>
const char* TakeDigits(const char* Pos, const char* End, TNumber& Number)
{
    constexpr std::ptrdiff_t MaxDigits = 9;
    const char* const Start = Pos;
    TNumber Value = 0;
    for (; Pos != End && IsAsciiDigit(*Pos); ++Pos)
    {
        Value = static_cast<TNumber>(Value * 10 + static_cast<TNumber>(*Pos - '0'));
    }
    if (Pos == Start || Pos - Start > MaxDigits)
    {
        return nullptr;
    }
    Number = Value;
    return Pos;
}

// The column of the reference's letters from Pos, as ColumnOfReference reads them: where
// they end, or nullptr when they are none.
const char* TakeColumnLetters(const char* Pos, const char* End, std::size_t& Column)
{
    constexpr std::ptrdiff_t MaxLetters = 3;
    const char* const Start = Pos;
    std::size_t Value = 0;
    for (; Pos != End && *Pos >= 'A' && *Pos <= 'Z'; ++Pos)
    {
        Value = Value * 26 + static_cast<std::size_t>(*Pos - 'A' + 1);
    }
    if (Pos == Start || Pos - Start > MaxLetters || Value > TSheetReader::MaxColumns)
    {
        return nullptr;
    }
    Column = Value - 1;
    return Pos;
}

// The bytes at Pos are Literal.
bool At(const char* Pos, const char* End, std::string_view Literal)
{
    return static_cast<std::size_t>(End - Pos) >= Literal.size() &&
           std::memcmp(Pos, Literal.data(), Literal.size()) == 0;
}

} // namespace

// The row's number as its <row r="…"> spells it, with the quote that ends it, for a
// cell's reference to be compared with in one load: nearly every reference repeats it.
struct TRowDigits
{
    std::uint64_t Bytes = 0;
    std::uint64_t Mask = 0; // none when the number is not given or too long
    std::size_t Size = 0;

    explicit TRowDigits(std::string_view Digits)
    {
        if (Digits.empty() || Digits.size() >= sizeof Bytes)
        {
            return;
        }
        std::array<char, sizeof Bytes> Text{};
        std::array<unsigned char, sizeof Mask> Kept{};
        std::copy(Digits.begin(), Digits.end(), Text.begin());
        Size = Digits.size() + 1;
        Text[Digits.size()] = '"';
        std::fill_n(Kept.begin(), Size, 0xFF);
        std::memcpy(&Bytes, Text.data(), sizeof Bytes);
        std::memcpy(&Mask, Kept.data(), sizeof Mask);
    }

    // Where the reference's digits and quote at Pos end, or nullptr when they are not
    // the row's: then the caller reads them itself.
    const char* After(const char* Pos, const char* End) const
    {
        std::uint64_t Word = 0;
        if (Mask == 0 || End - Pos < static_cast<std::ptrdiff_t>(sizeof Word))
        {
            return nullptr;
        }
        std::memcpy(&Word, Pos, sizeof Word);
        return (Word & Mask) == Bytes ? Pos + Size : nullptr;
    }
};

namespace
{

// The reference's digits from Pos, and its closing quote: where they end, or nullptr.
// The row's number in them is not read, as the tokens do not read it.
const char* SkipReferenceDigits(const char* Pos, const char* End, const TRowDigits& Row)
{
    if (const char* const After = Row.After(Pos, End))
    {
        return After;
    }
    while (Pos != End && IsAsciiDigit(*Pos))
    {
        ++Pos;
    }
    return Pos != End && *Pos == '"' ? Pos + 1 : nullptr;
}

// The attributes after the reference, each once, as  s="digits"  or  t="s"  or  t="n",
// and the tag's end: where the value's text starts, after "><v>", or where the empty
// cell ends, after "/>"; nullptr for anything else.
const char* TakeCommonAttributes(const char* Pos, const char* End, std::uint32_t& Style,
                                 bool& Shared, bool& Empty)
{
    constexpr std::string_view ValueStart = "><v>";
    // The commonest spellings by far, compared whole.
    constexpr std::string_view SharedValue = " t=\"s\"><v>";
    constexpr std::string_view NumberValue = " t=\"n\"><v>";
    if (At(Pos, End, SharedValue))
    {
        Shared = true;
        return Pos + SharedValue.size();
    }
    if (At(Pos, End, NumberValue))
    {
        return Pos + NumberValue.size();
    }
    bool HasStyle = false;
    bool HasType = false;
    while (End - Pos >= 5 && Pos[0] == ' ' && Pos[2] == '=' && Pos[3] == '"')
    {
        const char Name = Pos[1];
        Pos += 4;
        if (Name == 's' && !HasStyle)
        {
            HasStyle = true;
            Pos = TakeDigits(Pos, End, Style);
        }
        else if (Name == 't' && !HasType && (*Pos == 's' || *Pos == 'n'))
        {
            HasType = true;
            Shared = *Pos++ == 's';
        }
        else
        {
            return nullptr;
        }
        if (Pos == nullptr || Pos == End || *Pos != '"')
        {
            return nullptr;
        }
        ++Pos;
    }
    if (At(Pos, End, "/>"))
    {
        Empty = true;
        return Pos + 2;
    }
    return At(Pos, End, ValueStart) ? Pos + ValueStart.size() : nullptr;
}

} // namespace

// Nearly every cell of a sheet is  <c r="B2" s="3" t="s"><v>12</v></c>,  a number or a
// shared string, or  <c r="B2" s="3"/>: read here in one pass over its bytes, which the
// general scan of attributes and texts takes several times as long to. Anything else, or a
// cell the general scan would refuse, gives nullptr with nothing read or added.
const char* TSheetReader::ScanCommonCell(const char* Pos, const char* End, const TRowDigits& Row,
                                         std::size_t& NextColumn, std::vector<TSheetCell>& Cells)
{
    constexpr std::string_view Start = "<c r=\"";
    if (!At(Pos, End, Start))
    {
        return nullptr;
    }
    TSheetCell Cell;
    Pos = TakeColumnLetters(Pos + Start.size(), End, Cell.Column);
    if (Pos != nullptr)
    {
        Pos = SkipReferenceDigits(Pos, End, Row);
    }
    bool Shared = false;
    bool Empty = false;
    if (Pos != nullptr)
    {
        Pos = TakeCommonAttributes(Pos, End, Cell.Style, Shared, Empty);
    }
    if (Pos == nullptr)
    {
        return nullptr;
    }
    if (Empty)
    {
        NextColumn = Cell.Column + 1;
        return Pos;
    }
    constexpr std::string_view ValueEnd = "</v></c>";
    const char* const Value = Pos;
    if (Shared)
    {
        Pos = TakeDigits(Pos, End, Cell.SharedIndex);
        if (Pos == nullptr || !At(Pos, End, ValueEnd) || !FStrings.Get(Cell.SharedIndex, Cell.Text))
        {
            return nullptr;
        }
    }
    else
    {
        while (Pos != End && *Pos != '<' && *Pos != '&')
        {
            ++Pos;
        }
        if (Pos == Value || !At(Pos, End, ValueEnd))
        {
            return nullptr;
        }
        Cell.Kind = TCellKind::Number;
        Cell.Text = std::string_view(Value, static_cast<std::size_t>(Pos - Value));
    }
    if (!Cell.Text.empty())
    {
        Cells.push_back(Cell);
    }
    NextColumn = Cell.Column + 1;
    return Pos + ValueEnd.size();
}

TSheetReader::TScanned TSheetReader::ScanRow(std::size_t& Row, std::vector<TSheetCell>& Cells)
{
    for (;;)
    {
        const std::string_view Held = FXml.Held();
        // Within the reader's limit of a token, so that a text the scan takes is one the
        // tokens would take.
        const std::size_t Window = std::min(MaxScannedRow, FXml.MaxToken());
        TXmlScan Scan(Held.substr(0, Window));
        const TScanned Scanned = ScanHeldRow(Scan, Row, Cells);
        if (Scanned != TScanned::Unusual)
        {
            FXml.Skip(Scan.Read());
            FLastRow = Row;
            ++FScannedRows;
            return Scanned;
        }
        Cells.clear();
        FRowText.clear();
        FOwnText.clear();
        if (!Scan.Short() || Held.size() >= Window || !FXml.ReadMore())
        {
            return TScanned::Unusual;
        }
    }
}

TSheetReader::TScanned TSheetReader::ScanHeldRow(TXmlScan& Scan, std::size_t& Row,
                                                 std::vector<TSheetCell>& Cells)
{
    static constexpr std::string_view Names[] = {"r"};
    std::string_view Values[std::size(Names)];
    bool Found[std::size(Names)];
    bool Empty = false;
    Scan.SkipBlanks();
    if (!Scan.TakeStart("row") || !Scan.TakeAttributes(Names, Values, Found, 1, Empty))
    {
        return TScanned::Unusual;
    }
    Row = FLastRow + 1;
    if ((Found[0] && !ReadWholeNumber(Values[0], Row)) || Row <= FLastRow || Row > MaxRows)
    {
        return TScanned::Unusual;
    }
    const TRowDigits RowDigits(Found[0] ? Values[0] : std::string_view());
    std::size_t NextColumn = 0;
    while (!Empty)
    {
        // The plain cell first, without a step of the scan's; then any other.
        const char* const Pos = Scan.Pos();
        if (Scan.End() - Pos >= 3 && Pos[0] == '<' && Pos[1] == 'c' && Pos[2] == ' ')
        {
            if (const char* const After =
                    ScanCommonCell(Pos, Scan.End(), RowDigits, NextColumn, Cells))
            {
                Scan.MoveTo(After);
                continue;
            }
            TPlainCell Plain;
            if (const char* const After = ScanPlainCell(Pos + 2, Scan.End(), Plain))
            {
                if (!AddPlainCell(Plain, NextColumn, Cells))
                {
                    return TScanned::Unusual;
                }
                Scan.MoveTo(After);
                continue;
            }
        }
        Scan.SkipBlanks();
        if (Scan.Take("</row>"))
        {
            break;
        }
        if (!Scan.TakeStart("c") || !ScanCell(Scan, NextColumn, Cells))
        {
            return TScanned::Unusual;
        }
    }
    return Cells.empty() ? TScanned::Empty : TScanned::Row;
}

bool TSheetReader::AddPlainCell(const TPlainCell& Plain, std::size_t& NextColumn,
                                std::vector<TSheetCell>& Cells)
{
    TSheetCell Cell;
    Cell.Column = NextColumn;
    if ((Plain.HasReference && !ColumnOfReference(Plain.Reference, Cell.Column)) ||
        Cell.Column >= MaxColumns)
    {
        return false;
    }
    NextColumn = Cell.Column + 1;
    if (Plain.HasStyle)
    {
        ReadWholeNumber(Plain.Style, Cell.Style);
    }
    return AddCell(Cell, Plain.Type, Plain.Value, true, Cells) == TCellFault::None;
}

bool TSheetReader::ScanCell(TXmlScan& Scan, std::size_t& NextColumn, std::vector<TSheetCell>& Cells)
{
    static constexpr std::string_view Names[] = {"r", "t", "s"};
    std::string_view Values[std::size(Names)];
    bool Found[std::size(Names)];
    bool Empty = false;
    if (!Scan.TakeAttributes(Names, Values, Found, std::size(Names), Empty))
    {
        return false;
    }
    TSheetCell Cell;
    Cell.Column = NextColumn;
    if ((Found[0] && !ColumnOfReference(Values[0], Cell.Column)) || Cell.Column >= MaxColumns)
    {
        return false;
    }
    NextColumn = Cell.Column + 1;
    if (Found[2])
    {
        ReadWholeNumber(Values[2], Cell.Style);
    }
    std::string_view Value;
    bool Held = true;
    while (!Empty)
    {
        Scan.SkipBlanks();
        if (Scan.Take("</c>"))
        {
            break;
        }
        if (!ScanValue(Scan, Value, Held))
        {
            return false;
        }
    }
    return AddCell(Cell, Found[1] ? Values[1] : "n", Value, Held, Cells) == TCellFault::None;
}

void TSheetReader::OwnValue(std::string_view& Value, bool& Held)
{
    if (Held)
    {
        FValue.assign(Value);
        Held = false;
    }
}

// One part of a cell: <v>, whose texts make the value, <f>, which is passed, or <is>.
bool TSheetReader::ScanValue(TXmlScan& Scan, std::string_view& Value, bool& Held)
{
    bool Empty = false;
    std::string_view Text;
    bool Entity = false;
    if (Scan.TakeStart("v"))
    {
        if (!Scan.TakeAttributes(nullptr, nullptr, nullptr, 0, Empty))
        {
            return false;
        }
        if (Empty)
        {
            return true;
        }
        if (!Scan.TakeText(Text, Entity) || !Scan.Take("</v>"))
        {
            return false;
        }
        if (!Entity && Held && Value.empty())
        {
            Value = Text;
            return true;
        }
        OwnValue(Value, Held);
        if (!TryAppendXmlDecoded(Text, FValue))
        {
            return false;
        }
        Value = FValue;
        return true;
    }
    if (Scan.TakeStart("f"))
    {
        if (!Scan.TakeAttributes(nullptr, nullptr, nullptr, 0, Empty))
        {
            return false;
        }
        if (Empty)
        {
            return true;
        }
        // The formula is not read, but a reference in it that the tokens would refuse is
        // refused here too.
        FDecoded.clear();
        return Scan.TakeText(Text, Entity) && (!Entity || TryAppendXmlDecoded(Text, FDecoded)) &&
               Scan.Take("</f>");
    }
    return Scan.TakeStart("is") && ScanInlineText(Scan, Value, Held);
}

// <is> with texts <t>…</t> and no runs: their texts joined, escapes undone.
bool TSheetReader::ScanInlineText(TXmlScan& Scan, std::string_view& Value, bool& Held)
{
    bool Empty = false;
    if (!Scan.TakeAttributes(nullptr, nullptr, nullptr, 0, Empty))
    {
        return false;
    }
    if (Empty)
    {
        return true;
    }
    OwnValue(Value, Held);
    if (!ScanPlainRichText(Scan, "</is>", FValue, FDecoded))
    {
        return false;
    }
    Value = FValue;
    return true;
}

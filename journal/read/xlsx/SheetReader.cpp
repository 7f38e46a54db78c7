/*
 * Walks a worksheet front to back: column widths, then one row for each call of NextRow, then the
 * merged ranges. For each row NextRow first lets ScanRow try the bytes held, and reads by tokens
 * what the scan leaves; both ways fill Cells, FRowText and FOwnText and carry FLastRow on, so they
 * can alternate within a sheet. Texts that need a copy gather in FRowText and become views only
 * when the row is complete. The widths are there once the first NextRow has returned, the merged
 * ranges once it has returned false.
 */
#include "SheetReader.h"

#include "WholeNumber.h"
#include "XlsxText.h"

#include <iterator>
#include <optional>

namespace
{

// Ranges beyond this many are read past but not kept.
constexpr std::size_t MaxMerged = 65536;

[[noreturn]] void Broken(const std::string& Why)
{
    throw TXmlError("лист повреждён: " + Why);
}

} // namespace

// Letters are digits from 1 to 26 in base 26: "AA3" gives 1 * 26 + 1 = 27, less one is 26. What
// follows the letters is not looked at, and Column is left alone on false.
bool ColumnOfReference(std::string_view Reference, std::size_t& Column)
{
    std::size_t Value = 0;
    std::size_t Letters = 0;
    while (Letters < Reference.size() && Reference[Letters] >= 'A' && Reference[Letters] <= 'Z')
    {
        Value = Value * 26 + static_cast<std::size_t>(Reference[Letters] - 'A' + 1);
        // Three letters reach at most 18278 ("ZZZ"), so Value cannot overflow before it is
        // compared with the limit.
        if (++Letters > 3)
        {
            return false;
        }
    }
    if (Letters == 0 || Value > TSheetReader::MaxColumns)
    {
        return false;
    }
    Column = Value - 1;
    return true;
}

std::string ColumnLetters(std::size_t Column)
{
    std::string Letters;
    // There is no zero digit, hence the one taken off at each step: column 26 starts as 27, gives
    // 'A', then (27 - 1) / 26 = 1 gives another 'A', and 0 ends it.
    for (std::size_t Value = Column + 1; Value > 0; Value = (Value - 1) / 26)
    {
        Letters.insert(Letters.begin(), static_cast<char>('A' + (Value - 1) % 26));
    }
    return Letters;
}

// Both objects are held by reference and must outlive the reader. Nothing is read until the first
// NextRow.
TSheetReader::TSheetReader(TXmlReader& Xml, const TSharedStrings& Strings, TSheetScan Scan)
    : FXml(Xml), FStrings(Strings), FScan(Scan)
{
}

void TSheetReader::ReadUntilRows()
{
    for (;;)
    {
        switch (FXml.Next())
        {
        case TXmlReader::TToken::Done:
            // A sheet without sheetData has no rows; it is not an error.
            FEnded = true;
            return;
        case TXmlReader::TToken::Start:
            if (FXml.Name() == "sheetData")
            {
                FInRows = true;
                return;
            }
            if (FXml.Name() == "col")
            {
                TColumnWidth Width;
                const auto Min = FXml.Attribute("min");
                const auto Max = FXml.Attribute("max");
                const auto Size = FXml.Attribute("width");
                // A <col> that is incomplete or out of range is passed over, not refused. First is
                // known to be at least 1 before it is lowered, so it cannot wrap: 2 to 4 becomes 1
                // to 3.
                if (Min && Max && Size && ReadWholeNumber(*Min, Width.First) &&
                    ReadWholeNumber(*Max, Width.Last) && ReadWholeNumber(*Size, Width.Width) &&
                    Width.First >= 1 && Width.First <= Width.Last && Width.Last <= MaxColumns)
                {
                    --Width.First;
                    --Width.Last;
                    FWidths.push_back(Width);
                }
            }
            break;
        default:
            break;
        }
    }
}

void TSheetReader::ReadAfterRows()
{
    // Set before reading on, so that a later NextRow gives false at once.
    FEnded = true;
    for (;;)
    {
        const TXmlReader::TToken Token = FXml.Next();
        if (Token == TXmlReader::TToken::Done)
        {
            return;
        }
        if (Token == TXmlReader::TToken::Start && FXml.Name() == "mergeCell" &&
            FMerged.size() < MaxMerged)
        {
            if (const auto Range = FXml.Attribute("ref"))
            {
                FMerged.emplace_back(*Range);
            }
        }
    }
}

void TSheetReader::ReadCellContent()
{
    bool InValue = false;
    for (bool InCell = true; InCell;)
    {
        switch (FXml.Next())
        {
        case TXmlReader::TToken::Start:
            if (FXml.Name() == "v")
            {
                InValue = true;
            }
            else if (FXml.Name() == "is")
            {
                AppendRichText(FXml, FValue);
            }
            else
            {
                FXml.SkipElement(); // a formula, or what the journal does not read
            }
            break;
        case TXmlReader::TToken::End:
            // An end tag closes <v> if one is open and otherwise the cell itself, since <is> and
            // skipped elements have taken their own ends.
            InCell = InValue;
            InValue = false;
            break;
        case TXmlReader::TToken::Text:
            if (InValue)
            {
                // Appended, as a value may come in several pieces, the first perhaps already taken
                // by ReadCell.
                FValue.append(FXml.Text());
            }
            break;
        case TXmlReader::TToken::Done:
            Broken("лист обрывается");
        }
    }
}

void TSheetReader::ReadCell(std::vector<TSheetCell>& Cells)
{
    TSheetCell Cell;
    // A cell without a reference stands right after the one before it.
    Cell.Column = FNextColumn;
    static constexpr std::string_view Names[] = {"r", "t", "s"};
    std::optional<std::string_view> Values[std::size(Names)];
    FXml.Attributes(Names, Values, std::size(Names));
    if (const auto& Reference = Values[0])
    {
        if (!ColumnOfReference(*Reference, Cell.Column))
        {
            Broken("неверная ссылка на ячейку «" + std::string(Reference->substr(0, 16)) + "»");
        }
    }
    // A reference has been checked already; this stops a cell without one that follows the last
    // column.
    if (Cell.Column >= MaxColumns)
    {
        Broken("столбцов больше " + std::to_string(MaxColumns));
    }
    FNextColumn = Cell.Column + 1;
    // A cell without a type is a number. The type is copied before the reader moves on to the
    // value.
    const std::string Type(Values[1].value_or("n"));
    if (const auto& Style = Values[2])
    {
        ReadWholeNumber(*Style, Cell.Style);
    }
    // The common cell, <v>value</v></c>, read without going through the tokens; whatever
    // follows a plain value other than the cell's end is read token by token after it.
    std::string_view Plain;
    const bool TookPlain = FXml.TakePlainElement("v", Plain);
    FValue.assign(Plain);
    if (!TookPlain || !FXml.TakeEndTag("c"))
    {
        ReadCellContent();
    }
    // Not held: FValue is overwritten by the next cell, so AddCell has to copy the text.
    switch (AddCell(Cell, Type, FValue, false, Cells))
    {
    case TCellFault::None:
        break;
    case TCellFault::NoSharedString:
        Broken("ссылка на общую строку «" + FValue.substr(0, 16) + "», а их " +
               std::to_string(FStrings.Size()));
    case TCellFault::LongRow:
        Broken("строка длиннее " + std::to_string(MaxRowText >> 20) + " МиБ");
    }
}

// Faults are returned, not thrown: ReadCell turns them into errors, while the scan gives the row
// up to the tokens.
TSheetReader::TCellFault TSheetReader::AddCell(const TSheetCell& Cell, std::string_view Type,
                                               std::string_view Value, bool Held,
                                               std::vector<TSheetCell>& Cells)
{
    if (Value.empty())
    {
        return TCellFault::None;
    }
    const char OneLetter = Type.size() == 1 ? Type[0] : '\0';
    if (OneLetter == 's')
    {
        std::size_t Index = 0;
        std::string_view Shared;
        if (!ReadWholeNumber(Value, Index) || !FStrings.Get(Index, Shared))
        {
            return TCellFault::NoSharedString;
        }
        // An empty shared string adds no cell, just like an empty value, but its number must still
        // exist.
        if (!Shared.empty())
        {
            TSheetCell& Added = Cells.emplace_back(Cell);
            Added.Text = Shared;
            Added.SharedIndex = Index;
        }
        return TCellFault::None;
    }
    const std::size_t Offset = FRowText.size();
    TCellKind Kind = TCellKind::Text;
    if (Type == "str")
    {
        AppendCellTextDecoded(Value, FRowText);
    }
    else
    {
        // Types of more than one letter end as Text. An inline string comes here with its escapes
        // already undone, so it is not decoded again as "str" is.
        Kind = OneLetter == 'b'   ? TCellKind::Boolean
               : OneLetter == 'e' ? TCellKind::Error
               : OneLetter == 'n' ? TCellKind::Number
                                  : TCellKind::Text;
        if (Held)
        {
            TSheetCell& Added = Cells.emplace_back(Cell);
            Added.Kind = Kind;
            Added.Text = Value;
            return TCellFault::None;
        }
        FRowText.append(Value);
    }
    // Only copied texts count towards the limit; shared strings and held values are views.
    if (FRowText.size() > MaxRowText)
    {
        return TCellFault::LongRow;
    }
    // The row's texts may move as it grows: the views are made at its end.
    FOwnText.push_back(Cells.size());
    // Completes a triple of cell index, offset and length. The index pushed above is right only
    // because the cell itself is added last.
    FOwnText.push_back(Offset);
    FOwnText.push_back(FRowText.size() - Offset);
    Cells.emplace_back(Cell).Kind = Kind;
    return TCellFault::None;
}

// To be called once the row's last text is in. Texts "ab" of cell 0 and "cde" of cell 2 are noted
// as 0, 0, 2 and 2, 2, 3.
void TSheetReader::PlaceOwnTexts(std::vector<TSheetCell>& Cells) const
{
    for (std::size_t Index = 0; Index < FOwnText.size(); Index += 3)
    {
        Cells[FOwnText[Index]].Text =
            std::string_view(FRowText).substr(FOwnText[Index + 1], FOwnText[Index + 2]);
    }
}

bool TSheetReader::NextRow(std::size_t& Row, std::vector<TSheetCell>& Cells)
{
    Cells.clear();
    if (!FInRows && !FEnded)
    {
        ReadUntilRows();
    }
    while (!FEnded)
    {
        FRowText.clear();
        FOwnText.clear();
        if (FScan == TSheetScan::Common)
        {
            std::size_t Number = 0;
            // Read into a local number, so the caller's Row changes only when a row is returned.
            const TScanned Scanned = ScanRow(Number, Cells);
            if (Scanned == TScanned::Empty)
            {
                continue;
            }
            if (Scanned == TScanned::Row)
            {
                PlaceOwnTexts(Cells);
                Row = Number;
                return true;
            }
        }
        // The scan has left its place unread. One token is taken, and unless it starts a row the
        // scan gets another try after it.
        const TXmlReader::TToken Token = FXml.Next();
        if (Token == TXmlReader::TToken::Done)
        {
            Broken("лист обрывается");
        }
        if (Token == TXmlReader::TToken::End && FXml.Name() == "sheetData")
        {
            ReadAfterRows();
            return false;
        }
        if (Token != TXmlReader::TToken::Start)
        {
            continue;
        }
        if (FXml.Name() != "row")
        {
            FXml.SkipElement();
            continue;
        }
        std::size_t Number = FLastRow + 1;
        if (const auto Reference = FXml.Attribute("r");
            Reference && !ReadWholeNumber(*Reference, Number))
        {
            Broken("неверный номер строки «" + std::string(Reference->substr(0, 16)) + "»");
        }
        // Numbers must rise: after row 7 another 7 or a 5 is refused, while 9 is fine. Row 0 fails
        // too, as FLastRow starts at 0.
        if (Number <= FLastRow || Number > MaxRows)
        {
            Broken("строка " + std::to_string(Number) + " не на своём месте");
        }
        FLastRow = Number;
        FNextColumn = 0;
        for (bool InRow = true; InRow;)
        {
            switch (FXml.Next())
            {
            case TXmlReader::TToken::Start:
                if (FXml.Name() == "c")
                {
                    ReadCell(Cells);
                }
                else
                {
                    FXml.SkipElement();
                }
                break;
            case TXmlReader::TToken::End:
                // Cells and skipped elements take their own end tags, so this one is the row's.
                InRow = false;
                break;
            case TXmlReader::TToken::Text:
                break;
            case TXmlReader::TToken::Done:
                Broken("лист обрывается");
            }
        }
        // A row without cells is not reported, but its number already counts for the order.
        if (Cells.empty())
        {
            continue;
        }
        PlaceOwnTexts(Cells);
        Row = Number;
        return true;
    }
    return false;
}

#pragma once

// An .xlsx workbook written sheet after sheet and row after row into a stream: each
// sheet's XML goes into the zip as it is made, so a sheet of any length costs the same
// small memory. A text is written inline in its cell, or as a number into the table of
// shared strings: the input workbook's table, carried over whole, and the writer's own
// few repeated texts after it. A cell that follows the one before it in its row is
// written without its reference, which a reader counts on its own. The styles are the
// caller's, given as the styles part's XML.

#include "../zip/ZipWriter.h"
#include "xlsx/SharedStrings.h"
#include "xlsx/SheetPagePlan.h"
#include "xlsx/XmlBuffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// How a sheet prints.
struct TSheetPrinting
{
    bool Landscape = false;
    bool FitToWidth = false;  // all columns on the width of one page, as many pages down
    std::size_t TitleRow = 0; // a row printed atop every page (counted from 1; 0: none)
    // The first of the rows printed atop, down to TitleRow: a header of several rows.
    // 0 or TitleRow: TitleRow alone.
    std::size_t TitleTop = 0;
    // Many columns: landscape, the paper and the scale chosen from the columns' widths
    // (SheetPagePlan.h), Landscape and FitToWidth aside.
    bool Wide = false;
    // The first columns, printed at the left of every page across (0: none).
    std::size_t TitleColumns = 0;
};

class TWorkbookWriter
{
public:
    // Base, when given, is the table of shared strings that SharedText refers to; it must
    // outlive the writer.
    explicit TWorkbookWriter(std::ostream& Stream, const TSharedStrings* Base = nullptr);

    // Starts a sheet. Rows above FrozenRows stay in view while scrolling (0: none).
    void BeginSheet(std::string_view Name, std::size_t FrozenRows,
                    const TSheetPrinting& Printing = {});
    // The columns' widths in characters (0: the default). The rows written before this
    // are held until it is called, so that widths can be fitted to the first rows.
    void SetWidths(const std::vector<double>& Widths);
    // The first Count columns of the sheet begun print at the left of every page across.
    void RepeatColumns(std::size_t Count) { FPrintings.back().TitleColumns = Count; }
    // Rows numbered from 1, in increasing order; cells in increasing column order.
    void BeginRow(std::size_t Row);
    void Text(std::size_t Column, std::string_view Utf8, std::uint32_t Style = 0);
    // The text of that number in the Base table.
    void SharedText(std::size_t Column, std::size_t Index, std::uint32_t Style = 0)
    {
        char* At = Column == FNextColumn && Style < FCellHeads.size()
                       ? PutHead(FCellHeads[Style].Shared, TXmlBuffer::MaxWholeSize)
                       : TXmlBuffer::Put(CellStart(Column, Style, TXmlBuffer::MaxWholeSize),
                                         " t=\"s\"><v>");
        FNextColumn = Column + 1;
        FXml.Commit(TXmlBuffer::Put(TXmlBuffer::PutWhole(At, Index), "</v></c>"));
    }
    // A text that recurs (a header, a result's word): written once into the table of shared
    // strings and referred to by its number, as long as the writer's own table has room.
    void RepeatedText(std::size_t Column, std::string_view Utf8, std::uint32_t Style = 0);
    // A number written as XML holds it: "0.85", "-1E-3".
    void Number(std::size_t Column, std::string_view Value, std::uint32_t Style = 0)
    {
        EndNumber(TXmlBuffer::Put(BeginNumber(Column, Style, Value.size()), Value));
    }
    // The same, its value written by the caller at the place given, at most Size bytes,
    // and the cell ended by EndNumber at the end of what it wrote.
    char* BeginNumber(std::size_t Column, std::uint32_t Style, std::size_t Size)
    {
        if (Column == FNextColumn && Style < FCellHeads.size())
        {
            FNextColumn = Column + 1;
            return PutHead(FCellHeads[Style].Number, Size);
        }
        return TXmlBuffer::Put(CellStart(Column, Style, Size), "><v>");
    }
    void EndNumber(char* End) { FXml.Commit(TXmlBuffer::Put(End, "</v></c>")); }
    // A cell with no value, for its style alone.
    void Blank(std::size_t Column, std::uint32_t Style);

    class TCellCursor;
    // A row's cells after each other, written through a cursor the caller holds from
    // BeginCells to EndCells (no other cell written in between): the place and the next
    // column kept at hand rather than read from the writer again after each write, as a
    // sheet has millions of cells.
    TCellCursor BeginCells();
    void EndCells(const TCellCursor& Cursor);
    void Boolean(std::size_t Column, bool Value, std::uint32_t Style = 0);
    void Error(std::size_t Column, std::string_view Value, std::uint32_t Style = 0);
    void EndRow();
    // Merged ranges ("A1:F1") are declared after the rows.
    void EndSheet(const std::vector<std::string>& Merged = {});

    // Writes the workbook's own parts and the zip's directory; the caller checks the
    // stream afterwards.
    void Finish(std::string_view StylesXml);

    // The most bytes of a cell besides its value: its tag with a reference, a style and a
    // type, and the element of a text whose blanks are kept.
    static constexpr std::size_t CellRoom = 128;

private:
    // Styles whose attribute is made once; Excel's own limit of cell formats is 64,000.
    static constexpr std::uint32_t MadeStyleAttributes = 65536;
    // The writer's own shared strings are the few texts that recur in every row; a bound
    // keeps a caller that asks for more from growing the table without end.
    static constexpr std::size_t MaxOwnStrings = 4096;
    static constexpr std::size_t MaxOwnStringSize = 256;

    // A cell's start up to its value, for a cell in the column after the one before (no
    // reference): "<c s=\"3\" t=\"s\"><v>", copied whole and only its own bytes kept.
    struct TCellHead
    {
        std::array<char, 31> Bytes;
        std::uint8_t Size = 0;
    };
    struct TCellHeads
    {
        TCellHead Shared; // a shared string's
        TCellHead Number;
        TCellHead Blank; // a whole cell
    };
    char* PutHead(const TCellHead& Head, std::size_t ValueRoom)
    {
        char* At = FXml.Room(sizeof(Head) + ValueRoom + CellRoom);
        std::memcpy(At, &Head, sizeof(Head));
        return At + Head.Size;
    }

    // A referred cell's start up to its row: "<c r=\"AB", copied whole.
    struct TReferenceHead
    {
        std::array<char, 15> Bytes;
        std::uint8_t Size = 0;
    };
    // The digits of a row's number a cursor copies whole: more than a sheet's rows have.
    static constexpr std::size_t RowDigits = 8;

    struct TStyleAttribute
    {
        std::array<char, 15> Bytes; // " s=\"3\"", or nothing for the default style
        std::uint8_t Size = 0;      // copied with them, and overwritten
    };

    // A cell's start tag up to its type, with room for ValueRoom bytes more. Its reference
    // and its style's attribute are made once per column and style: most rows repeat the
    // same few, and a sheet has millions of cells.
    char* CellStart(std::size_t Column, std::uint32_t Style, std::size_t ValueRoom)
    {
        const bool Referred = Column != FNextColumn;
        if ((Referred && Column >= FColumnLetters.size()) ||
            (Style < MadeStyleAttributes && Style >= FStyleAttributes.size()))
        {
            MakeCellParts(Column, Style);
        }
        char* At = TXmlBuffer::Put(FXml.Room(CellRoom + ValueRoom), "<c");
        At = Referred ? PutReference(At, Column) : At;
        FNextColumn = Column + 1;
        if (Style >= MadeStyleAttributes)
        {
            return PutLargeStyle(At, Style);
        }
        // Copied whole, as a few moves, and only its own bytes kept.
        const TStyleAttribute& Attribute = FStyleAttributes[Style];
        std::memcpy(At, &Attribute, sizeof(Attribute));
        return At + Attribute.Size;
    }
    void MakeCellParts(std::size_t Column, std::uint32_t Style);
    char* PutReference(char* At, std::size_t Column) const;
    static char* PutLargeStyle(char* At, std::uint32_t Style);
    void MakeStyleAttribute(std::uint32_t Style);
    void FlushSheet(bool Force);
    void WritePart(std::string_view Name, std::string_view Xml);
    void WriteSharedStrings();
    void AppendPrintTitles(std::string& Workbook) const;
    void AppendPageSetup(std::string& Xml) const;

    TZipWriter FZip;
    std::vector<std::string> FSheetNames;
    std::vector<TSheetPrinting> FPrintings;
    TXmlBuffer FXml;
    std::size_t FFrozenRows = 0;
    TSheetPagePlan FPagePlan; // of a wide sheet, from its widths
    bool FHeadWritten = false;
    std::size_t FRow = 0;
    std::size_t FNextColumn = 0; // the column a cell without its reference would be in
    std::array<char, TXmlBuffer::MaxWholeSize> FRowText{}; // the row's number, for references
    std::size_t FRowDigits = 0;
    std::vector<std::string> FColumnLetters;
    std::vector<TReferenceHead> FReferences;       // by column
    std::vector<TStyleAttribute> FStyleAttributes; // by the style's number
    std::vector<TCellHeads> FCellHeads;            // the same
    const TSharedStrings* FBase;
    // A column's own strings written last: their numbers, none beyond the table's bound.
    struct TRecentTexts
    {
        std::array<std::size_t, 4> Own{MaxOwnStrings, MaxOwnStrings, MaxOwnStrings, MaxOwnStrings};
        std::size_t Next = 0;
    };

    std::deque<std::string> FOwnStrings; // which stay in their places, for the views
    std::vector<std::string_view> FOwnViews;
    std::unordered_map<std::string_view, std::size_t> FOwnIndex;
    std::vector<TRecentTexts> FRecent; // by column
};

// Each write gives false, writing nothing, where the quick way does not serve (a style
// whose heads are not made, a column not met before, the room used up): the caller ends
// the cursor, writes that cell by the writer's own call and begins another.
class TWorkbookWriter::TCellCursor
{
public:
    bool SharedText(std::size_t Column, std::size_t Index, std::uint32_t Style)
    {
        char* At = Head(Column, Style, &TCellHeads::Shared, TXmlBuffer::MaxWholeSize);
        if (At == nullptr)
        {
            return false;
        }
        FAt = TXmlBuffer::Put(TXmlBuffer::PutWhole(At, Index), "</v></c>");
        return true;
    }
    bool Number(std::size_t Column, std::string_view Value, std::uint32_t Style)
    {
        char* At = BeginNumber(Column, Style, Value.size());
        if (At == nullptr)
        {
            return false;
        }
        EndNumber(TXmlBuffer::Put(At, Value));
        return true;
    }
    // The value's place, for at most Size bytes, or nullptr; the cell is ended by EndNumber.
    char* BeginNumber(std::size_t Column, std::uint32_t Style, std::size_t Size)
    {
        return Head(Column, Style, &TCellHeads::Number, Size);
    }
    void EndNumber(char* End) { FAt = TXmlBuffer::Put(End, "</v></c>"); }
    bool Blank(std::size_t Column, std::uint32_t Style)
    {
        char* At = Head(Column, Style, &TCellHeads::Blank, 0);
        if (At == nullptr)
        {
            return false;
        }
        FAt = At;
        return true;
    }

private:
    friend class TWorkbookWriter;
    // The most bytes a cell takes besides its value: a reference, the head and its end.
    static constexpr std::ptrdiff_t MostCell = 96;

    TCellCursor(char* At, TWorkbookWriter& Writer)
        : FAt(At), FEnd(Writer.FXml.RoomEnd()), FNext(Writer.FNextColumn),
          FHeads(Writer.FCellHeads.data()), FHeadCount(Writer.FCellHeads.size()),
          FReferences(Writer.FReferences.data()), FReferenceCount(Writer.FReferences.size()),
          FRow(Writer.FRowText.data()), FRowDigits(Writer.FRowDigits)
    {
    }
    // The cell's head written, with room after it for ValueRoom bytes and its end; the
    // cell's reference before it when it does not follow the one before.
    char* Head(std::size_t Column, std::uint32_t Style, TCellHead TCellHeads::*Kind,
               std::size_t ValueRoom)
    {
        if (Style >= FHeadCount || FEnd - FAt < MostCell + static_cast<std::ptrdiff_t>(ValueRoom))
        {
            return nullptr;
        }
        const TCellHead& Made = FHeads[Style].*Kind;
        char* At = FAt;
        if (Column != FNext)
        {
            if (Column >= FReferenceCount || FRowDigits > RowDigits)
            {
                return nullptr;
            }
            // "<c r=\"AB12\"" and the head after its "<c".
            const TReferenceHead& Reference = FReferences[Column];
            std::memcpy(At, Reference.Bytes.data(), Reference.Bytes.size());
            At += Reference.Size;
            std::memcpy(At, FRow, RowDigits);
            At += FRowDigits;
            *At++ = '"';
            std::memcpy(At, Made.Bytes.data() + 2, Made.Bytes.size() - 2);
            At += Made.Size - 2;
        }
        else
        {
            std::memcpy(At, Made.Bytes.data(), Made.Bytes.size());
            At += Made.Size;
        }
        FNext = Column + 1;
        return At;
    }

    char* FAt;
    char* FEnd;
    std::size_t FNext;
    const TCellHeads* FHeads;
    std::size_t FHeadCount;
    const TReferenceHead* FReferences;
    std::size_t FReferenceCount;
    const char* FRow; // the row's number
    std::size_t FRowDigits;
};

inline TWorkbookWriter::TCellCursor TWorkbookWriter::BeginCells()
{
    return {FXml.Room(TCellCursor::MostCell * 8), *this};
}

inline void TWorkbookWriter::EndCells(const TCellCursor& Cursor)
{
    FXml.Commit(Cursor.FAt);
    FNextColumn = Cursor.FNext;
}

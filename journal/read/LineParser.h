#pragma once

// A journal's record read into the inputs of one line. A value that cannot be read gets
// a message naming the column as the header writes it and the value as the cell does.

#include "CsvRecord.h"
#include "JournalLayout.h"
#include "JournalLine.h"
#include "JournalValues.h"
#include "LoadTable.h"
#include "TextEncoding.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TLineParser
{
public:
    TLineParser(const TJournalLayout& Layout, TEncoding Encoding);

    // Line's texts look into Record and into this parser until the next call.
    TRowKind Parse(const TCsvRecord& Record, TLineInput& Line, std::string& Error);

    // Takes the columns the journal lacks from the consumer of Loads that shares the line's
    // key; Loads has chosen its key for this journal.
    void JoinLoads(TLoadTable& Loads);
    // A column's cell of the record, or of its consumer in the loads joined, as UTF-8
    // without the blanks at its edges.
    std::string CellText(const TCsvRecord& Record, TColumn Column) const;
    // The same as the journal writes it, unconverted: for a comparison with ASCII, which
    // reads the same in every encoding.
    std::string_view CellBytes(const TCsvRecord& Record, TColumn Column) const;

    // The line with the designed cable when the last line parsed was given a laid cable
    // that differs from it (Line is then the laid one); nullptr otherwise.
    const TLineInput* DesignedLine() const { return FHasDesigned ? &FDesigned : nullptr; }

private:
    // The texts last read in an enumerated column and what they gave, so that the few
    // words that fill a whole column are each looked up once.
    struct TCachedWord
    {
        std::string Raw;
        bool Read = false;
        double Value = 0.0;
        std::string Utf8; // Raw converted, for the columns kept as text
    };
    static constexpr std::size_t CachedWords = 16;
    struct TWordCache
    {
        std::array<TCachedWord, CachedWords> Words;
        // The words' keys, side by side and compared before their texts: most cells are no
        // longer than 16 bytes, even in Cyrillic UTF-8, so most comparisons end there.
        std::array<TCellKey, CachedWords> Keys{};
        std::size_t Count = 0;
        std::size_t Next = 0; // the entry to replace when all are taken
    };

    std::string_view FieldOf(const TCsvRecord& Record, TColumn Column) const
    {
        const std::size_t Index = FLayout.At(Column);
        if (Index != TJournalLayout::Absent)
        {
            return Index < Record.Fields.size() ? Record.Fields[Index].Value : std::string_view();
        }
        return LoadField(Column);
    }
    // The cell of the line's consumer in the loads joined.
    std::string_view LoadField(TColumn Column) const;
    // The record's cell as read: without its blanks and its column's unit, as TakeCells
    // took it.
    std::string_view Cell(TColumn Column) const { return FCells[static_cast<std::size_t>(Column)]; }
    // A column the parser reads and the field the journal has it in, or Absent when the
    // loads joined have it.
    struct TReadColumn
    {
        TColumn Column;
        std::size_t Field;
    };
    std::string_view FieldAt(const TCsvRecord& Record, const TReadColumn& Read) const
    {
        if (Read.Field < Record.Fields.size())
        {
            return Record.Fields[Read.Field].Value;
        }
        return Read.Field == TJournalLayout::Absent ? LoadField(Read.Column) : std::string_view();
    }
    // Every cell the parser reads, taken once for the record in one pass: a line's reading
    // asks for most of them more than once, and for nearly all.
    void TakeCells(const TCsvRecord& Record)
    {
        for (const TReadColumn& Read : FPlainColumns)
        {
            FCells[static_cast<std::size_t>(Read.Column)] = TrimmedCell(FieldAt(Record, Read));
        }
        for (const TReadColumn& Read : FUnitColumns)
        {
            FCells[static_cast<std::size_t>(Read.Column)] =
                WithoutNumbersUnit(Read.Column, TrimmedCell(FieldAt(Record, Read)));
        }
    }
    // The columns the parser reads that the journal or its loads have, without a unit and
    // with one; the others' cells stay empty.
    void FindReadColumns();
    // Inline: most cells of a column with a unit are a number with no unit after it.
    std::string_view WithoutNumbersUnit(TColumn Column, std::string_view Text) const
    {
        // The number's characters as SplitUnit counts them: a unit may follow only these.
        std::size_t End = 0;
        while (End < Text.size() && ((Text[End] >= '0' && Text[End] <= '9') || Text[End] == ',' ||
                                     Text[End] == '.' || Text[End] == '-'))
        {
            ++End;
        }
        return End == 0 || End == Text.size() ? Text : WithoutUnit(Column, Text);
    }
    // Text without its column's unit, when it ends in one.
    std::string_view WithoutUnit(TColumn Column, std::string_view Text) const;
    // The column's name in the messages: the journal's header, or the loads list's.
    const std::string& HeaderName(TColumn Column) const;
    bool HasData() const;
    void Bad(std::string& Error, TColumn Column, std::string_view Raw, std::string_view Why) const;
    // «ожидается» and what the column accepts; the texts are built here, off the way of
    // the cells that read well.
    void BadAccepted(std::string& Error, TColumn Column, std::string_view Raw) const;
    void BadPositive(std::string& Error, TColumn Column, std::string_view Raw,
                     std::string_view Expected) const;
    std::string_view Utf8(std::string_view Raw, std::string& Room) const;

    // The entry of Column's cache that holds Raw, or a new one replacing the oldest.
    // Inline: a line looks up a word in most of its columns.
    TCachedWord& CachedEntry(TColumn Column, std::string_view Raw, bool& Added)
    {
        TWordCache& Cache = FWords[static_cast<std::size_t>(Column)];
        const TCellKey Key = CellKeyOf(Raw);
        for (std::size_t Index = 0; Index < Cache.Count; ++Index)
        {
            if (Cache.Keys[Index] == Key &&
                (Key.Size <= TCellKey::Whole || Cache.Words[Index].Raw == Raw))
            {
                Added = false;
                return Cache.Words[Index];
            }
        }
        Added = true;
        return AddEntry(Cache, Raw, Key);
    }
    // Out of the way of the words found: a new word in the place of the oldest.
    static TCachedWord& AddEntry(TWordCache& Cache, std::string_view Raw, const TCellKey& Key);
    // A cell kept as text, converted to UTF-8 once for each spelling down the column.
    std::string_view CachedUtf8(std::string_view Raw, TColumn Column);
    // A word new to its column's cache read into its entry.
    template <typename TValue, typename TReader>
    void ReadWord(TCachedWord& Entry, TReader Reader) const;
    template <typename TValue, typename TReader>
    const TCachedWord* CachedRead(TColumn Column, TReader Reader);
    template <typename TValue, typename TReader>
    void ReadWordColumn(TColumn Column, TReader Reader, std::optional<TValue>& Value,
                        std::string& Error);
    bool ReadNumberColumn(TColumn Column, std::optional<std::string_view>& Text, double& Value,
                          std::string& Error);
    void ReadLoad(TLineInput& Line, std::string& Error);
    void ReadProtectionType(TLineInput& Line, std::string& Error);
    void ReadElectrical(TLineInput& Line, std::string& Error);
    void ReadCable(TLineInput& Line, std::string& Error);
    void ReadRoute(TLineInput& Line, std::string& Error);
    // A number above 0 of a column of the short-circuit and protection checks.
    void ReadPositive(TColumn Column, std::string_view Expected, std::optional<double>& Value,
                      std::string& Error);
    void ReadFaultChecks(TLineInput& Line, std::string& Error);
    // «Защита, А»: a rating, or a device as designers write it.
    void ReadDevice(TLineInput& Line, std::string& Error);

    // The cable's size written the designers' way (LineParserSizes.cpp).
    struct TWrittenSize
    {
        TSection Section = 0;
        TCoreCount Cores = ccThreeFour;
        std::uint8_t Cables = 1;
    };
    void ReadSizes(TColumn SizeColumn, TColumn BrandColumn, TLineInput& Line, std::string& Error);
    // The laid cable's columns, when filled: the cable checked, the designed one kept.
    void ReadLaid(TLineInput& Line, std::string& Error);
    std::string CableText(TColumn Brand, TColumn Sizes) const;
    // «не сходится с «Сечение, мм2» = «25»».
    std::string Disagreement(TColumn Other) const;
    std::optional<TWrittenSize> ResolveSize(std::string_view SizeUtf8, TColumn Column,
                                            std::string_view Raw, const TLineInput& Line,
                                            std::string& Error) const;
    void AgreeWithColumns(const TWrittenSize& Size, TColumn Column, std::string_view Raw,
                          TLineInput& Line, std::string& Error) const;

    const TJournalLayout& FLayout;
    TEncoding FEncoding;
    std::array<TWordCache, ColumnCount> FWords;
    std::array<bool, ColumnCount> FHasUnit{};
    bool FFaultChecks = false;
    // The columns the journal or its loads have: the others' cells are empty.
    std::array<bool, ColumnCount> FPresent{};
    std::array<std::string_view, ColumnCount> FCells;
    std::vector<TReadColumn> FPlainColumns;
    std::vector<TReadColumn> FUnitColumns;
    std::string FSizes;
    std::string FLaidBrand;
    std::string FLaidSizes;
    std::string FLaidNote;
    TLineInput FDesigned;
    TLoadTable* FLoads = nullptr;
    const std::vector<std::string>* FLoad = nullptr; // the line's consumer in FLoads
    bool FHasDesigned = false;
};

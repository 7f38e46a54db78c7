#pragma once

// A journal's record read into the inputs of one line. A value that cannot be read gets
// a message naming the column as the header writes it and the value as the cell does.

#include "CsvRecord.h"
#include "JournalLayout.h"
#include "JournalLine.h"
#include "TextEncoding.h"

#include <array>
#include <string>
#include <string_view>

class TLineParser
{
public:
    TLineParser(const TJournalLayout& Layout, TEncoding Encoding);

    // Line's texts look into Record and into this parser until the next call.
    TRowKind Parse(const TCsvRecord& Record, TLineInput& Line, std::string& Error);

private:
    // The texts last read in an enumerated column and what they gave, so that the few
    // words that fill a whole column are each looked up once.
    struct TCachedWord
    {
        std::string Raw;
        bool Read = false;
        double Value = 0.0;
    };
    static constexpr std::size_t CachedWords = 16;
    struct TWordCache
    {
        std::array<TCachedWord, CachedWords> Words;
        std::size_t Count = 0;
        std::size_t Next = 0; // the entry to replace when all are taken
    };

    std::string_view Cell(const TCsvRecord& Record, TColumn Column) const;
    bool HasData(const TCsvRecord& Record) const;
    void Bad(std::string& Error, TColumn Column, std::string_view Raw, std::string_view Why) const;
    std::string_view Utf8(std::string_view Raw, std::string& Room) const;

    template <typename TValue, typename TReader>
    const TCachedWord* CachedRead(const TCsvRecord& Record, TColumn Column, TReader Reader);
    template <typename TValue, typename TReader>
    void ReadWordColumn(const TCsvRecord& Record, TColumn Column, TReader Reader,
                        std::optional<TValue>& Value, std::string& Error);
    bool ReadNumberColumn(const TCsvRecord& Record, TColumn Column,
                          std::optional<std::string_view>& Text, double& Value, std::string& Error);
    void ReadLoad(const TCsvRecord& Record, TLineInput& Line, std::string& Error);
    void ReadElectrical(const TCsvRecord& Record, TLineInput& Line, std::string& Error);
    void ReadCable(const TCsvRecord& Record, TLineInput& Line, std::string& Error);
    void ReadRoute(const TCsvRecord& Record, TLineInput& Line, std::string& Error);
    // A number above 0 of a column of the short-circuit and protection checks.
    void ReadPositive(const TCsvRecord& Record, TColumn Column, std::string_view Expected,
                      std::optional<double>& Value, std::string& Error);
    void ReadFaultChecks(const TCsvRecord& Record, TLineInput& Line, std::string& Error);

    const TJournalLayout& FLayout;
    TEncoding FEncoding;
    std::array<TWordCache, ColumnCount> FWords;
    std::string FBrand;
};

#pragma once

// A worksheet's rows as journal records: every row from 1 to the last, rows missing
// from the sheet given as empty records, so that a record's number is the row number
// Excel shows. Cell values are UTF-8; a number is given in the form the journal reads
// (15 significant digits, as Excel shows it, with the regional decimal separator), a
// boolean as Russian Excel shows it.

#include "JournalFormat.h"
#include "JournalRows.h"
#include "xlsx/SheetRowsAhead.h"
#include "xlsx/Workbook.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TXlsxJournalRows final : public TJournalRows
{
public:
    // Opens the workbook and its sheet: the first one, or the one named. Throws
    // TJournalFormatError for a sheet that does not exist (naming those that do),
    // TWorkbookError, TZipError or TXmlError.
    TXlsxJournalRows(const std::filesystem::path& File, const std::string& Sheet);

    // Finds the header among the first rows and starts again from the first row.
    // Throws TJournalFormatError when there is none.
    TJournalFormat DetectFormat();

    bool Next(TCsvRecord& Record) override;

    const std::string& SheetName() const { return FSheet->Name; }
    // The cells of the row last given by Next, as the sheet holds them; empty for a row
    // missing from the sheet.
    const std::vector<TSheetCell>& Cells() const { return FCellsOfRecord; }
    // The workbook's table of shared strings, which Cells() refer to.
    const TSharedStrings& SharedStrings() const { return FWorkbook.Strings(); }
    // The workbook's styles part as it stands, empty when it has none.
    const std::string& StylesXml() const { return FStylesXml; }
    // What the sheet declares besides its rows.
    const std::vector<TColumnWidth>& Widths() const { return FOpen->Widths(); }
    const std::vector<std::string>& Merged() const { return FOpen->Merged(); }
    // The part of the sheet read up to the row last given: bytes of its XML, of Size.
    std::uint64_t Read() const { return FOpen->Read(); }
    std::uint64_t Size() const { return FOpen->Size(); }

private:
    void Restart();
    void WidenByMerges(TJournalFormat& Format);
    void FillRecord(TCsvRecord& Record);
    void FillOutOfOrder(TCsvRecord& Record);
    void PlaceFieldTexts(TCsvRecord& Record) const;

    TWorkbook FWorkbook;
    std::string FStylesXml;
    const TSheetInfo* FSheet = nullptr;
    std::unique_ptr<TSheetRowsAhead> FOpen;
    std::size_t FRow = 0;      // the number of the record last given
    std::size_t FSheetRow = 0; // the number of the sheet's row read ahead
    bool FHasSheetRow = false; // a row read ahead and not yet given
    bool FSheetEnded = false;
    std::vector<TSheetCell> FCells;
    std::vector<TSheetCell> FCellsOfRecord;
    // A field's text: a cell's own as it stands (Own), or one made in FTexts (Start, Size).
    struct TFieldText
    {
        std::size_t Column = 0;
        std::string_view Own;
        std::size_t Start = 0;
        std::size_t Size = 0;
        bool Made = false;
    };
    std::string FTexts;
    std::vector<TFieldText> FFieldTexts;
};

// True when the file's name ends in .xlsx (or .xlsm), letter case ignored.
bool IsWorkbookPath(const std::filesystem::path& File);

#pragma once

// An .xlsx workbook opened for reading: its sheets by name, in the order the workbook
// lists them, and its shared strings; a sheet is read row by row as it comes.

#include "../zip/ZipReader.h"
#include "SharedStrings.h"
#include "SheetReader.h"
#include "XmlReader.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A workbook that cannot be read; what() is the Russian cause, without the file name.
class TWorkbookError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TSheetInfo
{
    std::string Name;
    std::string Part; // the sheet's part in the zip, "xl/worksheets/sheet1.xml"
};

// One sheet being read: its XML reader over the zip entry and the rows over that.
class TOpenSheet
{
public:
    TOpenSheet(std::unique_ptr<TZipEntryStream> Entry, const TSharedStrings& Strings);
    TSheetReader& Rows() { return FRows; }

private:
    std::unique_ptr<TZipEntryStream> FEntry;
    TXmlReader FXml;
    TSheetReader FRows;
};

class TWorkbook
{
public:
    // Parts read whole: the workbook's list of sheets, relationships, styles.
    static constexpr std::size_t MaxSmallPart = std::size_t{16} << 20;
    static constexpr std::size_t MaxSharedStrings = std::size_t{1} << 30;

    // Throws TWorkbookError, TZipError or TXmlError.
    explicit TWorkbook(const std::filesystem::path& File);

    const std::vector<TSheetInfo>& Sheets() const { return FSheets; }
    // The sheet of that name, or nullptr.
    const TSheetInfo* FindSheet(std::string_view Name) const;
    // Starts reading a sheet from its first row; one sheet at a time.
    std::unique_ptr<TOpenSheet> Open(const TSheetInfo& Sheet);
    const TSharedStrings& Strings() const { return FStrings; }
    // The styles part as it stands, empty when the workbook has none.
    std::string StylesXml();

private:
    std::string ReadPart(const std::string& Part, std::size_t Limit);

    TZipReader FZip;
    std::vector<TSheetInfo> FSheets;
    TSharedStrings FStrings;
    std::string FStylesPart;
};

// Tells what a file that is not a zip is, from its first bytes: an empty text when it may
// be a workbook, otherwise the Russian cause (an old binary .xls, an encrypted workbook).
std::string NotAWorkbookCause(const std::filesystem::path& File);

#pragma once

// The rows of one worksheet read as they come: each row with the number Excel shows
// and its cells' texts in column order. Shared strings are looked up, rich text runs
// joined, a formula gives its cached value; a number is given as the XML holds it
// ("0.85", "1E-3"), whatever its display format.

#include "SharedStrings.h"
#include "XmlReader.h"
#include "XmlScan.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TCellKind
{
    Text,
    Number,
    Boolean, // "0" or "1"
    Error,   // "#DIV/0!" and the like
};

struct TSheetCell
{
    std::size_t Column = 0; // counted from 0
    TCellKind Kind = TCellKind::Text;
    std::string_view Text;
    std::uint32_t Style = 0; // the cell's index into the workbook's cell formats
    // The number of the cell's text in the table of shared strings, when it is there.
    std::size_t SharedIndex = NotShared;

    static constexpr std::size_t NotShared = static_cast<std::size_t>(-1);
};

struct TColumnWidth
{
    std::size_t First = 0; // counted from 0
    std::size_t Last = 0;
    double Width = 0.0; // in characters, as the sheet declares it
};

struct TPlainCell;
struct TRowDigits;

// How a sheet's rows are read: the rows in the markup spreadsheets commonly write scanned
// straight from the bytes, anything else token by token; or every row token by token, the
// reading the scan must agree with.
enum class TSheetScan
{
    Common,
    Never,
};

class TSheetReader
{
public:
    static constexpr std::size_t MaxRows = 1048576;
    static constexpr std::size_t MaxColumns = 16384;
    static constexpr std::size_t MaxRowText = std::size_t{64} << 20;
    // A row longer than this is read token by token.
    static constexpr std::size_t MaxScannedRow = std::size_t{1} << 20;

    TSheetReader(TXmlReader& Xml, const TSharedStrings& Strings,
                 TSheetScan Scan = TSheetScan::Common);

    // The next row that holds a cell; false after the last. Views stay valid until the
    // next call. Throws TXmlError for a sheet that cannot be read.
    bool NextRow(std::size_t& Row, std::vector<TSheetCell>& Cells);

    // The column widths the sheet declares before its rows.
    const std::vector<TColumnWidth>& Widths() const { return FWidths; }
    // The merged ranges ("A1:F1") the sheet declares after its rows; after the last row.
    const std::vector<std::string>& Merged() const { return FMerged; }
    // How many rows, empty ones too, the scan has read; the others the tokens have.
    std::size_t ScannedRows() const { return FScannedRows; }

private:
    enum class TScanned
    {
        Row,     // a row with cells
        Empty,   // a row without any, read
        Unusual, // nothing read: the tokens are to read what comes
    };
    enum class TCellFault
    {
        None,
        NoSharedString,
        LongRow,
    };

    void ReadUntilRows();
    void ReadCell(std::vector<TSheetCell>& Cells);
    // The cell's value into FValue, up to the cell's end, token by token.
    void ReadCellContent();
    void ReadAfterRows();
    // Adds the cell of that type ("s", "n", …) and value, unless the value is empty.
    // Value stays readable until the next row when Held (it lies in the XML held).
    TCellFault AddCell(const TSheetCell& Cell, std::string_view Type, std::string_view Value,
                       bool Held, std::vector<TSheetCell>& Cells);
    void PlaceOwnTexts(std::vector<TSheetCell>& Cells) const;
    // The next row, when it is in the markup the scan reads, read from the bytes held
    // (more are read as it needs them); otherwise nothing is read and Cells is empty.
    TScanned ScanRow(std::size_t& Row, std::vector<TSheetCell>& Cells);
    TScanned ScanHeldRow(TXmlScan& Scan, std::size_t& Row, std::vector<TSheetCell>& Cells);
    const char* ScanCommonCell(const char* Pos, const char* End, const TRowDigits& Row,
                               std::size_t& NextColumn, std::vector<TSheetCell>& Cells);
    bool AddPlainCell(const TPlainCell& Plain, std::size_t& NextColumn,
                      std::vector<TSheetCell>& Cells);
    bool ScanCell(TXmlScan& Scan, std::size_t& NextColumn, std::vector<TSheetCell>& Cells);
    bool ScanValue(TXmlScan& Scan, std::string_view& Value, bool& Held);
    bool ScanInlineText(TXmlScan& Scan, std::string_view& Value, bool& Held);
    void OwnValue(std::string_view& Value, bool& Held);

    TXmlReader& FXml;
    const TSharedStrings& FStrings;
    TSheetScan FScan;
    std::vector<TColumnWidth> FWidths;
    std::vector<std::string> FMerged;
    bool FInRows = false;
    bool FEnded = false;
    std::size_t FLastRow = 0;
    std::size_t FScannedRows = 0;
    std::size_t FNextColumn = 0;
    std::string FRowText;
    std::vector<std::size_t> FOwnText; // cells whose text is in FRowText: its offset
    std::string FValue;
    std::string FDecoded; // a scanned text with its references decoded
};

// The column of a cell reference ("B12" → 1, "AA3" → 26); false when it is none.
bool ColumnOfReference(std::string_view Reference, std::size_t& Column);
// "A", "B", … "XFD".
std::string ColumnLetters(std::size_t Column);

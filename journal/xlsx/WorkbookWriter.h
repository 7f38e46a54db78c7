#pragma once

// An .xlsx workbook written sheet after sheet and row after row into a stream: each
// sheet's XML goes into the zip as it is made, so a sheet of any length costs the same
// small memory. Texts are written inline in their cells (no table of shared strings to
// keep); the styles are the caller's, given as the styles part's XML.

#include "../zip/ZipWriter.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class TWorkbookWriter
{
public:
    explicit TWorkbookWriter(std::ostream& Stream);

    // Starts a sheet. Rows above FrozenRows stay in view while scrolling (0: none).
    void BeginSheet(std::string_view Name, std::size_t FrozenRows);
    // The columns' widths in characters (0: the default). The rows written before this
    // are held until it is called, so that widths can be fitted to the first rows.
    void SetWidths(const std::vector<double>& Widths);
    // Rows numbered from 1, in increasing order; cells in increasing column order.
    void BeginRow(std::size_t Row);
    void Text(std::size_t Column, std::string_view Utf8, std::uint32_t Style = 0);
    // A number written as XML holds it: "0.85", "-1E-3".
    void Number(std::size_t Column, std::string_view Value, std::uint32_t Style = 0);
    void Boolean(std::size_t Column, bool Value, std::uint32_t Style = 0);
    void Error(std::size_t Column, std::string_view Value, std::uint32_t Style = 0);
    void EndRow();
    // Merged ranges ("A1:F1") are declared after the rows.
    void EndSheet(const std::vector<std::string>& Merged = {});

    // Writes the workbook's own parts and the zip's directory; the caller checks the
    // stream afterwards.
    void Finish(std::string_view StylesXml);

private:
    void Cell(std::size_t Column, std::uint32_t Style, std::string_view Type);
    void FlushSheet(bool Force);
    void WritePart(std::string_view Name, std::string_view Xml);

    TZipWriter FZip;
    std::vector<std::string> FSheetNames;
    std::string FXml;
    std::size_t FFrozenRows = 0;
    bool FHeadWritten = false;
    std::size_t FRow = 0;
    std::vector<std::string> FColumnLetters;
};

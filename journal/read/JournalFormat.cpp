/*
 * Works out from the first block of a CSV journal how the whole file is written.
 * DetectJournalFormat turns away empty and UTF-16 input, settles the encoding, tries the
 * separators until the parsed rows hold a header, and then counts decimal marks in the rows
 * beneath it. Each step needs the one before: header cells become UTF-8 text through the encoding,
 * and the decimal mark is sought through the separator and the header's columns. Both searches
 * parse the same head from its start with their own position.
 */
#include "JournalFormat.h"

#include "JournalColumns.h"
#include "JournalLayout.h"

#include <optional>
#include <string>
#include <string_view>

namespace
{

// Rows after the header whose numbers tell the journal's decimal mark.
constexpr std::size_t DecimalMarkRows = 200;

// The separator and the rows of the header: the first of ";", tab and "," with which the
// first rows hold a header.
std::optional<TJournalFormat> FindHeader(std::string_view Head, bool AtEnd, TEncoding Encoding)
{
    TCsvRecord Record;
    // The comma comes last because it also stands inside header names such as «Длина, м» and in
    // decimal numbers, so a file split by semicolons should match on those first.
    for (const char Separator : {';', '\t', ','})
    {
        std::size_t Pos = 0;
        THeaderCells Rows;
        std::string LineEnd;
        for (std::size_t Row = 1; Row <= HeaderSearchRows; ++Row)
        {
            // Anything but a complete record ends the rows for this separator; the header is then
            // sought among the rows read so far.
            if (ParseCsvRecord(Head, Pos, AtEnd, Separator, TCsvReader::MaxQuoted, Record) !=
                TRecordParse::Record)
            {
                break;
            }
            Rows.push_back(HeaderTexts(Record, Encoding));
            // The first line end that is not empty is kept. A head of one unterminated line has
            // none, and "\r\n" stands in below.
            LineEnd = LineEnd.empty() ? std::string(Record.LineEnd) : LineEnd;
        }
        TJournalFormat Format;
        if (SetHeader(Rows, Format))
        {
            Format.Dialect.Encoding = Encoding;
            Format.Dialect.Separator = Separator;
            Format.Dialect.LineEnd = LineEnd.empty() ? std::string("\r\n") : LineEnd;
            return Format;
        }
    }
    return std::nullopt;
}

// The decimal mark the journal's own numbers use, counted over its first rows; a comma
// when they show none, a point when fields are separated by commas.
char FindDecimalMark(std::string_view Head, bool AtEnd, const TJournalFormat& Format)
{
    const char Separator = Format.Dialect.Separator;
    if (Separator == ',')
    {
        return '.';
    }
    TCsvRecord Record;
    std::size_t Pos = 0;
    std::optional<TJournalLayout> Layout;
    std::size_t Commas = 0;
    std::size_t Points = 0;
    // Parsing starts again at the top, so the header rows count towards the limit: with the header
    // in row 3, rows 4 to 203 are examined.
    for (std::size_t Row = 1; Row <= Format.HeaderRow + DecimalMarkRows; ++Row)
    {
        if (ParseCsvRecord(Head, Pos, AtEnd, Separator, TCsvReader::MaxQuoted, Record) !=
            TRecordParse::Record)
        {
            break;
        }
        // HeaderRow is at least 1, so the layout is filled before any row below the header is
        // reached and dereferenced through it.
        if (Row == Format.HeaderRow)
        {
            try
            {
                Layout = ReadLayout(Format.Header);
            }
            catch (const TLayoutError& Error)
            {
                // Two columns of one meaning become a format error here, so the caller sees one
                // type for a journal that cannot be used.
                throw TJournalFormatError(Error.what());
            }
        }
        if (Row <= Format.HeaderRow)
        {
            continue;
        }
        for (const TColumn Column :
             {TColumn::Power, TColumn::Current, TColumn::Voltage, TColumn::PowerFactor,
              TColumn::Length, TColumn::Section, TColumn::DropLimit})
        {
            const std::size_t Index = Layout->At(Column);
            // Absent is the largest std::size_t, so this one test skips both a column the journal
            // lacks and a row too short to reach it.
            if (Index < Record.Fields.size())
            {
                const std::string_view Value = Record.Fields[Index].Value;
                // A cell counts at most once for each mark: "1.234,5" adds one to both and sways
                // nothing.
                Commas += Value.find(',') != std::string_view::npos ? 1 : 0;
                Points += Value.find('.') != std::string_view::npos ? 1 : 0;
            }
        }
    }
    return Points > Commas ? '.' : ',';
}

} // namespace

bool SetHeader(const THeaderCells& Rows, TJournalFormat& Format)
{
    const std::optional<THeaderSpan> Span = FindHeaderRows(Rows);
    if (!Span)
    {
        return false;
    }
    // The span counts rows from 0 and HeaderRow from 1: Top 1 and Lowest 2 give HeaderRow 3 and a
    // Header of two rows.
    Format.HeaderRow = Span->Lowest + 1;
    Format.Header.assign(Rows.begin() + static_cast<std::ptrdiff_t>(Span->Top),
                         Rows.begin() + static_cast<std::ptrdiff_t>(Span->Lowest) + 1);
    return true;
}

TJournalFormat DetectJournalFormat(TCsvReader& Reader)
{
    std::string_view Head = Reader.Head();
    const bool AtEnd = Reader.HeadIsWhole();
    if (Head.empty())
    {
        throw TJournalFormatError("файл пуст");
    }
    if (HasWideCharacterBom(Head) || LooksLikeUtf16(Head))
    {
        throw TJournalFormatError("текст в кодировке UTF-16 не читается; сохраните журнал "
                                  "как «CSV (разделители — точка с запятой)» или в UTF-8");
    }
    const TEncoding Encoding = DetectEncoding(Head, AtEnd);
    if (Encoding == TEncoding::Utf8WithBom)
    {
        // The mark is dropped from the reader and from the local view alike; left in either, it
        // would be part of the first header cell.
        Reader.SkipHead(Utf8Bom.size());
        Head.remove_prefix(Utf8Bom.size());
    }
    std::optional<TJournalFormat> Format = FindHeader(Head, AtEnd, Encoding);
    if (!Format)
    {
        throw TJournalFormatError("нет строки заголовка: ни в одной из первых " +
                                  std::to_string(HeaderSearchRows) + " строк нет столбца «" +
                                  std::string(ColumnInfo(TColumn::Power).Name) + "» или «" +
                                  std::string(ColumnInfo(TColumn::Current).Name) + "»");
    }
    Format->Dialect.DecimalMark = FindDecimalMark(Head, AtEnd, *Format);
    Reader.SetSeparator(Format->Dialect.Separator);
    return *Format;
}

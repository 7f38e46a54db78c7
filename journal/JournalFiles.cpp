/*
 * Opens the consumer list that the options point to and turns it into a load table, and words the
 * errors of files that cannot be used. The file is first told apart as a workbook or a text file.
 * A workbook has its sheet chosen and its rows' format detected, a text file goes through the CSV
 * reader, and either kind ends in the same table. Errors of the format, CSV, workbook, zip and XML
 * readers leave as one TUnusableFile whose text names the file.
 */
#include "JournalFiles.h"

#include "CsvReader.h"
#include "JournalFormat.h"
#include "SafeOutputFile.h"
#include "XlsxJournalRows.h"
#include "xlsx/Workbook.h"
#include "zip/ZipReader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

// The closing full stop is added here, so Cause is given without one.
std::string FileMessage(const std::filesystem::path& File, std::string_view Cause)
{
    return "Файл «" + PathText(File) + "»: " + std::string(Cause) + ".";
}

bool IsWorkbookFile(const std::filesystem::path& File)
{
    if (IsWorkbookPath(File))
    {
        return true;
    }
    // A file that does not open or is shorter than four bytes gives a smaller gcount and counts as
    // no workbook. OpenLoadTable then opens it as text and reports the failure to open itself.
    std::ifstream Stream(File, std::ios::binary);
    std::array<char, 4> Head{};
    Stream.read(Head.data(), Head.size());
    return Stream.gcount() == 4 && std::string_view(Head.data(), Head.size()) == "PK\x03\x04";
}

namespace
{

// The consumer list's sheet: the one named; in the journal's own workbook with none
// named, the first sheet that is not the journal's (the journal is no consumer list);
// in another workbook, its first.
std::string LoadsSheetOf(const TJournalOptions& Options, const std::filesystem::path& File)
{
    // An empty sheet name is handed on as it is for another file. Only the journal's own workbook
    // has to be opened here, to tell its sheets apart.
    if (!Options.LoadsSheet.empty() ||
        (!Options.Loads.empty() && !IsSameFile(Options.Loads, Options.Journal)))
    {
        return Options.LoadsSheet;
    }
    const TWorkbook Book(File);
    const std::vector<TSheetInfo>& Sheets = Book.Sheets();
    // Without Options.Sheet the journal is taken to be on the first sheet. Of sheets «А» and «Б»
    // this gives «Б», but with Options.Sheet «Б» it gives «А».
    const std::string JournalSheet =
        !Options.Sheet.empty() || Sheets.empty() ? Options.Sheet : Sheets.front().Name;
    const auto Other = std::find_if(Sheets.begin(), Sheets.end(),
                                    [&JournalSheet](const TSheetInfo& Sheet)
                                    { return Sheet.Name != JournalSheet; });
    if (Other == Sheets.end())
    {
        throw TJournalFormatError("в книге журнала нет другого листа, со списком нагрузок");
    }
    return Other->Name;
}

} // namespace

std::optional<TLoadTable> OpenLoadTable(const TJournalOptions& Options, TEncoding JournalEncoding)
{
    const std::filesystem::path& File = Options.Loads.empty() ? Options.Journal : Options.Loads;
    try
    {
        if (IsWorkbookFile(File))
        {
            const std::string Sheet = LoadsSheetOf(Options, File);
            const std::string Name = "«" + PathText(File.filename()) + "»" +
                                     (Sheet.empty() ? "" : ", лист «" + Sheet + "»");
            TXlsxJournalRows Rows(File, Sheet);
            const TJournalFormat Loads = Rows.DetectFormat();
            return TLoadTable(Rows, Loads, Name, JournalEncoding);
        }
        std::ifstream Stream(File, std::ios::in | std::ios::binary);
        if (!Stream.is_open())
        {
            throw TUnusableFile(FileMessage(File, "файл не открывается для чтения"));
        }
        TCsvReader Reader(Stream);
        const TJournalFormat Loads = DetectJournalFormat(Reader);
        return TLoadTable(Reader, Loads, "«" + PathText(File.filename()) + "»", JournalEncoding);
    }
    catch (const TJournalFormatError& Error)
    {
        throw TUnusableFile(FileMessage(File, Error.what()));
    }
    catch (const TCsvReadError& Error)
    {
        throw TUnusableFile(FileMessage(File, Error.what()));
    }
    catch (const TWorkbookError& Error)
    {
        throw TUnusableFile(FileMessage(File, Error.what()));
    }
    catch (const TZipError& Error)
    {
        throw TUnusableFile(FileMessage(File, Error.what()));
    }
    catch (const TXmlError& Error)
    {
        throw TUnusableFile(FileMessage(File, Error.what()));
    }
}

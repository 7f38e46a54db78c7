#include "JournalRun.h"

#include "CableCatalogue.h"
#include "CsvReader.h"
#include "CsvWriter.h"
#include "JournalCalculator.h"
#include "JournalLayout.h"
#include "JournalReport.h"
#include "JournalValues.h"
#include "LineParser.h"
#include "NumberText.h"
#include "ResultFields.h"
#include "SafeOutputFile.h"

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace
{

// The header must stand among the first rows; above it a title may stand.
constexpr std::size_t HeaderSearchRows = 50;
// Rows after the header whose numbers tell the journal's decimal mark.
constexpr std::size_t DecimalMarkRows = 200;
// How often the progress is told, in records.
constexpr std::size_t ProgressStep = 8192;
// How many failed lines are listed on the error stream; all are in the result.
constexpr std::size_t ListedFailures = 20;

// A file that the journal program cannot use at all; what() names it.
class TUnusable : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

std::string FileMessage(const std::filesystem::path& File, std::string_view Cause)
{
    return "Файл «" + PathText(File) + "»: " + std::string(Cause) + ".";
}

// Numbers are read with a decimal comma or point, whatever the program was told before.
class TCommaSeparatorScope
{
public:
    TCommaSeparatorScope() : FSaved(DecimalSeparator()) { SetDecimalSeparator(","); }
    ~TCommaSeparatorScope() { SetDecimalSeparator(FSaved); }
    TCommaSeparatorScope(const TCommaSeparatorScope&) = delete;
    TCommaSeparatorScope& operator=(const TCommaSeparatorScope&) = delete;

private:
    std::string FSaved;
};

struct THeaderPlace
{
    char Separator = ';';
    std::size_t Row = 0; // 1-based
};

// The separator and the row of the header: the first of ";", tab and "," with which one
// of the first rows names the power or the current column.
std::optional<THeaderPlace> FindHeader(std::string_view Head, bool AtEnd, TEncoding Encoding)
{
    TCsvRecord Record;
    for (const char Separator : {';', '\t', ','})
    {
        std::size_t Pos = 0;
        for (std::size_t Row = 1; Row <= HeaderSearchRows; ++Row)
        {
            if (ParseCsvRecord(Head, Pos, AtEnd, Separator, TCsvReader::MaxQuoted, Record) !=
                TRecordParse::Record)
            {
                break;
            }
            if (IsHeaderRecord(Record, Encoding))
            {
                return THeaderPlace{Separator, Row};
            }
        }
    }
    return std::nullopt;
}

// The decimal mark the journal's own numbers use, counted over its first rows; a comma
// when they show none, a point when fields are separated by commas.
char FindDecimalMark(std::string_view Head, bool AtEnd, const THeaderPlace& Place,
                     TEncoding Encoding)
{
    if (Place.Separator == ',')
    {
        return '.';
    }
    TCsvRecord Record;
    std::size_t Pos = 0;
    std::optional<TJournalLayout> Layout;
    std::size_t Commas = 0;
    std::size_t Points = 0;
    for (std::size_t Row = 1; Row <= Place.Row + DecimalMarkRows; ++Row)
    {
        if (ParseCsvRecord(Head, Pos, AtEnd, Place.Separator, TCsvReader::MaxQuoted, Record) !=
            TRecordParse::Record)
        {
            break;
        }
        if (Row == Place.Row)
        {
            Layout = ReadLayout(Record, Encoding);
        }
        if (Row <= Place.Row)
        {
            continue;
        }
        for (const TColumn Column :
             {TColumn::Power, TColumn::Current, TColumn::Voltage, TColumn::PowerFactor,
              TColumn::Length, TColumn::Section, TColumn::DropLimit})
        {
            const std::size_t Index = Layout->At(Column);
            if (Index < Record.Fields.size())
            {
                const std::string_view Value = Record.Fields[Index].Value;
                Commas += Value.find(',') != std::string_view::npos ? 1 : 0;
                Points += Value.find('.') != std::string_view::npos ? 1 : 0;
            }
        }
    }
    return Points > Commas ? '.' : ',';
}

std::string LineEndOf(std::string_view Head, bool AtEnd, const THeaderPlace& Place)
{
    TCsvRecord Record;
    std::size_t Pos = 0;
    for (std::size_t Row = 1; Row <= Place.Row; ++Row)
    {
        ParseCsvRecord(Head, Pos, AtEnd, Place.Separator, TCsvReader::MaxQuoted, Record);
    }
    return Record.LineEnd.empty() ? std::string("\r\n") : std::string(Record.LineEnd);
}

std::filesystem::path FindCatalogue(const TJournalOptions& Options)
{
    if (!Options.Catalogue.empty())
    {
        return Options.Catalogue;
    }
    for (const std::filesystem::path& Place : Options.CatalogueSearch)
    {
        std::error_code Error;
        if (std::filesystem::is_regular_file(Place, Error))
        {
            return Place;
        }
    }
    return {};
}

class TJournalRun
{
public:
    TJournalRun(const TJournalOptions& Options, std::ostream& Out, std::ostream& Err,
                const TJournalProgress& Progress)
        : FOptions(Options), FOut(Out), FErr(Err), FProgress(Progress)
    {
        FResultPath = Options.Result.empty() ? DefaultResultPath(Options.Journal) : Options.Result;
    }

    int Run();
    const TJournalSummary& Summary() const { return FSummary; }

private:
    void CheckPaths() const;
    void LoadCatalogue();
    void DetectDialect(TCsvReader& Reader);
    void ProcessRecords(TCsvReader& Reader, TCsvWriter& Writer);
    void WriteHeader(const TCsvRecord& Record, TCsvWriter& Writer);
    void WriteInputFields(const TCsvRecord& Record, TCsvWriter& Writer) const;
    void WriteExtraFields(const TCsvRecord& Record, TCsvWriter& Writer) const;
    bool HasExtraFields(const TCsvRecord& Record) const;
    void ProcessLine(const TCsvRecord& Record, std::size_t Row, TCsvWriter& Writer);
    void Fail(std::size_t Row, std::string Message);
    void AddToReport(const TCsvRecord& Record, std::size_t Row, TRowKind Kind);
    std::string CellText(const TCsvRecord& Record, TColumn Column) const;
    void Finish();

    const TJournalOptions& FOptions;
    std::ostream& FOut;
    std::ostream& FErr;
    const TJournalProgress& FProgress;
    std::filesystem::path FResultPath;
    std::filesystem::path FCataloguePath;

    TJournalCalculator FCalculator;
    TCsvDialect FDialect;
    THeaderPlace FHeaderPlace;
    std::optional<TJournalLayout> FLayout;
    std::optional<TLineParser> FParser;
    std::optional<TResultFields> FResultFields;
    std::unique_ptr<TJournalReport> FReport;
    TJournalSummary FSummary;

    TLineInput FLine;
    TLineResult FResult;
    std::string FError;
    std::size_t FListed = 0;
};

void TJournalRun::CheckPaths() const
{
    const std::filesystem::path& Journal = FOptions.Journal;
    std::error_code Error;
    if (!std::filesystem::exists(Journal, Error))
    {
        throw TUnusable(FileMessage(Journal, "нет такого файла"));
    }
    if (std::filesystem::is_directory(Journal, Error))
    {
        throw TUnusable(FileMessage(Journal, "это папка, а не файл журнала"));
    }
    if (IsSameFile(Journal, FResultPath))
    {
        throw TUnusable(FileMessage(FResultPath,
                                    "это сам журнал; журнал только читается, результат "
                                    "записывается в другой файл (ключ -o)"));
    }
    if (!FOptions.Report.empty() &&
        (IsSameFile(Journal, FOptions.Report) || IsSameFile(FResultPath, FOptions.Report)))
    {
        throw TUnusable(
            FileMessage(FOptions.Report, "отчёт нельзя записать поверх журнала или результата"));
    }
}

void TJournalRun::LoadCatalogue()
{
    FCataloguePath = FindCatalogue(FOptions);
    if (FCataloguePath.empty())
    {
        FErr << "Каталог марок кабелей Cables.csv не найден: строки с маркой кабеля не будут "
                "рассчитаны (укажите каталог ключом --catalogue).\n";
        return;
    }
    try
    {
        ReadCableCatalogue(FCataloguePath, [this](TCatalogueEntry&& Entry)
                           { FCalculator.AppendCatalogueEntry(std::move(Entry)); });
    }
    catch (const TCatalogueError& Error)
    {
        throw TUnusable(Error.what());
    }
}

void TJournalRun::DetectDialect(TCsvReader& Reader)
{
    std::string_view Head = Reader.Head();
    const bool AtEnd = Reader.HeadIsWhole();
    if (Head.empty())
    {
        throw TUnusable(FileMessage(FOptions.Journal, "файл пуст"));
    }
    if (HasWideCharacterBom(Head))
    {
        throw TUnusable(FileMessage(FOptions.Journal,
                                    "текст в кодировке UTF-16 не читается; сохраните журнал "
                                    "как «CSV (разделители — точка с запятой)» или в UTF-8"));
    }
    FDialect.Encoding = DetectEncoding(Head, AtEnd);
    if (FDialect.Encoding == TEncoding::Utf8WithBom)
    {
        Reader.SkipHead(Utf8Bom.size());
        Head.remove_prefix(Utf8Bom.size());
    }
    const std::optional<THeaderPlace> Place = FindHeader(Head, AtEnd, FDialect.Encoding);
    if (!Place)
    {
        throw TUnusable(FileMessage(FOptions.Journal,
                                    "нет строки заголовка: ни в одной из первых " +
                                        std::to_string(HeaderSearchRows) + " строк нет столбца «" +
                                        std::string(ColumnInfo(TColumn::Power).Name) + "» или «" +
                                        std::string(ColumnInfo(TColumn::Current).Name) + "»"));
    }
    FHeaderPlace = *Place;
    FDialect.Separator = Place->Separator;
    try
    {
        FDialect.DecimalMark = FindDecimalMark(Head, AtEnd, *Place, FDialect.Encoding);
    }
    catch (const TLayoutError& Error)
    {
        throw TUnusable(FileMessage(FOptions.Journal, Error.what()));
    }
    FDialect.LineEnd = LineEndOf(Head, AtEnd, *Place);
    Reader.SetSeparator(Place->Separator);
}

void TJournalRun::WriteHeader(const TCsvRecord& Record, TCsvWriter& Writer)
{
    try
    {
        FLayout = ReadLayout(Record, FDialect.Encoding);
    }
    catch (const TLayoutError& Error)
    {
        throw TUnusable(FileMessage(FOptions.Journal, Error.what()));
    }
    FParser.emplace(*FLayout, FDialect.Encoding);
    WriteInputFields(Record, Writer);
    for (const std::string_view Name : ResultColumnNames())
    {
        Writer.WriteSeparator();
        Writer.WriteText(Name);
    }
    WriteExtraFields(Record, Writer);
    Writer.EndRecord();
}

void TJournalRun::WriteInputFields(const TCsvRecord& Record, TCsvWriter& Writer) const
{
    if (FLayout->KeepsAll && Record.Fields.size() == FLayout->FieldCount())
    {
        Writer.WriteRaw(Record.Raw); // the fields with their separators, as they were
        return;
    }
    bool First = true;
    for (std::size_t Index = 0; Index < FLayout->FieldCount(); ++Index)
    {
        if (!FLayout->Kept[Index])
        {
            continue;
        }
        if (!First)
        {
            Writer.WriteSeparator();
        }
        First = false;
        if (Index < Record.Fields.size())
        {
            Writer.WriteRaw(Record.Fields[Index].Raw);
        }
    }
}

bool TJournalRun::HasExtraFields(const TCsvRecord& Record) const
{
    for (std::size_t Index = FLayout->FieldCount(); Index < Record.Fields.size(); ++Index)
    {
        if (!TrimmedCell(Record.Fields[Index].Value).empty())
        {
            return true;
        }
    }
    return false;
}

// Fields beyond the header's are kept after the results, so that none is lost and the
// results still stand under their headings.
void TJournalRun::WriteExtraFields(const TCsvRecord& Record, TCsvWriter& Writer) const
{
    if (!HasExtraFields(Record))
    {
        return;
    }
    for (std::size_t Index = FLayout->FieldCount(); Index < Record.Fields.size(); ++Index)
    {
        Writer.WriteSeparator();
        Writer.WriteRaw(Record.Fields[Index].Raw);
    }
}

void TJournalRun::Fail(std::size_t Row, std::string Message)
{
    FError = "Строка " + std::to_string(Row) + ": " + Message;
    if (FListed < ListedFailures)
    {
        FErr << FError << '\n';
    }
    ++FListed;
}

std::string TJournalRun::CellText(const TCsvRecord& Record, TColumn Column) const
{
    const std::size_t Index = FLayout->At(Column);
    if (Index >= Record.Fields.size())
    {
        return {};
    }
    return std::string(TrimmedCell(ToUtf8(Record.Fields[Index].Value, FDialect.Encoding)));
}

void TJournalRun::AddToReport(const TCsvRecord& Record, std::size_t Row, TRowKind Kind)
{
    TReportLine Line;
    Line.Row = Row;
    Line.Position = CellText(Record, TColumn::Position);
    Line.Consumer = CellText(Record, TColumn::Consumer);
    Line.From = CellText(Record, TColumn::From);
    Line.To = CellText(Record, TColumn::To);
    if (Kind == TRowKind::Line)
    {
        Line.Load = FLine.LoadIsPower ? CellText(Record, TColumn::Power) + " кВт"
                                      : CellText(Record, TColumn::Current) + " А";
        Line.Voltage = FLine.Voltage ? std::string(*FLine.Voltage) : "380";
        Line.Cable = FCalculator.CableName(FLine);
    }
    else
    {
        Line.Load = CellText(Record, TColumn::Power) + CellText(Record, TColumn::Current);
        Line.Voltage = CellText(Record, TColumn::Voltage);
        Line.Cable = CellText(Record, TColumn::Brand) + CellText(Record, TColumn::Material);
    }
    Line.Length = CellText(Record, TColumn::Length);
    FReport->AddLine(Line, FResult, FError);
}

void TJournalRun::ProcessLine(const TCsvRecord& Record, std::size_t Row, TCsvWriter& Writer)
{
    FError.clear();
    TRowKind Kind = TRowKind::Bad;
    std::string Problem;
    if (Record.UnclosedQuote)
    {
        Problem = "кавычка открыта и не закрыта; строка прочитана так, как будто кавычек нет";
    }
    else if (HasExtraFields(Record))
    {
        Problem = "в строке больше полей, чем столбцов в заголовке (" +
                  std::to_string(Record.Fields.size()) + " вместо " +
                  std::to_string(FLayout->FieldCount()) + "); лишние записаны после результата";
    }
    else
    {
        Kind = FParser->Parse(Record, FLine, Problem);
    }

    WriteInputFields(Record, Writer);
    if (Kind == TRowKind::Blank)
    {
        TResultFields::WriteEmpty(Writer);
        Writer.EndRecord();
        return;
    }
    FResult.Computed = false;
    FResult.Governing = TGoverning::None;
    FResult.Error.clear();
    if (Kind == TRowKind::Line)
    {
        FCalculator.Compute(FLine, FResult);
        Problem = FResult.Error;
    }
    if (!Problem.empty())
    {
        Fail(Row, std::move(Problem));
    }
    FResultFields->Write(FResult, FError, Writer);
    WriteExtraFields(Record, Writer);
    Writer.EndRecord();

    if (FError.empty())
    {
        if (FReport)
        {
            const std::string Cable = FCalculator.CableName(FLine);
            FSummary.Add(FResult, &Cable);
        }
        else
        {
            FSummary.Add(FResult, nullptr);
        }
    }
    else
    {
        FSummary.AddFailed();
    }
    if (FReport)
    {
        AddToReport(Record, Row, Kind);
    }
}

void TJournalRun::ProcessRecords(TCsvReader& Reader, TCsvWriter& Writer)
{
    TCsvRecord Record;
    std::size_t Row = 0;
    while (Reader.Next(Record))
    {
        ++Row;
        if (Row < FHeaderPlace.Row)
        {
            Writer.WriteRaw(Record.Raw); // a title above the header, as it was
            Writer.EndRecord();
        }
        else if (Row == FHeaderPlace.Row)
        {
            WriteHeader(Record, Writer);
        }
        else
        {
            ProcessLine(Record, Row, Writer);
        }
        if (FProgress && Row % ProgressStep == 0)
        {
            FProgress(Row, false);
        }
    }
    if (FProgress)
    {
        FProgress(Row, true);
    }
}

void TJournalRun::Finish()
{
    if (FListed > ListedFailures)
    {
        FErr << "… и ещё " << FListed - ListedFailures << " строк с ошибками (все — в столбце «"
             << ResultColumnNames().back() << "» результата).\n";
    }
    FOut << "Проверено строк: " << FSummary.Lines << ", не прошли проверку: " << FSummary.Failed
         << " (сечение определил нагрев: " << FSummary.ByHeating
         << ", падение напряжения: " << FSummary.ByVoltageDrop
         << ", заданное сечение подходит: " << FSummary.Given << ").\n"
         << "Результат: " << PathText(FResultPath) << '\n';
    if (FReport)
    {
        FOut << "Отчёт: " << PathText(FOptions.Report) << '\n';
    }
}

int TJournalRun::Run()
{
    CheckPaths();
    LoadCatalogue();

    std::ifstream Journal(FOptions.Journal, std::ios::in | std::ios::binary);
    if (!Journal.is_open())
    {
        throw TUnusable(FileMessage(FOptions.Journal, "файл не открывается для чтения"));
    }
    TCsvReader Reader(Journal);
    try
    {
        DetectDialect(Reader);
    }
    catch (const TCsvReadError& Error)
    {
        throw TUnusable(FileMessage(FOptions.Journal, Error.what()));
    }
    FResultFields.emplace(FDialect.DecimalMark, FDialect.Encoding);

    try
    {
        TSafeOutputFile Result(FResultPath);
        if (!FOptions.Report.empty())
        {
            try
            {
                FReport = std::make_unique<TJournalReport>(
                    FOptions.Report, PathText(FOptions.Journal),
                    FCataloguePath.empty() ? std::string("не найден") : PathText(FCataloguePath));
            }
            catch (const TOutputError& Error)
            {
                throw TUnusable(FileMessage(FOptions.Report, Error.what()));
            }
        }
        TCsvWriter Writer(Result.Stream(), FDialect);
        Writer.WriteBom();
        try
        {
            ProcessRecords(Reader, Writer);
        }
        catch (const TCsvReadError& Error)
        {
            throw TUnusable(FileMessage(FOptions.Journal, Error.what()));
        }
        Writer.Flush();
        Result.Commit();
        if (FReport)
        {
            try
            {
                FReport->Commit(FSummary);
            }
            catch (const TOutputError& Error)
            {
                throw TUnusable(FileMessage(FOptions.Report, Error.what()));
            }
        }
    }
    catch (const TOutputError& Error)
    {
        throw TUnusable(FileMessage(FResultPath, Error.what()));
    }
    Finish();
    return FSummary.Failed > 0 ? JournalLinesFailed : JournalPassed;
}

} // namespace

std::filesystem::path DefaultResultPath(const std::filesystem::path& Journal)
{
    std::filesystem::path Result = Journal;
    Result.replace_extension();
    Result += ".result.csv";
    return Result;
}

int RunJournal(const TJournalOptions& Options, std::ostream& Out, std::ostream& Err,
               const TJournalProgress& Progress, TJournalSummary* Summary)
{
    const TCommaSeparatorScope Separator;
    try
    {
        TJournalRun Run(Options, Out, Err, Progress);
        const int Code = Run.Run();
        if (Summary != nullptr)
        {
            *Summary = Run.Summary();
        }
        return Code;
    }
    catch (const TUnusable& Error)
    {
        Err << Error.what() << '\n';
        return JournalUnusable;
    }
}

/*
 * Turns the program's arguments into TJournalOptions, or into a printed text and an exit code when
 * there is nothing to run. CLI11 does the parsing: each option is bound to a variable that it
 * fills during App.parse, and the values that need checking or converting go through local strings
 * first. After the parse the allowance is checked, paths are made from UTF-8 text and the --loads
 * value is split into file and sheet. The help text takes its list of columns from the same table
 * that describes them to the program.
 */
#include "JournalCommandLine.h"

#include "CableOrder.h"
#include "JournalColumns.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

namespace
{

// «FILE:SHEET» split at its last colon, unless that colon is a drive's («C:\…») or is
// followed by a folder's separator.
std::pair<std::string, std::string> SplitLoads(const std::string& Loads)
{
    // The last colon counts, so «C:\a.xlsx:Loads» gives the file «C:\a.xlsx» and the sheet
    // «Loads», while «C:\a.xlsx» alone stays whole. «:Loads» gives an empty file name, which the
    // caller keeps as an empty path.
    const std::size_t Colon = Loads.rfind(':');
    if (Colon == std::string::npos ||
        (Colon == 1 && Loads.size() > 2 && (Loads[2] == '\\' || Loads[2] == '/')) ||
        Loads.find_first_of("/\\", Colon) != std::string::npos)
    {
        return {Loads, {}};
    }
    return {Loads.substr(0, Colon), Loads.substr(Colon + 1)};
}

// Going through u8string tells the path that the bytes are UTF-8; a path built from a plain string
// would read them in the system's narrow encoding, which on Windows need not be UTF-8.
std::filesystem::path Utf8Path(const std::string& Text)
{
    return std::filesystem::path(std::u8string(Text.begin(), Text.end()));
}

constexpr const char* Description =
    "korvel-journal — проверка кабельного журнала судна: для каждого потребителя ток или "
    "мощность, сечение по нагреву (тем же расчётом, что в окне «Выбор кабеля по нагрузке»), "
    "падение напряжения на длине линии, стойкость к току КЗ, согласование с защитой и итоговое "
    "сечение с указанием, что его определило.";

// The column list is inserted by JournalColumnsHelp, so the footer and that function's other
// callers show the same text. The exit codes named at the end are part of what users rely on and
// must agree with the values the program returns.
std::string Footer()
{
    std::ostringstream Text;
    Text << "Журнал — книга Excel (.xlsx: первый лист или лист, названный ключом --sheet) или "
            "файл CSV, как его сохраняет электронная таблица: поля через «;», "
            "десятичная запятая (точка тоже читается), кодировка Windows-1251 или UTF-8. "
            "Первая строка с названиями столбцов — заголовок; порядок столбцов любой, "
            "регистр букв не важен, незнакомые столбцы переносятся в результат как есть.\n\n"
         << JournalColumnsHelp()
         << "\nРезультат: столбцы журнала без изменений, затем «Ток расчётный, А», «Мощность "
            "расчётная, кВт», «Сечение по нагреву, мм2», «Допустимый ток, А», «Загрузка, %», "
            "«Падение напряжения, %», «Падение напряжения, В», «Сечение итоговое, мм2», "
            "«Определило» (нагрев, падение напряжения, ток КЗ, защита или задано) и «Ошибка»; "
            "если в журнале есть столбцы тока КЗ или защиты — ещё «k», «Сечение по КЗ, мм2», "
            "«Защита, А» и «Iz, А». Без ключа -o "
            "результат записывается рядом с журналом: для книги — в ИМЯ.result.xlsx (с листом "
            "«Итог»), для CSV — в ИМЯ.result.csv.\n\n"
            "Код выхода: 0 — все строки прошли проверку, 1 — есть строки с ошибками, 2 — "
            "файл нельзя использовать (нет файла, нет заголовка, нет столбца нагрузки).";
    return Text.str();
}

// CLI11 words its messages in English; the three a user meets are said again in Russian.
std::string Russian(const CLI::Error& Error)
{
    // The message is cut at its first colon: Before then holds the option's name for a mismatch,
    // and After the list of words for extra arguments. Without a colon, Before is the whole
    // message and After is empty.
    std::string What = Error.what();
    const std::size_t Colon = What.find(':');
    const std::string Before = What.substr(0, Colon);
    const std::string After = Colon == std::string::npos
                                  ? std::string()
                                  : What.substr(What.find_first_not_of(' ', Colon + 1));
    // JOURNAL is the only option marked as required, so this error can mean nothing else. Marking
    // another one as required would make this wording wrong.
    if (dynamic_cast<const CLI::RequiredError*>(&Error) != nullptr)
    {
        return "не указан файл журнала";
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&Error) != nullptr)
    {
        // CLI11 lists them last first.
        std::istringstream Words(After);
        // The words are split at white space and joined again from the back, so «c b a» is shown
        // as «a b c», in the order they were typed.
        std::vector<std::string> Extras{std::istream_iterator<std::string>(Words), {}};
        std::string Listed;
        for (auto Extra = Extras.rbegin(); Extra != Extras.rend(); ++Extra)
        {
            Listed += (Listed.empty() ? "" : " ") + *Extra;
        }
        return "лишние аргументы: " + Listed;
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&Error) != nullptr)
    {
        return "после ключа " + Before + " нужно имя файла";
    }
    // Other errors keep the wording of CLI11 in English.
    return What;
}

} // namespace

std::string JournalColumnsHelp()
{
    std::ostringstream Text;
    Text << "Столбцы (название в заголовке; что в нём пишут; если пусто):\n";
    // Names, other accepted names and start values all come from JournalColumns(), so a column
    // added there appears in the help without a change here.
    for (const TColumnInfo& Info : JournalColumns())
    {
        Text << "  " << Info.Name;
        for (const std::string_view Other : Info.OtherNames)
        {
            Text << " | " << Other;
        }
        Text << " — " << Info.Accepted;
        if (!Info.StartValue.empty())
        {
            Text << "; если пусто: " << Info.StartValue;
        }
        Text << '\n';
    }
    Text << "Нужен столбец «Мощность, кВт» или «Ток, А»; в строке задают одно из двух. Марку "
            "кабеля ищут в каталоге, как в окне; без марки задают материал изоляции и (или) "
            "температуру жилы. С заданным сечением строка проверяется, а не подбирается.\n";
    return Text.str();
}

// An empty result means that the caller should stop with ExitCode, the text having been written
// already: help to Out, errors to Err. On success ExitCode is left as it was, so the caller must
// not read it then.
std::optional<TJournalOptions> ParseJournalCommandLine(const std::vector<std::string>& Arguments,
                                                       std::ostream& Out, std::ostream& Err,
                                                       int& ExitCode)
{
    CLI::App App(Description, "korvel-journal");
    App.footer(Footer());
    // These labels, the group names and the type names below only shape the help; they do not
    // affect how arguments are parsed.
    App.get_formatter()->label("Usage", "Запуск");
    App.get_formatter()->label("Positionals", "Аргументы");
    App.get_formatter()->label("OPTIONS", "КЛЮЧИ");
    App.get_formatter()->label("REQUIRED", "(обязательно)");
    App.get_formatter()->column_width(28);
    App.set_help_flag("-h,--help", "показать эту справку")->group("Ключи");
    // The same command line on every system: "/" begins a path, never an option.
    App.allow_windows_style_options(false);

    // CLI11 keeps references to these strings and writes to them during App.parse, so they must
    // stay alive until it returns. An option that is not given leaves its string empty, which the
    // code after the parse takes as absent.
    std::string Journal;
    std::string Result;
    std::string Report;
    std::string Diagram;
    std::string Catalogue;
    std::string Sheet;
    App.add_option("JOURNAL", Journal, "кабельный журнал: книга Excel (.xlsx) или CSV")
        ->required()
        ->type_name("")
        ->group("Аргументы");
    App.add_option("--sheet", Sheet, "лист книги .xlsx; по умолчанию первый")
        ->type_name("ЛИСТ")
        ->group("Ключи");
    App.add_option("-o,--output", Result,
                   "файл результата: .xlsx — книга, иначе CSV; по умолчанию ИМЯ.result.xlsx "
                   "рядом с книгой, ИМЯ.result.csv рядом с CSV")
        ->type_name("RESULT")
        ->group("Ключи");
    std::string Loads;
    App.add_option("--loads", Loads,
                   "нагрузки из списка потребителей: CSV или книга, после двоеточия — лист "
                   "(«:ЛИСТ» — лист этой же книги); связь по обозначению кабеля, позиции или "
                   "наименованию")
        ->type_name("FILE[:SHEET]")
        ->group("Ключи");
    App.add_option("--report", Report, "отчёт HTML для просмотра и печати (A4, альбомная)")
        ->type_name("REPORT.html")
        ->group("Ключи");
    App.add_option("--diagram", Diagram,
                   "однолинейная схема сети по «Откуда» и «Куда» — рисунок SVG")
        ->type_name("FILE.svg")
        ->group("Ключи");
    App.add_option("--catalogue", Catalogue,
                   "каталог марок кабелей; по умолчанию Cables.csv в текущей папке, рядом с "
                   "журналом или установленный с программой")
        ->type_name("Cables.csv")
        ->group("Ключи");

    // The title, names and revision are plain text, so they are bound straight to the fields of
    // Options, which must therefore exist before the parse.
    TJournalOptions Options;
    App.add_option("--title", Options.Title, "заголовок отчёта (по умолчанию «Кабельный журнал»)")
        ->type_name("ТЕКСТ")
        ->group("Ключи");
    App.add_option("--project", Options.Project, "судно или проект, в шапке отчёта")
        ->type_name("ТЕКСТ")
        ->group("Ключи");
    App.add_option("--revision", Options.Revision, "редакция документа")
        ->type_name("ТЕКСТ")
        ->group("Ключи");
    App.add_option("--author", Options.Author, "кто разработал: в шапке отчёта и в его подписях")
        ->type_name("ФИО")
        ->group("Ключи");
    App.add_option("--checker", Options.Checker, "кто проверил, в подписях отчёта")
        ->type_name("ФИО")
        ->group("Ключи");
    App.add_option("--norm-control", Options.NormController, "нормоконтролёр, в подписях отчёта")
        ->type_name("ФИО")
        ->group("Ключи");
    App.add_option("--approver", Options.Approver, "кто утвердил, в подписях отчёта")
        ->type_name("ФИО")
        ->group("Ключи");
    // Read as text rather than as a number, so that AllowanceValue decides what is accepted and
    // the refusal can quote exactly what was typed.
    std::string Allowance;
    App.add_option("--allowance", Allowance,
                   "запас на разделку, % к длинам кабеля к заказу (отчёт и лист «Итог»)")
        ->type_name("ПРОЦЕНТЫ")
        ->group("Ключи");

    // The vector form of App.parse takes the arguments last first. «prog a.csv --sheet S» becomes
    // «S --sheet a.csv prog», which puts the program's name at the back, where pop_back removes
    // it. An empty list has no name to remove.
    std::vector<std::string> Reversed(Arguments.rbegin(), Arguments.rend());
    if (!Reversed.empty())
    {
        Reversed.pop_back(); // the program's name
    }
    // CallForHelp is itself a ParseError, so it has to be caught first; in the other order a
    // request for help would be printed as an error and end with JournalUnusable.
    try
    {
        App.parse(Reversed);
    }
    catch (const CLI::CallForHelp&)
    {
        Out << App.help();
        ExitCode = 0;
        return std::nullopt;
    }
    catch (const CLI::ParseError& Error)
    {
        Err << "korvel-journal: " << Russian(Error) << ". Справка: korvel-journal --help\n";
        ExitCode = JournalUnusable;
        return std::nullopt;
    }

    // This check has to stand before the value is dereferenced below, since AllowanceValue gives
    // nothing for a text it refuses. An empty text passes and counts as no allowance, 0.0.
    if (!Allowance.empty() && !AllowanceValue(Allowance))
    {
        Err << "korvel-journal: --allowance " << Allowance
            << ": ожидается запас в процентах, число от 0 до 100. Справка: korvel-journal "
               "--help\n";
        ExitCode = JournalUnusable;
        return std::nullopt;
    }
    Options.Allowance = Allowance.empty() ? 0.0 : *AllowanceValue(Allowance);
    Options.Journal = Utf8Path(Journal);
    Options.Sheet = Sheet;
    // An empty path stands for an option that was not given; no default name is chosen here.
    Options.Result = Result.empty() ? std::filesystem::path() : Utf8Path(Result);
    Options.Report = Report.empty() ? std::filesystem::path() : Utf8Path(Report);
    Options.Diagram = Diagram.empty() ? std::filesystem::path() : Utf8Path(Diagram);
    Options.Catalogue = Catalogue.empty() ? std::filesystem::path() : Utf8Path(Catalogue);
    // JoinLoads is needed beside the path: with «:ЛИСТ» the path is empty as well, and only this
    // flag tells a sheet of the journal's own book from no --loads at all.
    if (!Loads.empty())
    {
        Options.JoinLoads = true;
        const auto [File, LoadsSheet] = SplitLoads(Loads);
        Options.Loads = File.empty() ? std::filesystem::path() : Utf8Path(File);
        Options.LoadsSheet = LoadsSheet;
    }
    return Options;
}

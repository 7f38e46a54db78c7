/*
 * Describes the journal's columns and recognises header cells by name. JournalColumns holds one
 * table of input columns, from which the folded name list behind ColumnNamed is made;
 * IsResultColumn searches a second list, folded from the result names. Each table or list that
 * needs computing is built on first use and then kept for the rest of the run. Header and known
 * names go through the same SpreadsheetKey fold and must then be equal in full. The table has to
 * follow the order of TColumn, because ColumnInfo uses the enum value as an index.
 */
#include "JournalColumns.h"

#include "TextFold.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Kept apart from ResultNames, but IsResultColumn knows both lists. The array's size is fixed by
// its count constant: one name too many does not compile, while one too few compiles and leaves an
// empty name at the end.
const std::array<std::string_view, NetworkResultColumnCount> NetworkResultNames = {
    "Падение от источника, %",
    "Путь от источника",
    "Ток потребителей щита, А",
};

// Each name is spelled differently from every input name, as «k принятый» is from «k», so that
// ColumnNamed does not take a computed column for an input. A new result name has to keep to this,
// and the count constant has to grow with the list.
const std::array<std::string_view, ResultColumnCount> ResultNames = {
    "Ток расчётный, А",
    "Мощность расчётная, кВт",
    "Сечение по нагреву, мм2",
    "Допустимый ток, А",
    "Загрузка, %",
    "Падение напряжения, %",
    "Падение напряжения, В",
    "Сечение итоговое, мм2",
    "Определило",
    "Ошибка",
    "k принятый",
    "Сечение по КЗ, мм2",
    "Ток аппарата защиты, А",
    "Iz, А",
    "Выбор защиты",
    "Ток КЗ в конце мин., кА",
    "Ток КЗ от фидера, кА",
    "Замечание",
};

// What an earlier version called two of its results: the names of input columns, which
// a result checked again still gets replaced when they come after another result.
constexpr std::array<std::string_view, 2> EarlierResultNames = {"k", "Защита, А"};

// A row gives the column, its main name, other accepted names, the values a cell may hold and, in
// words, what applies when nothing is given. The last two are text for people: «3 или 4» or «по
// проекту» is not a value to be parsed.
std::array<TColumnInfo, ColumnCount> MakeColumns()
{
    using TCol = TColumn;
    // Rows stand in the order of TColumn, so a new column goes to the same place here and in the
    // enum. Names of the laid cable's columns all mention that it is laid, since bare «Марка» and
    // «Длина, м» already belong to the designed cable. If two columns shared a name, the earlier
    // row would win in ColumnNamed.
    return {{
        {TCol::Position, "Поз.", {"Позиция", "№", "№ п/п", "Поз. обозначение"}, "любой текст", ""},
        {TCol::Designation,
         "Обозначение кабеля",
         {"Обозначение кабеля, провода", "Обозначение", "Номер кабеля", "№ кабеля", "Кабель №"},
         "любой текст: по нему находится нагрузка из --loads",
         ""},
        {TCol::Consumer,
         "Потребитель",
         {"Наименование", "Наименование потребителя"},
         "любой текст",
         ""},
        {TCol::From, "Откуда", {"Начало", "Начало трассы"}, "любой текст", ""},
        {TCol::To, "Куда", {"Конец", "Конец трассы"}, "любой текст", ""},
        {TCol::Power,
         "Мощность, кВт",
         {"Мощность", "P, кВт", "Pн, кВт", "P, kW"},
         "число не меньше 0",
         ""},
        {TCol::Current, "Ток, А", {"Ток", "I, А", "Iн, А"}, "число не меньше 0", ""},
        {TCol::Voltage,
         "Напряжение, В",
         {"Напряжение", "U, В", "Uн, В", "U, V"},
         "число больше 0",
         "380"},
        {TCol::CurrentSort,
         "Род тока",
         {},
         "«переменный» (или «~», «AC») либо «постоянный» (или «=», «DC»)",
         "переменный"},
        {TCol::Phases, "Фазы", {"Число фаз", "Фаз"}, "1 или 3", "3"},
        {TCol::PowerFactor,
         "cos ф",
         {"cos φ", "cosф", "cos", "Коэффициент мощности"},
         "число больше 0 и не больше 1",
         "1"},
        {TCol::Register,
         "Регистр",
         {"Правила"},
         "«морской» (или «М», «РС») либо «речной» (или «Р», «РРР»)",
         "морской"},
        {TCol::Brand,
         "Марка кабеля",
         {"Марка", "Кабель"},
         "марка из каталога Cables.csv; за ней может стоять размер: «КНР 3×2,5»",
         ""},
        {TCol::Material,
         "Материал изоляции",
         {"Изоляция", "Материал"},
         "название материала, как в списке окна программы",
         ""},
        {TCol::CoreMaxTemp,
         "Температура жилы, °С",
         {"Температура жилы", "Т жилы, °С", "Т жилы", "Максимальная температура жилы, °С",
          "Максимальная температура жилы"},
         "целое число градусов",
         "60"},
        {TCol::EnvTemp,
         "Температура среды, °С",
         {"Температура среды", "Т среды, °С", "Т среды", "Температура окружающей среды, °С",
          "Температура окружающей среды"},
         "целое число градусов",
         "45"},
        {TCol::LoadRegime,
         "Режим нагрузки",
         {"Режим", "Режим работы"},
         "«длительная», «ПВ40%», «30 мин», «60 мин» или полное название",
         "длительная"},
        {TCol::Cores, "Число жил", {"Жил", "Жилы", "Жильность"}, "1, 2, 3 или 4", "3 или 4"},
        {TCol::CoreSizes,
         "Кол., число и сечение жил",
         {"Кол. число и сечение жил", "Количество, число и сечение жил", "Число и сечение жил",
          "Кол-во, число и сечение жил", "Жилы x сечение"},
         "«3×2,5», «2×(3×95)», «3×95+1×50», «4(1×185)»: кабель задан и проверяется",
         ""},
        {TCol::Laying, "Прокладка", {"Условия прокладки"}, "«лёгкая» или «тяжёлая»", "лёгкая"},
        {TCol::MetalSheath,
         "Металлическая оболочка",
         {"Оболочка", "Мет. оболочка"},
         "«да» или «нет»",
         "нет"},
        {TCol::CableCount,
         "Кабелей в фидере",
         {"Число кабелей", "Параллельных кабелей", "Кабелей"},
         "целое число от 1 до 100",
         "1"},
        {TCol::Length, "Длина, м", {"Длина", "L, м"}, "число больше 0, метры", ""},
        {TCol::Section,
         "Сечение, мм2",
         {"Сечение", "Сечение, кв.мм", "Заданное сечение, мм2"},
         "стандартное сечение, мм2; если задано — оно проверяется",
         ""},
        {TCol::DropLimit,
         "Допустимое падение, %",
         {"Допустимое падение напряжения, %", "Допустимое падение", "ΔU доп, %"},
         "число больше 0, проценты",
         "6"},
        {TCol::LaidBrand,
         "Проложен: Марка",
         {"Марка проложенного кабеля"},
         "марка проложенного кабеля; если задана — проверяется он",
         "марка по проекту"},
        {TCol::LaidCoreSizes,
         "Проложен: Кол., число и сечение жил",
         {"Проложен: Число и сечение жил"},
         "как «Кол., число и сечение жил»",
         "по проекту"},
        {TCol::LaidLength,
         "Проложен: Длина, м",
         {"Длина проложенного кабеля, м"},
         "число больше 0, метры",
         "по проекту"},
        {TCol::ShortCircuitCurrent,
         "Ток КЗ, кА",
         {"Iкз, кА", "Ток короткого замыкания, кА"},
         "число больше 0, килоамперы: ожидаемый ток КЗ в начале линии",
         ""},
        {TCol::ClearingTime,
         "Время отключения, с",
         {"tкз, с", "Время отключения КЗ, с"},
         "число больше 0, секунды; не больше 5 — дольше расчёт неприменим",
         ""},
        {TCol::ProtectionRating,
         "Защита, А",
         {"Ток защиты, А", "Номинальный ток защиты, А", "Iн защиты, А", "Защита", "Аппарат защиты"},
         "ток в амперах больше 0 (номинальный ток или уставка) или аппарат: «C16», «ВА47-29 C16», "
         "«АЕ2046 25 А», «gG 20», «ПН2-100/80»",
         "не задана: предлагается наименьший стандартный ток от расчётного до допустимого, "
         "сечение по ней не выбирается"},
        {TCol::ProtectionType,
         "Тип защиты",
         {"Защита тип"},
         "«автомат» (или «автоматический выключатель», «АВ») либо «предохранитель» (или «ПР»), "
         "с характеристикой или без: «автомат C», «автомат D», «предохранитель gG»",
         "автомат"},
        {TCol::KFactor,
         "k",
         {"Коэффициент k"},
         "число больше 0",
         "по материалу изоляции и температуре жилы"},
        {TCol::InstantaneousSetting,
         "Уставка отсечки, А",
         {"Ii, А", "Уставка мгновенного расцепителя, А", "Отсечка, А"},
         "ток в амперах больше 0: уставка мгновенного расцепителя автомата",
         "по характеристике автомата (B, C, D; C, если не указана)"},
    }};
}

} // namespace

bool IsFaultColumn(TColumn Column)
{
    // Relies on the order of the enum: the short-circuit current and whatever is declared after it
    // count as fault columns, which in the table runs from «Ток КЗ, кА» to «Уставка отсечки, А». A
    // column of another sort has to be placed before them.
    return Column >= TColumn::ShortCircuitCurrent;
}

std::optional<TColumn> LaidColumnOf(TColumn Designed)
{
    // Only brand, core sizes and length can be given again for the cable as laid. Other columns,
    // the laid ones included, give nullopt, so asking for the counterpart of a counterpart finds
    // nothing.
    switch (Designed)
    {
    case TColumn::Brand:
        return TColumn::LaidBrand;
    case TColumn::CoreSizes:
        return TColumn::LaidCoreSizes;
    case TColumn::Length:
        return TColumn::LaidLength;
    default:
        return std::nullopt;
    }
}

const std::array<TColumnInfo, ColumnCount>& JournalColumns()
{
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialisation. References into it stay valid until the program ends.
    static const std::array<TColumnInfo, ColumnCount> Columns = MakeColumns();
    return Columns;
}

const TColumnInfo& ColumnInfo(TColumn Column)
{
    // The index is not checked, so Column has to be a real column and not a count or a number cast
    // from elsewhere.
    return JournalColumns()[static_cast<std::size_t>(Column)];
}

namespace
{

// Every name of every column folded, in the order the columns and their names are tried:
// folded once, not once for each header cell.
struct TFoldedName
{
    // Owns its text, because folding produces a new string and not a part of the table's name.
    std::string Folded;
    TColumn Column;
};

std::vector<TFoldedName> MakeFoldedNames()
{
    std::vector<TFoldedName> Names;
    for (const TColumnInfo& Info : JournalColumns())
    {
        // The main name goes in before the other names, each as an entry of its own: Length gives
        // three, for «Длина, м», «Длина» and «L, м».
        Names.push_back({SpreadsheetKey(Info.Name), Info.Column});
        for (const std::string_view Other : Info.OtherNames)
        {
            Names.push_back({SpreadsheetKey(Other), Info.Column});
        }
    }
    return Names;
}

std::vector<std::string> MakeFoldedResultNames()
{
    std::vector<std::string> Names;
    // A generic lambda, because the lists have different lengths and are therefore different array
    // types.
    const auto Add = [&Names](const auto& List)
    {
        for (const std::string_view Name : List)
        {
            Names.push_back(SpreadsheetKey(Name));
        }
    };
    Add(ResultNames);
    // These are input names as well, so for «k» IsResultColumn is true while ColumnNamed gives
    // KFactor. The name alone does not settle which it is; the caller has to look at where the
    // column stands.
    Add(EarlierResultNames);
    Add(NetworkResultNames);
    return Names;
}

} // namespace

std::optional<TColumn> ColumnNamed(std::string_view HeaderUtf8)
{
    static const std::vector<TFoldedName> Names = MakeFoldedNames();
    const std::string Folded = SpreadsheetKey(HeaderUtf8);
    // Folding drops blanks, so a cell holding only spaces ends here too, without a search.
    if (Folded.empty())
    {
        return std::nullopt;
    }
    for (const TFoldedName& Name : Names)
    {
        // Equality of the whole folded name, not of a part: this lets «Кабель» mean the brand
        // while «Кабель №» means the designation. A heading with an extra word, such as «Длина
        // трассы», is not recognised.
        if (Name.Folded == Folded)
        {
            return Name.Column;
        }
    }
    return std::nullopt;
}

const std::array<std::string_view, ResultColumnCount>& ResultColumnNames()
{
    return ResultNames;
}

const std::array<std::string_view, NetworkResultColumnCount>& NetworkResultColumnNames()
{
    return NetworkResultNames;
}

bool IsResultColumn(std::string_view HeaderUtf8)
{
    static const std::vector<std::string> Names = MakeFoldedResultNames();
    // The header is folded on each call and the known names just once. True for a current, earlier
    // or network result name, in whatever letter case it is written.
    return std::find(Names.begin(), Names.end(), SpreadsheetKey(HeaderUtf8)) != Names.end();
}

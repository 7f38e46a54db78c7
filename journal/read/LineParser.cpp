/*
 * Turns one journal record into the inputs of one cable calculation, gathering readable complaints
 * about cells it cannot accept. Parse drives it: the cells are cut out of the record into FCells,
 * a matching consumer from the joined loads fills the columns the journal lacks, and the readers
 * then fill Line in a fixed order, later ones relying on fields set by earlier ones. Complaints
 * are appended to a single Error string, so one pass can report several bad cells. Repeated words
 * are kept in small per-column caches, and texts in Line may point into those caches, so the
 * parser must outlive its use.
 */
#include "LineParser.h"

#include "CellUnits.h"
#include "DeviceNotation.h"
#include "JournalValues.h"
#include "LoadTable.h"
#include "QuotedText.h"
#include "Tables.h"

#include <algorithm>

namespace
{

// The columns that describe a consumer; a row with all of them empty is no consumer.
constexpr std::array DataColumns = {
    TColumn::Power,
    TColumn::Current,
    TColumn::Voltage,
    TColumn::CurrentSort,
    TColumn::Phases,
    TColumn::PowerFactor,
    TColumn::Register,
    TColumn::Brand,
    TColumn::Material,
    TColumn::CoreMaxTemp,
    TColumn::EnvTemp,
    TColumn::LoadRegime,
    TColumn::Cores,
    TColumn::CoreSizes,
    TColumn::Laying,
    TColumn::MetalSheath,
    TColumn::CableCount,
    TColumn::Length,
    TColumn::Section,
    TColumn::DropLimit,
    TColumn::ShortCircuitCurrent,
    TColumn::ClearingTime,
    TColumn::ProtectionRating,
    TColumn::ProtectionType,
    TColumn::KFactor,
    TColumn::InstantaneousSetting,
};

// The columns of the short-circuit and protection checks.
constexpr std::array FaultColumns = {
    TColumn::ShortCircuitCurrent, TColumn::ClearingTime, TColumn::ProtectionType,
    TColumn::ProtectionRating,    TColumn::KFactor,      TColumn::InstantaneousSetting,
};

} // namespace

// Layout is kept by reference and must outlive the parser. Both flag arrays have to be filled
// before FindReadColumns, which sorts the columns by them.
TLineParser::TLineParser(const TJournalLayout& Layout, TEncoding Encoding)
    : FLayout(Layout), FEncoding(Encoding)
{
    for (std::size_t Column = 0; Column < ColumnCount; ++Column)
    {
        FHasUnit[Column] = HasUnit(static_cast<TColumn>(Column));
        FPresent[Column] = FLayout.Has(static_cast<TColumn>(Column));
    }
    FFaultChecks = FLayout.HasFaultColumns();
    FindReadColumns();
}

// Builds the two lists that TakeCells walks. Columns numbered before Power get no entry, so Cell
// gives an empty text for them; CellText and CellBytes go to the record instead.
void TLineParser::FindReadColumns()
{
    // The lists are built a second time when loads are joined; without clearing, each journal
    // column would be taken twice.
    FPlainColumns.clear();
    FUnitColumns.clear();
    for (std::size_t Column = static_cast<std::size_t>(TColumn::Power); Column < ColumnCount;
         ++Column)
    {
        if (FPresent[Column])
        {
            // For a column that only the loads have, the field number is Absent, which is what
            // sends FieldAt to LoadField.
            const auto Read =
                TReadColumn{static_cast<TColumn>(Column), FLayout.At(static_cast<TColumn>(Column))};
            (FHasUnit[Column] ? FUnitColumns : FPlainColumns).push_back(Read);
        }
    }
}

// Keeps a pointer to Loads, which must therefore stay alive as long as lines are parsed. A column
// is only ever added here: where both tables have it, the journal's own is the one read, even if
// its cell is empty.
void TLineParser::JoinLoads(TLoadTable& Loads)
{
    FLoads = &Loads;
    FFaultChecks = FLayout.HasFaultColumns() || FLoads->Layout().HasFaultColumns();
    for (std::size_t Column = 0; Column < ColumnCount; ++Column)
    {
        FPresent[Column] = FPresent[Column] || FLoads->Layout().Has(static_cast<TColumn>(Column));
    }
    FindReadColumns();
}

// Follows the same precedence as FieldOf, so a message names the header of the table the value
// really came from.
const std::string& TLineParser::HeaderName(TColumn Column) const
{
    if (!FLayout.Has(Column) && FLoads != nullptr && FLoads->Layout().Has(Column))
    {
        return FLoads->Layout().HeaderOf(Column);
    }
    return FLayout.HeaderOf(Column);
}

// Gives an empty text while no consumer is matched, and also when the consumer's row is shorter
// than its header, so a missing trailing field reads as an empty cell.
std::string_view TLineParser::LoadField(TColumn Column) const
{
    if (FLoad != nullptr && FLoads->Layout().Has(Column))
    {
        const std::size_t Index = FLoads->Layout().At(Column);
        return Index < FLoad->size() ? std::string_view((*FLoad)[Index]) : std::string_view();
    }
    return {};
}

// Works from the record rather than from FCells, so it can be called for a key column before the
// cells are taken, and a unit in the cell is kept. Columns absent from the journal come from the
// consumer matched last.
std::string TLineParser::CellText(const TCsvRecord& Record, TColumn Column) const
{
    const std::string_view Cell = TrimmedCell(FieldOf(Record, Column));
    // Well-formed UTF-8 is what the conversion would give, copied at once rather than
    // character by character.
    if (FEncoding != TEncoding::Cp1251 && IsUtf8(Cell))
    {
        return std::string(Cell);
    }
    return ToUtf8(Cell, FEncoding);
}

std::string_view TLineParser::CellBytes(const TCsvRecord& Record, TColumn Column) const
{
    return TrimmedCell(FieldOf(Record, Column));
}

std::string_view TLineParser::WithoutUnit(TColumn Column, std::string_view Text) const
{
    // «15 кВт» is 15 in «Мощность, кВт»; a unit of another quantity stays, to be refused.
    const TNumberAndUnit Split = SplitUnit(Text);
    // The unit is compared in UTF-8, but the result is a part of the original bytes, so nothing is
    // copied. A unit that does not belong to Column is left in place, makes the number unreadable
    // and lets Bad name it.
    return !Split.Unit.empty() && IsUnitOf(Column, ToUtf8(Split.Unit, FEncoding)) ? Split.Number
                                                                                  : Text;
}

// Looks at FCells, so TakeCells must have run for this record. The laid cable's columns are not in
// DataColumns: a row that fills only those counts as blank.
bool TLineParser::HasData() const
{
    for (const TColumn Column : DataColumns)
    {
        if (!Cell(Column).empty())
        {
            return true;
        }
    }
    return false;
}

// The result points either at Raw or at Room, depending on the encoding. Room must therefore live,
// unchanged, as long as the result is used.
std::string_view TLineParser::Utf8(std::string_view Raw, std::string& Room) const
{
    if (FEncoding != TEncoding::Cp1251)
    {
        return Raw;
    }
    Room.clear();
    AppendAsUtf8(Raw, FEncoding, Room);
    return Room;
}

// Appends to what is already in Error, with "; " between messages. Why gives way to the unit
// message when the cell ends in a known unit: the column's own unit was already cut off by
// TakeCells, so «15 А» under a power in kW is explained by its unit rather than as "not a number".
void TLineParser::Bad(std::string& Error, TColumn Column, std::string_view Raw,
                      std::string_view Why) const
{
    if (!Error.empty())
    {
        Error += "; ";
    }
    Error += QuotedValue(HeaderName(Column)) + " = " + QuotedValue(ToUtf8(Raw, FEncoding)) + " — ";
    const std::string Unit = ToUtf8(SplitUnit(Raw).Unit, FEncoding);
    if (FHasUnit[static_cast<std::size_t>(Column)] && !Unit.empty() && IsKnownUnit(Unit))
    {
        // Refused rather than converted: the designer says which value was meant.
        Error += "единица " + QuotedValue(Unit) + " не та: в этом столбце пишут " +
                 Quoted(UnitOf(Column));
        return;
    }
    Error += Why;
}

void TLineParser::BadAccepted(std::string& Error, TColumn Column, std::string_view Raw) const
{
    Bad(Error, Column, Raw, "ожидается " + std::string(ColumnInfo(Column).Accepted));
}

void TLineParser::BadPositive(std::string& Error, TColumn Column, std::string_view Raw,
                              std::string_view Expected) const
{
    Bad(Error, Column, Raw, "ожидается " + std::string(Expected) + ", больше 0");
}

// Fills the 16 places in order, then replaces them in a circle: the 17th word goes to place 0 and
// Next becomes 1, and after place 15 it returns to 0. Replacement goes by age of entry, not by
// last use. Read, Value and Utf8 still hold the replaced word's results, so the caller must refill
// those it uses whenever Added is true.
TLineParser::TCachedWord& TLineParser::AddEntry(TWordCache& Cache, std::string_view Raw,
                                                const TCellKey& Key)
{
    const std::size_t Index = Cache.Count < CachedWords ? Cache.Count++ : Cache.Next++;
    Cache.Next %= CachedWords;
    Cache.Words[Index].Raw.assign(Raw);
    Cache.Keys[Index] = Key;
    return Cache.Words[Index];
}

// For Cp1251 the result points into the cache entry and holds until that entry is replaced;
// otherwise it points at the cell itself.
std::string_view TLineParser::CachedUtf8(std::string_view Raw, TColumn Column)
{
    if (FEncoding != TEncoding::Cp1251)
    {
        return Raw;
    }
    bool Added = false;
    TCachedWord& Entry = CachedEntry(Column, Raw, Added);
    if (Added)
    {
        Utf8(Raw, Entry.Utf8);
    }
    return Entry.Utf8;
}

// Returns nullptr for an empty cell only. A word that could not be read is cached as well, with
// Read false, so a repeated mistake is not parsed again. The cache knows a word by column and
// text, not by Reader: a column must always be read with the same one.
template <typename TValue, typename TReader>
const TLineParser::TCachedWord* TLineParser::CachedRead(TColumn Column, TReader Reader)
{
    const std::string_view Raw = Cell(Column);
    if (Raw.empty())
    {
        return nullptr;
    }
    bool Added = false;
    TCachedWord& Entry = CachedEntry(Column, Raw, Added);
    if (Added)
    {
        ReadWord<TValue>(Entry, Reader);
    }
    return &Entry;
}

// Numbers, enumerations and flags are all stored as a double so that one entry type serves every
// column; the caller casts back to the type it asked for.
template <typename TValue, typename TReader>
void TLineParser::ReadWord(TCachedWord& Entry, TReader Reader) const
{
    TValue Read{};
    Entry.Read = Reader(ToUtf8(Entry.Raw, FEncoding), Read);
    Entry.Value = static_cast<double>(Read);
}

// Leaves Value unset both for an empty cell and for an unreadable one; only the latter adds to
// Error.
template <typename TValue, typename TReader>
void TLineParser::ReadWordColumn(TColumn Column, TReader Reader, std::optional<TValue>& Value,
                                 std::string& Error)
{
    const TCachedWord* Cached = CachedRead<TValue>(Column, Reader);
    if (Cached == nullptr)
    {
        return;
    }
    if (!Cached->Read)
    {
        BadAccepted(Error, Column, Cached->Raw);
        return;
    }
    Value = static_cast<TValue>(Cached->Value);
}

// Returns true only when a number was read, and Text is set only then. False covers an empty cell
// as well as a bad one, so a caller that must tell them apart looks at the cell itself, as
// ReadLoad does.
bool TLineParser::ReadNumberColumn(TColumn Column, std::optional<std::string_view>& Text,
                                   double& Value, std::string& Error)
{
    const std::string_view Raw = Cell(Column);
    if (Raw.empty())
    {
        return false;
    }
    // The columns that repeat a few values down the journal are read through the cache;
    // a load or a length is new on every line.
    bool Read = false;
    if (Column == TColumn::Power || Column == TColumn::Current)
    {
        Read = ReadNumber(Raw, Value);
    }
    else
    {
        // Cannot be null here: the same cell was found non-empty above.
        const TCachedWord* Cached = CachedRead<double>(Column, ReadNumber);
        Read = Cached->Read;
        Value = Cached->Value;
    }
    if (!Read)
    {
        Bad(Error, Column, Raw, "не число");
        return false;
    }
    Text = Raw;
    return true;
}

// A line takes exactly one of power and current. Zero is accepted, a negative load is not.
void TLineParser::ReadLoad(TLineInput& Line, std::string& Error)
{
    std::optional<std::string_view> Power;
    std::optional<std::string_view> Current;
    double PowerValue = 0.0;
    double CurrentValue = 0.0;
    const bool HasPower = ReadNumberColumn(TColumn::Power, Power, PowerValue, Error);
    const bool HasCurrent = ReadNumberColumn(TColumn::Current, Current, CurrentValue, Error);
    if (HasPower && HasCurrent)
    {
        Error += Error.empty() ? "" : "; ";
        Error += "заданы и мощность, и ток: оставьте одно из двух";
        return;
    }
    // The cells are checked besides the flags because an unreadable power also gives HasPower
    // false; it has its own message already and must not be reported as missing too.
    if (!HasPower && !HasCurrent && Cell(TColumn::Power).empty() && Cell(TColumn::Current).empty())
    {
        Error += Error.empty() ? "" : "; ";
        Error += "не задана ни мощность, ни ток";
        return;
    }
    const TColumn Column = HasPower ? TColumn::Power : TColumn::Current;
    if ((HasPower ? PowerValue : CurrentValue) < 0.0)
    {
        Bad(Error, Column, Cell(Column), "нагрузка не может быть отрицательной");
    }
    Line.LoadIsPower = HasPower;
    Line.LoadText = HasPower ? *Power : HasCurrent ? *Current : std::string_view();
    if (HasPower || HasCurrent)
    {
        Line.LoadValue = HasPower ? PowerValue : CurrentValue;
    }
}

// The kind of current has to be read before the power factor, whose range depends on it.
void TLineParser::ReadElectrical(TLineInput& Line, std::string& Error)
{
    // The negated comparison refuses a NaN along with zero and negative values.
    if (ReadNumberColumn(TColumn::Voltage, Line.Voltage, Line.VoltageValue, Error) &&
        !(Line.VoltageValue > 0.0))
    {
        Bad(Error, TColumn::Voltage, *Line.Voltage, "напряжение должно быть больше 0");
    }
    ReadWordColumn(TColumn::CurrentSort, ReadCurrentSort, Line.CurrentSort, Error);
    ReadWordColumn(TColumn::Phases, ReadPhaseCount, Line.Phases, Error);
    // The power factor matters to alternating current only; there it must be a cos φ.
    if (ReadNumberColumn(TColumn::PowerFactor, Line.PowerFactor, Line.PowerFactorValue, Error) &&
        Line.CurrentSort.value_or(csAC) == csAC &&
        !(Line.PowerFactorValue > 0.0 && Line.PowerFactorValue <= 1.0))
    {
        BadAccepted(Error, TColumn::PowerFactor, *Line.PowerFactor);
    }
}

// The register is read here, ahead of ReadRoute and ReadSizes, which both limit the section by it.
void TLineParser::ReadCable(TLineInput& Line, std::string& Error)
{
    ReadWordColumn(TColumn::Register, ReadMarineRegister, Line.MarRegister, Error);
    if (const std::string_view Brand = Cell(TColumn::Brand); !Brand.empty())
    {
        Line.Brand = CachedUtf8(Brand, TColumn::Brand);
    }
    ReadWordColumn(TColumn::Material, ReadIsolMaterial, Line.Material, Error);
    double Ignored = 0.0;
    // The cell is only checked to be a number; the line keeps its text, and the value is dropped.
    ReadNumberColumn(TColumn::CoreMaxTemp, Line.CoreMaxTemp, Ignored, Error);
    if (double EnvTemp = 0.0; ReadNumberColumn(TColumn::EnvTemp, Line.EnvTemp, EnvTemp, Error))
    {
        Line.EnvTempValue = EnvTemp;
    }
    ReadWordColumn(TColumn::LoadRegime, ReadLoadRegime, Line.LoadRegime, Error);
    ReadWordColumn(TColumn::Cores, ReadCoreCount, Line.Cores, Error);
    ReadWordColumn(TColumn::Laying, ReadHeavyLaying, Line.HeavyLaying, Error);
    ReadWordColumn(TColumn::MetalSheath, ReadYesNo, Line.MetalSheath, Error);
    ReadWordColumn(TColumn::CableCount, ReadCableCount, Line.CableCount, Error);
}

void TLineParser::ReadRoute(TLineInput& Line, std::string& Error)
{
    if (const std::string_view Raw = Cell(TColumn::Length); !Raw.empty())
    {
        double Length = 0.0;
        if (!ReadNumber(Raw, Length) || !(Length > 0.0))
        {
            Bad(Error, TColumn::Length, Raw, "ожидается длина в метрах, больше 0");
        }
        else
        {
            Line.Length = Length;
        }
    }
    // The cached value is a TSection, an index into the standard sections, not square millimetres.
    if (const TCachedWord* Section = CachedRead<TSection>(TColumn::Section, ReadSection))
    {
        if (!Section->Read)
        {
            Bad(Error, TColumn::Section, Section->Raw, "ожидается стандартное сечение, мм2");
        }
        else if (Section->Value >= RiverSectionCount && !Line.MarRegister.value_or(true))
        {
            Bad(Error, TColumn::Section, Section->Raw,
                "в таблицах речного регистра такого сечения нет");
        }
        else
        {
            Line.Section = static_cast<TSection>(Section->Value);
        }
    }
    if (const TCachedWord* Limit = CachedRead<double>(TColumn::DropLimit, ReadPercent))
    {
        if (!Limit->Read || !(Limit->Value > 0.0))
        {
            Bad(Error, TColumn::DropLimit, Limit->Raw, "ожидается число процентов, больше 0");
        }
        else
        {
            Line.DropLimit = Limit->Value;
            Line.DropLimitGiven = true;
        }
    }
}

// An empty cell is not an error and leaves Value unset; zero, negative and unreadable ones are all
// answered with the same message.
void TLineParser::ReadPositive(TColumn Column, std::string_view Expected,
                               std::optional<double>& Value, std::string& Error)
{
    const TCachedWord* Cached = CachedRead<double>(Column, ReadNumber);
    if (Cached == nullptr)
    {
        return;
    }
    if (!Cached->Read || !(Cached->Value > 0.0))
    {
        BadPositive(Error, Column, Cached->Raw, Expected);
        return;
    }
    Value = Cached->Value;
}

// Must follow ReadProtectionType, since a device written here is checked against the type and
// characteristic already in Line.
void TLineParser::ReadDevice(TLineInput& Line, std::string& Error)
{
    const std::string_view Raw = Cell(TColumn::ProtectionRating);
    double Rating = 0.0;
    // A plain positive number, or nothing, goes to ReadPositive and its cache. Anything else, zero
    // and negative numbers included, is tried as a device, so its failure message offers both ways
    // of writing.
    if (Raw.empty() || (ReadNumber(Raw, Rating) && Rating > 0.0))
    {
        ReadPositive(TColumn::ProtectionRating, "ток защиты в амперах", Line.ProtectionRating,
                     Error);
        return;
    }
    const std::optional<TDeviceNotation> Device = ReadDeviceNotation(ToUtf8(Raw, FEncoding));
    if (!Device)
    {
        Bad(Error, TColumn::ProtectionRating, Raw,
            "ожидается ток защиты в амперах, больше 0, или аппарат: «C16», «ВА47-29 C16», «gG 20»");
        return;
    }
    // Only what both columns state can clash: a bare type in one and a characteristic in the other
    // complete each other. On a clash the rating stays unset.
    if ((Device->Device && Line.ProtectionType && *Line.ProtectionType != *Device->Device) ||
        (Device->Characteristic && Line.ProtectionCharacteristic &&
         *Line.ProtectionCharacteristic != *Device->Characteristic))
    {
        Bad(Error, TColumn::ProtectionRating, Raw, Disagreement(TColumn::ProtectionType));
        return;
    }
    Line.ProtectionRating = Device->Rating;
    // Assigned only when the notation names it, so that a notation without a type does not erase
    // the one read from the type column.
    if (Device->Device)
    {
        Line.ProtectionType = Device->Device;
    }
    if (Device->Characteristic)
    {
        Line.ProtectionCharacteristic = Device->Characteristic;
    }
}

// «Тип защиты»: the kind, and the characteristic when it is written there too.
void TLineParser::ReadProtectionType(TLineInput& Line, std::string& Error)
{
    const std::string_view Raw = Cell(TColumn::ProtectionType);
    if (Raw.empty())
    {
        return;
    }
    // Read without the cache, whose entry has room for a single number, while a kind carries both
    // a device and a characteristic.
    const std::optional<TProtectionKind> Kind = ReadProtectionKind(ToUtf8(Raw, FEncoding));
    if (!Kind)
    {
        BadAccepted(Error, TColumn::ProtectionType, Raw);
        return;
    }
    Line.ProtectionType = Kind->Device;
    Line.ProtectionCharacteristic = Kind->Characteristic;
}

void TLineParser::ReadFaultChecks(TLineInput& Line, std::string& Error)
{
    // Set before the early return: the flag says that the journal or its loads have such columns,
    // even when this line leaves them empty.
    Line.FaultChecks = FFaultChecks;
    // Most lines leave all of them empty, even in a journal that has them: then each
    // column's reading is passed at once.
    if (!Line.FaultChecks || std::all_of(FaultColumns.begin(), FaultColumns.end(),
                                         [this](TColumn Column) { return Cell(Column).empty(); }))
    {
        return;
    }
    ReadPositive(TColumn::ShortCircuitCurrent, "ток КЗ в килоамперах", Line.ShortCircuitCurrent,
                 Error);
    ReadPositive(TColumn::ClearingTime, "время в секундах", Line.ClearingTime, Error);
    ReadProtectionType(Line, Error);
    ReadDevice(Line, Error);
    ReadPositive(TColumn::KFactor, "число", Line.K, Error);
    ReadPositive(TColumn::InstantaneousSetting, "ток в амперах", Line.InstantaneousSetting, Error);
}

// Line is left untouched for a blank row and for a consumer not found. For other bad rows it holds
// whatever could be read, and Error has the reasons.
TRowKind TLineParser::Parse(const TCsvRecord& Record, TLineInput& Line, std::string& Error)
{
    Error.clear();
    FHasDesigned = false;
    // Has to be cleared before the cells are taken; otherwise the previous line's consumer would
    // fill this row and an empty row would seem to have data.
    FLoad = nullptr;
    TakeCells(Record);
    if (!HasData())
    {
        return TRowKind::Blank;
    }
    if (FLoads != nullptr)
    {
        const std::string Key = CellText(Record, FLoads->Key());
        FLoad = Key.empty() ? nullptr : FLoads->Find(Key);
        // The second pass brings in the consumer's cells, now that FLoad is known. The first one
        // saw the journal's cells alone, which is what HasData must judge.
        TakeCells(Record);
        if (FLoad == nullptr)
        {
            Error = "нагрузка не найдена в " + FLoads->Name() +
                    (Key.empty() ? ": не задан столбец " + QuotedValue(HeaderName(FLoads->Key()))
                                 : " по " + QuotedValue(HeaderName(FLoads->Key())) + " = " +
                                       QuotedValue(Key));
            return TRowKind::Bad;
        }
    }
    // A fresh line copied whole, rather than made member by member for every record.
    static constexpr TLineInput Fresh{};
    Line = Fresh;
    ReadLoad(Line, Error);
    ReadElectrical(Line, Error);
    ReadCable(Line, Error);
    ReadRoute(Line, Error);
    // The sizes are compared with the section, cores and cable count, so these must be read
    // already. ReadLaid then copies the finished design, before the fault checks are read, so
    // DesignedLine does not carry their values.
    ReadSizes(TColumn::CoreSizes, TColumn::Brand, Line, Error);
    ReadLaid(Line, Error);
    ReadFaultChecks(Line, Error);
    return Error.empty() ? TRowKind::Line : TRowKind::Bad;
}

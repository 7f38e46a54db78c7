/*
 * Turns one line's TResultCells into the fields of the result file. The constructor prepares what
 * repeats: the cross-sections in the journal's decimal mark and the fixed words in its encoding.
 * Write then puts a separator before each column and hands the cell to WriteCell, which uses a
 * prepared text, a field kept from an earlier line, or a figure formatted straight into the
 * writer's buffer. Figures go through PutFixed, with std::to_chars as the slower way. Choose the
 * columns with AddFaultColumns and AddNetworkColumns before the first line, since Write,
 * WriteEmpty and Columns follow those settings.
 */
#include "ResultFields.h"

#include "CsvRecord.h"
#include "JournalComma.h"
#include "NumberText.h"
#include "TextEncoding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

// None gives an empty text. The views point at literals, so they stay valid for the whole run, and
// the same Governing gives the same address, which the quick search in EncodedWord relies on.
std::string_view GoverningText(TGoverning Governing)
{
    switch (Governing)
    {
    case TGoverning::Heating:
        return "нагрев";
    case TGoverning::VoltageDrop:
        return "падение напряжения";
    case TGoverning::Given:
        return "задано";
    case TGoverning::ShortCircuit:
        return "ток КЗ";
    case TGoverning::Protection:
        return "защита";
    case TGoverning::SourceDrop:
        return "падение от источника";
    case TGoverning::Sensitivity:
        return "чувствительность защиты";
    case TGoverning::None:
        break;
    }
    return "";
}

// Section is an index into Sections, not an area, so it must lie within that table.
std::string SectionText(TSection Section)
{
    return NumberToGeneralText(Sections[Section], JournalComma());
}

namespace
{

constexpr std::array<std::int64_t, 4> Powers = {1, 10, 100, 1000};

// Value rounded to Digits fractional digits as a whole number of those digits, when
// a plain multiplication gives it without doubt: not near a half, within 2^52.
bool ScaledWhole(double Value, int Digits, std::int64_t& Whole)
{
    // Written as !(Value >= 0.0) so that NaN is turned away together with the negatives. At the
    // upper bound Scaled is 1e12 * 1000 = 1e15, still under 2^52, so it keeps a fractional part to
    // round by.
    if (Digits < 0 || Digits >= static_cast<int>(Powers.size()) || !(Value >= 0.0) || Value > 1e12)
    {
        return false;
    }
    const double Scaled = Value * static_cast<double>(Powers[static_cast<std::size_t>(Digits)]);
    const auto Floor = static_cast<std::int64_t>(Scaled);
    const double Fraction = Scaled - static_cast<double>(Floor);
    // The multiplication may push a value onto a tie: 1.005 is stored slightly below that figure,
    // yet scales to about 100.5. Such values go to to_chars, which rounds the stored value itself,
    // here to 1.00.
    if (std::abs(Fraction - 0.5) < 1e-6)
    {
        return false;
    }
    // A carry needs no special step: 9.97 with one digit scales to 99.7 and becomes 100, which
    // PutScaled splits into 10 and 0.
    Whole = Floor + (Fraction > 0.5 ? 1 : 0);
    return true;
}

// "00" to "99", two digits at a time.
constexpr std::array<char, 200> DigitPairs = []
{
    std::array<char, 200> Pairs{};
    for (std::size_t Pair = 0; Pair < 100; ++Pair)
    {
        Pairs[2 * Pair] = static_cast<char>('0' + Pair / 10);
        Pairs[2 * Pair + 1] = static_cast<char>('0' + Pair % 10);
    }
    return Pairs;
}();

// Writes the last two digits of Number before Digit; gives where they start.
char* PutPairBefore(char* Digit, std::uint64_t Number)
{
    const std::size_t Pair = 2 * static_cast<std::size_t>(Number % 100);
    *--Digit = DigitPairs[Pair + 1];
    *--Digit = DigitPairs[Pair];
    return Digit;
}

// The whole part written two digits at a time, from the last back, and the decimals
// (at most three) after it: a journal's figures have a few digits each.
char* PutScaled(std::int64_t Whole, int Digits, char Mark, char* At)
{
    // Whole 12345 with three digits splits into Integer 12 and Fraction 345: 12 is put before At +
    // 2, then come the mark, the 3 and the pair 45.
    const std::int64_t Power = Powers[static_cast<std::size_t>(Digits)];
    std::uint64_t Integer = static_cast<std::uint64_t>(Whole / Power);
    const auto Fraction = static_cast<std::uint64_t>(Whole % Power);
    std::size_t Length = 1;
    // The length is needed first because the digits are filled in from the right. Stopping at 19
    // keeps Bound within 64 bits.
    for (std::uint64_t Bound = 10; Integer >= Bound && Length < 19; Bound *= 10)
    {
        ++Length;
    }
    char* Digit = At + Length;
    for (; Integer >= 100; Integer /= 100)
    {
        Digit = PutPairBefore(Digit, Integer);
    }
    // One or two leading digits remain: 123 leaves 1 after the pair 23, while 1234 leaves 12.
    if (Integer >= 10)
    {
        PutPairBefore(Digit, Integer);
    }
    else
    {
        *At = static_cast<char>('0' + Integer);
    }
    char* End = At + Length;
    if (Digits == 0)
    {
        return End;
    }
    *End++ = Mark;
    if (Digits == 3)
    {
        *End++ = static_cast<char>('0' + Fraction / 100);
    }
    // The pair is Fraction % 100 with its leading zero, so Fraction 5 with two digits gives 05.
    if (Digits >= 2)
    {
        return PutPairBefore(End + 2, Fraction) + 2;
    }
    *End++ = static_cast<char>('0' + Fraction);
    return End;
}

} // namespace

char* PutFixed(double Value, int Digits, char Mark, char* At)
{
    // Most figures of a journal take the quick way; the rest go as to_chars writes them.
    if (std::int64_t Whole = 0; ScaledWhole(Value, Digits, Whole))
    {
        return PutScaled(Whole, Digits, Mark, At);
    }
    // Clamping Digits keeps the longest text within MaxFixedSize. to_chars ignores the locale and
    // writes a point, which Mark replaces below.
    char* End = std::to_chars(At, At + MaxFixedSize, Value, std::chars_format::fixed,
                              std::clamp(Digits, 0, MaxFixedDigits))
                    .ptr;
    // As the engine writes it: a value shown as nothing but zeros is no negative number.
    if (*At == '-' && std::find_if(At, End, [](char C) { return C >= '1' && C <= '9'; }) == End)
    {
        // -0.04 with one digit arrives as -0.0; the text moves one place left over its sign and
        // leaves 0.0.
        End = std::copy(At + 1, End, At);
    }
    std::replace(At, End, '.', Mark);
    return End;
}

void AppendFixed(double Value, int Digits, char Mark, std::string& Out)
{
    std::array<char, MaxFixedSize> Buffer; // written before it is read
    Out.append(Buffer.data(), PutFixed(Value, Digits, Mark, Buffer.data()));
}

TResultFields::TResultFields(char DecimalMark, TEncoding Encoding) : FDecimalMark(DecimalMark)
{
    for (TSection Section = 0; Section < SectionCount; ++Section)
    {
        FSections[Section] = SectionText(Section);
        std::replace(FSections[Section].begin(), FSections[Section].end(),
                     JournalComma().Text().front(), DecimalMark);
    }
    for (const TGoverning Governing :
         {TGoverning::Heating, TGoverning::VoltageDrop, TGoverning::Given, TGoverning::ShortCircuit,
          TGoverning::Protection, TGoverning::SourceDrop, TGoverning::Sensitivity})
    {
        // The UTF-8 side is kept as a view, so the text behind it must outlive this object. A word
        // left out of these lists is still written, through WriteRecurringText.
        FWords.emplace_back(GoverningText(Governing), Encoded(GoverningText(Governing), Encoding));
    }
    for (const std::string_view Choice : {GivenDeviceText, ProposedDeviceText})
    {
        FWords.emplace_back(Choice, Encoded(Choice, Encoding));
    }
}

// The pointer leads into FWords, which is filled only in the constructor, so it stays valid while
// the object lives. Null means the text is not a fixed word.
const std::string* TResultFields::EncodedWord(std::string_view Utf8) const
{
    // The words come from where they were made: found by their place first.
    for (const auto& [Word, Encoded] : FWords)
    {
        if (Word.data() == Utf8.data() && Word.size() == Utf8.size())
        {
            return &Encoded;
        }
    }
    // An equal text held at another address is found here by its characters.
    for (const auto& [Word, Encoded] : FWords)
    {
        if (Word == Utf8)
        {
            return &Encoded;
        }
    }
    return nullptr;
}

// A column's text mostly stands as it did in the line above: its field is made once.
void TResultFields::WriteRecurringText(std::size_t Column, std::string_view Utf8,
                                       TCsvWriter& Writer)
{
    // Growing may move the entries, so the references below are taken only afterwards.
    if (FLastTexts.size() <= Column)
    {
        FLastTexts.resize(Column + 1);
    }
    auto& [Last, Field] = FLastTexts[Column];
    // The text alone decides whether Field is reused: a writer that would form the field
    // differently still gets the one made before.
    if (Last != Utf8)
    {
        Last = Utf8;
        Field.clear();
        Writer.AppendField(Utf8, Field);
    }
    Writer.WriteRaw(Field);
}

void TResultFields::WriteCell(std::size_t Column, const TResultCell& Cell, TCsvWriter& Writer)
{
    switch (Cell.Kind)
    {
    case TResultCell::TKind::Empty:
        break;
    case TResultCell::TKind::Section:
        Writer.WriteRaw(FSections[Cell.Section]);
        break;
    case TResultCell::TKind::Text:
        if (const std::string* Encoded = EncodedWord(Cell.Text))
        {
            Writer.WriteRaw(*Encoded); // no separator or quote in any of them
        }
        else
        {
            WriteRecurringText(Column, Cell.Text, Writer);
        }
        break;
    case TResultCell::TKind::Number:
        // PutFixed counts on MaxFixedSize bytes being there, so the room is asked for first and
        // Commit is given the end actually reached.
        Writer.Commit(PutFixed(Cell.Value, Cell.Digits, FDecimalMark, Writer.Room(MaxFixedSize)));
        break;
    // Rating comes here, as would a kind added later; FNumber is a member so that its storage is
    // reused.
    default:
        FNumber.clear();
        AppendCellText(Cell, FDecimalMark, FNumber);
        Writer.WriteRaw(FNumber);
        break;
    }
}

void TResultFields::Write(const TResultCells& Cells, TCsvWriter& Writer)
{
    for (std::size_t Column = 0; Column < FColumns; ++Column)
    {
        Writer.WriteSeparator();
        if (Column == static_cast<std::size_t>(TResultColumn::Error))
        {
            Writer.WriteText(Cells.Error);
            continue;
        }
        WriteCell(Column, Cells.Cells[Column], Writer);
    }
    if (FNetwork)
    {
        for (std::size_t Column = 0; Column < Cells.Network.size(); ++Column)
        {
            Writer.WriteSeparator();
            // Counted from ResultColumnCount even when fewer result columns are written, so a
            // network column never shares its FLastTexts entry with a result column.
            WriteCell(ResultColumnCount + Column, Cells.Network[Column], Writer);
        }
    }
}

std::string_view TResultFields::ColumnName(std::size_t Column, std::size_t Columns)
{
    // This wraps round when Columns is smaller than the network's count; it is used only once
    // HasNetwork has confirmed one of the two totals that include the network.
    const std::size_t Network = Columns - NetworkResultColumnCount;
    const bool HasNetwork = Columns == BasicResultColumnCount + NetworkResultColumnCount ||
                            Columns == ResultColumnCount + NetworkResultColumnCount;
    return HasNetwork && Column >= Network ? NetworkResultColumnNames()[Column - Network]
                                           : ResultColumnNames()[Column];
}

void TResultFields::WriteEmpty(TCsvWriter& Writer) const
{
    // As many separators as Write puts, so that lines without results keep the same columns.
    for (std::size_t Column = 0; Column < Columns(); ++Column)
    {
        Writer.WriteSeparator();
    }
}

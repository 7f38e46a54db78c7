#include "CsvRecord.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace
{

bool IsLineEnd(char C)
{
    return C == '\r' || C == '\n';
}

std::size_t FindQuote(std::string_view Text, std::size_t From)
{
    if (From >= Text.size())
    {
        return std::string_view::npos;
    }
    const void* Found = std::memchr(Text.data() + From, '"', Text.size() - From);
    return Found == nullptr
               ? std::string_view::npos
               : static_cast<std::size_t>(static_cast<const char*>(Found) - Text.data());
}

enum class TQuoted
{
    Closed,
    NeedMore,
    Unclosed,
};

// Moves Pos past the quoted stretch that starts at the opening quote at Pos.
TQuoted SkipQuoted(std::string_view Text, std::size_t& Pos, bool AtEnd, std::size_t MaxQuoted)
{
    const std::size_t Open = Pos;
    std::size_t Scan = Pos + 1;
    for (;;)
    {
        const std::size_t Quote = FindQuote(Text, Scan);
        if (Quote == std::string_view::npos || Quote - Open > MaxQuoted)
        {
            if (Quote == std::string_view::npos && !AtEnd && Text.size() - Open <= MaxQuoted)
            {
                return TQuoted::NeedMore;
            }
            return TQuoted::Unclosed;
        }
        if (Quote + 1 < Text.size() && Text[Quote + 1] == '"')
        {
            Scan = Quote + 2;
            continue;
        }
        if (Quote + 1 >= Text.size() && !AtEnd)
        {
            return TQuoted::NeedMore; // the next byte may double this quote
        }
        Pos = Quote + 1;
        return TQuoted::Closed;
    }
}

// The bytes that end a plain field, one table per separator a journal may use, so that
// the scan of a field costs one look-up per byte.
using TStops = std::array<bool, 256>;

constexpr TStops StopsFor(char Separator)
{
    TStops Stops{};
    Stops[static_cast<unsigned char>(Separator)] = true;
    Stops['\r'] = true;
    Stops['\n'] = true;
    return Stops;
}

constexpr TStops SemicolonStops = StopsFor(';');
constexpr TStops TabStops = StopsFor('\t');
constexpr TStops CommaStops = StopsFor(',');

std::size_t SkipPlain(std::string_view Text, std::size_t Pos, const TStops& Stops)
{
    const char* const Data = Text.data();
    const std::size_t Size = Text.size();
    while (Pos < Size && !Stops[static_cast<unsigned char>(Data[Pos])])
    {
        ++Pos;
    }
    return Pos;
}

// The value of a quoted field: inside the quotes with doubled quotes made single, then
// whatever stood after the closing quote, as it is.
std::string_view UnquotedValue(std::string_view Raw, std::string& Room)
{
    const std::string_view Inner = Raw.substr(1);
    const std::size_t FirstQuote = Inner.find('"');
    if (FirstQuote == std::string_view::npos)
    {
        return Inner; // unclosed at the end of the file
    }
    if (FirstQuote + 1 == Inner.size())
    {
        return Inner.substr(0, FirstQuote);
    }
    const std::size_t Start = Room.size();
    std::size_t Pos = 0;
    for (;;)
    {
        const std::size_t Quote = Inner.find('"', Pos);
        if (Quote == std::string_view::npos)
        {
            Room.append(Inner.substr(Pos));
            break;
        }
        Room.append(Inner.substr(Pos, Quote - Pos));
        if (Quote + 1 < Inner.size() && Inner[Quote + 1] == '"')
        {
            Room += '"';
            Pos = Quote + 2;
            continue;
        }
        Room.append(Inner.substr(Quote + 1)); // the closing quote and what follows it
        break;
    }
    return std::string_view(Room).substr(Start);
}

// The values of the quoted fields, which differ from their raw text.
void SetQuotedValues(TCsvRecord& Record)
{
    Record.Unquoted.clear();
    // Enough for every value at once, so that no value moves while the others are made.
    Record.Unquoted.reserve(Record.Raw.size());
    for (TCsvField& Field : Record.Fields)
    {
        if (!Field.Raw.empty() && Field.Raw.front() == '"')
        {
            Field.Value = UnquotedValue(Field.Raw, Record.Unquoted);
        }
    }
}

// The fast way for the common record, eight bytes at a time: one with no quoted field, its
// line end within the text and at least 8 bytes after its start. It gives Record only when
// the record is such; otherwise the record is read the general way, which this one agrees
// with byte for byte.
constexpr std::uint64_t EachByte = 0x0101010101010101U;
constexpr std::uint64_t HighBits = 0x8080808080808080U;

// The high bit of each byte of Word below Limit (at most 128), and of some bytes just above
// one that is, which the caller tells apart by looking at the byte.
std::uint64_t BytesBelow(std::uint64_t Word, std::uint8_t Limit)
{
    return (Word - EachByte * Limit) & ~Word & HighBits;
}

// The bytes that may end a plain field or open a quoted one: the separator, the quote and
// the control characters, among them CR and LF; each is looked at to tell which it is.
std::uint64_t MaybeStops(std::uint64_t Word, char Separator)
{
    const std::uint64_t SeparatorDiff = Word ^ (EachByte * static_cast<unsigned char>(Separator));
    const std::uint64_t QuoteDiff = Word ^ (EachByte * static_cast<unsigned char>('"'));
    return BytesBelow(SeparatorDiff, 1) | BytesBelow(QuoteDiff, 1) | BytesBelow(Word, '\r' + 1);
}

bool ReadPlainFields(std::string_view Text, std::size_t& Pos, char Separator, TCsvRecord& Record)
{
    if constexpr (std::endian::native != std::endian::little)
    {
        return false;
    }
    const char* const Data = Text.data();
    const std::size_t Size = Text.size();
    std::size_t FieldStart = Pos;
    for (std::size_t Word = Pos; Word + sizeof(std::uint64_t) <= Size;
         Word += sizeof(std::uint64_t))
    {
        std::uint64_t Bits = 0;
        std::memcpy(&Bits, Data + Word, sizeof Bits);
        for (std::uint64_t Stops = MaybeStops(Bits, Separator); Stops != 0; Stops &= Stops - 1)
        {
            const std::size_t At = Word + static_cast<std::size_t>(std::countr_zero(Stops)) / 8U;
            const char C = Data[At];
            if (C == Separator)
            {
                const std::string_view Raw(Data + FieldStart, At - FieldStart);
                Record.Fields.push_back({Raw, Raw});
                FieldStart = At + 1;
            }
            else if (IsLineEnd(C))
            {
                std::size_t EndLength = 1;
                if (C == '\r')
                {
                    if (At + 1 >= Size)
                    {
                        return false; // an LF may follow, or the file ends here
                    }
                    EndLength = Data[At + 1] == '\n' ? 2 : 1;
                }
                const std::string_view Raw(Data + FieldStart, At - FieldStart);
                Record.Fields.push_back({Raw, Raw});
                Record.LineEnd = Text.substr(At, EndLength);
                Record.Raw = Text.substr(Pos, At - Pos);
                Pos = At + EndLength;
                return true;
            }
            else if (C == '"' && At == FieldStart)
            {
                return false; // a quoted field: the general way reads it
            }
            // Otherwise a plain character: a quote inside a field, another control character.
        }
    }
    return false;
}

// Reads the fields from Pos; quotes open a quoted stretch only when Quoting is set.
TRecordParse ReadFields(std::string_view Text, std::size_t& Pos, bool AtEnd, const TStops& Stops,
                        char Separator, std::size_t MaxQuoted, bool Quoting, TCsvRecord& Record)
{
    Record.Fields.clear();
    bool AnyQuoted = false;
    std::size_t Scan = Pos;
    for (;;)
    {
        const std::size_t FieldStart = Scan;
        if (Quoting && Scan < Text.size() && Text[Scan] == '"')
        {
            const TQuoted Quoted = SkipQuoted(Text, Scan, AtEnd, MaxQuoted);
            if (Quoted == TQuoted::NeedMore)
            {
                return TRecordParse::NeedMore;
            }
            if (Quoted == TQuoted::Unclosed)
            {
                Record.UnclosedQuote = true;
                return ReadFields(Text, Pos, AtEnd, Stops, Separator, MaxQuoted, false, Record);
            }
            AnyQuoted = true;
        }
        Scan = SkipPlain(Text, Scan, Stops);
        const std::string_view Raw(Text.data() + FieldStart, Scan - FieldStart);
        Record.Fields.push_back({Raw, Raw});
        if (Scan >= Text.size())
        {
            if (!AtEnd)
            {
                return TRecordParse::NeedMore;
            }
            Record.LineEnd = {};
            break;
        }
        if (Text[Scan] == Separator)
        {
            ++Scan;
            continue;
        }
        std::size_t EndLength = 1;
        if (Text[Scan] == '\r')
        {
            if (Scan + 1 >= Text.size() && !AtEnd)
            {
                return TRecordParse::NeedMore; // an LF may follow
            }
            EndLength = Scan + 1 < Text.size() && Text[Scan + 1] == '\n' ? 2 : 1;
        }
        Record.LineEnd = Text.substr(Scan, EndLength);
        break;
    }
    Record.Raw = Text.substr(Pos, Scan - Pos);
    Pos = Scan + Record.LineEnd.size();
    if (AnyQuoted)
    {
        SetQuotedValues(Record);
    }
    return TRecordParse::Record;
}

bool NeedsQuotes(std::string_view Value, char Separator)
{
    if (Value.empty())
    {
        return false;
    }
    if (Value.front() == ' ' || Value.back() == ' ')
    {
        return true;
    }
    for (const char C : Value)
    {
        if (C == Separator || C == '"' || IsLineEnd(C))
        {
            return true;
        }
    }
    return false;
}

} // namespace

TRecordParse ParseCsvRecord(std::string_view Text, std::size_t& Pos, bool AtEnd, char Separator,
                            std::size_t MaxQuoted, TCsvRecord& Record)
{
    if (Pos >= Text.size())
    {
        return AtEnd ? TRecordParse::End : TRecordParse::NeedMore;
    }
    Record.UnclosedQuote = false;
    if (Separator == ';' || Separator == '\t' || Separator == ',')
    {
        Record.Fields.clear();
        if (ReadPlainFields(Text, Pos, Separator, Record))
        {
            return TRecordParse::Record;
        }
    }
    switch (Separator)
    {
    case ';':
        return ReadFields(Text, Pos, AtEnd, SemicolonStops, Separator, MaxQuoted, true, Record);
    case '\t':
        return ReadFields(Text, Pos, AtEnd, TabStops, Separator, MaxQuoted, true, Record);
    case ',':
        return ReadFields(Text, Pos, AtEnd, CommaStops, Separator, MaxQuoted, true, Record);
    default:
        return ReadFields(Text, Pos, AtEnd, StopsFor(Separator), Separator, MaxQuoted, true,
                          Record);
    }
}

void AppendCsvField(std::string_view Value, char Separator, std::string& Out)
{
    if (!NeedsQuotes(Value, Separator))
    {
        Out.append(Value);
        return;
    }
    Out += '"';
    for (const char C : Value)
    {
        if (C == '"')
        {
            Out += '"';
        }
        Out += C;
    }
    Out += '"';
}

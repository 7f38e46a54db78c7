// The cable catalogue reader on any bytes: every byte value, very long lines, no line
// ends, NUL bytes. Besides surviving, the reader must agree with a second, plainly
// written reading of the same rules: lines cut by replacing the line ends, blank lines
// left out, fields split the way a NUL-terminated C string is scanned, temperatures read
// by std::from_chars.

#include "CableCatalogue.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace
{

// Aborts rather than throws, so that the catch in LLVMFuzzerTestOneInput cannot mistake a failed
// check for the reader's own error.
[[noreturn]] void Fail(const char* What)
{
    std::fprintf(stderr, "%s\n", What);
    std::abort();
}

// CR LF becomes LF, then every CR becomes LF; a final LF ends the last line.
std::vector<std::string> ReferenceLines(std::string_view Text)
{
    std::string Unified;
    for (std::size_t Index = 0; Index < Text.size(); ++Index)
    {
        // Only the CR of a CR LF pair is dropped; its LF is added on the next turn. CR CR LF
        // therefore makes two line ends.
        if (Text[Index] == '\r' && Index + 1 < Text.size() && Text[Index + 1] == '\n')
        {
            continue;
        }
        Unified += Text[Index] == '\r' ? '\n' : Text[Index];
    }
    std::vector<std::string> Lines;
    std::string Line;
    for (const char Character : Unified)
    {
        if (Character == '\n')
        {
            Lines.push_back(Line);
            Line.clear();
        }
        else
        {
            Line += Character;
        }
    }
    // Text after the last line end is a line as well, but an end with nothing after it adds none:
    // "a" LF is one line, "a" LF LF is two, and empty input has none.
    if (!Line.empty())
    {
        Lines.push_back(Line);
    }
    return Lines;
}

// Blank as a C string: nothing but spaces and tabs before its end or its NUL.
bool ReferenceBlank(const std::string& Line)
{
    const char* Cursor = Line.c_str();
    while (*Cursor == ' ' || *Cursor == '\t')
    {
        ++Cursor;
    }
    return *Cursor == 0;
}

// Scans the line as a C string: skip spaces, open and close quotes (a doubled quote
// inside a quoted stretch is stepped over as one), cut at ";" outside quotes.
std::vector<std::string> ReferenceFields(const std::string& Line)
{
    // A NUL byte inside the line ends the scan, so what follows it reaches no field.
    const char* Cursor = Line.c_str();
    std::vector<std::string> Fields;
    // The quote character now open, or 0 outside quotes. The loop stops at a 0 character, so
    // outside quotes the comparison with Quoted below cannot match.
    char Quoted = 0;
    while (*Cursor == ' ')
    {
        ++Cursor;
    }
    const char* Begin = Cursor;
    while (*Cursor != 0)
    {
        if (*Cursor == Quoted)
        {
            // Cursor[1] is at worst the terminating NUL. For a doubled quote the cursor moves to
            // the second one here and past it below, and the stretch stays open.
            if (Cursor[1] == Quoted)
            {
                ++Cursor;
            }
            else
            {
                Quoted = 0;
            }
        }
        else if (Quoted == 0 && (*Cursor == '"' || *Cursor == '\''))
        {
            Quoted = *Cursor;
        }
        // Quotes remain part of the field: "a;b";c gives "a;b", quotes included, and then c.
        if (Quoted == 0 && *Cursor == ';')
        {
            // Empty fields are dropped rather than kept, so both a;;b and a; ;b have two fields
            // and make a short line.
            if (Cursor > Begin)
            {
                Fields.emplace_back(Begin, Cursor);
            }
            ++Cursor;
            while (*Cursor == ' ')
            {
                ++Cursor;
            }
            Begin = Cursor;
        }
        else
        {
            ++Cursor;
        }
    }
    // The last field needs no ";" after it. A quote left open runs to here, making the rest of the
    // line one field.
    if (Cursor > Begin)
    {
        Fields.emplace_back(Begin, Cursor);
    }
    return Fields;
}

// Whatever is not a single whole number within 32 bits reads as 0; even a space after the digits
// is enough for that.
TTemperature ReferenceTemperature(std::string_view Field)
{
    const std::size_t Start = Field.find_first_not_of(" \t");
    if (Start == std::string_view::npos)
    {
        return 0;
    }
    Field.remove_prefix(Start);
    // std::from_chars accepts a minus but no plus, so the plus is taken off by hand. Without the
    // check that follows, "+-5" would read as -5 instead of 0.
    if (Field.starts_with('+'))
    {
        Field.remove_prefix(1);
        if (Field.starts_with('-'))
        {
            return 0;
        }
    }
    std::int64_t Value = 0;
    const auto [End, Error] = std::from_chars(Field.data(), Field.data() + Field.size(), Value);
    if (Error != std::errc{} || End != Field.data() + Field.size() ||
        Value < std::numeric_limits<std::int32_t>::min() ||
        Value > std::numeric_limits<std::int32_t>::max())
    {
        return 0;
    }
    // Only the low 16 bits are kept: 65601 becomes 65.
    return static_cast<TTemperature>(Value & 0xFFFF);
}

// Each byte becomes one character of valid UTF-8.
void CheckDecoded(std::string_view Bytes, const std::string& Utf8)
{
    std::size_t Characters = 0;
    for (std::size_t Index = 0; Index < Utf8.size();)
    {
        const auto Lead = static_cast<unsigned char>(Utf8[Index]);
        // No Windows-1251 character takes more than three bytes in UTF-8. The lead of a four-byte
        // sequence is measured as three, so its fourth byte is then refused as a lead.
        const std::size_t Length = Lead < 0x80 ? 1 : Lead >= 0xE0 ? 3 : Lead >= 0xC2 ? 2 : 0;
        if (Length == 0 || Index + Length > Utf8.size())
        {
            Fail("invalid UTF-8 lead");
        }
        for (std::size_t Next = 1; Next < Length; ++Next)
        {
            if ((static_cast<unsigned char>(Utf8[Index + Next]) & 0xC0) != 0x80)
            {
                Fail("invalid UTF-8 continuation");
            }
        }
        Index += Length;
        ++Characters;
    }
    if (Characters != Bytes.size())
    {
        Fail("decoded length differs");
    }
}

// Fields must hold at least three items; the caller makes sure of it before the first call.
void CheckEntry(const TCatalogueEntry& Entry, const std::vector<std::string>& Fields)
{
    if (Entry.Brand.empty() || Entry.Material.empty())
    {
        Fail("empty brand or material");
    }
    if (Entry.Brand.front() == ' ' || Entry.Material.front() == ' ')
    {
        Fail("leading space kept");
    }
    if (Entry.Brand.find_first_of("\r\n") != std::string::npos ||
        Entry.Material.find_first_of("\r\n") != std::string::npos ||
        Entry.Brand.find('\0') != std::string::npos ||
        Entry.Material.find('\0') != std::string::npos)
    {
        Fail("line end or NUL in a field");
    }
    if (Entry.Brand != Cp1251ToUtf8(Fields[0]) || Entry.Material != Cp1251ToUtf8(Fields[1]))
    {
        Fail("field differs from the reference");
    }
    CheckDecoded(Fields[0], Entry.Brand);
    CheckDecoded(Fields[1], Entry.Material);
    if (Entry.Temperature != ReferenceTemperature(Fields[2]))
    {
        Fail("temperature differs from the reference");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);

    const std::vector<std::string> Lines = ReferenceLines(Bytes);
    const std::vector<std::string_view> SplitLines = SplitCatalogueLines(Bytes);
    if (SplitLines.size() != Lines.size())
    {
        Fail("line count differs from the reference");
    }

    std::size_t FirstShortLine = Lines.size();
    // The fields of every line that is not blank, in order: one entry each.
    std::vector<std::vector<std::string>> LineFields;
    for (std::size_t Index = 0; Index < Lines.size(); ++Index)
    {
        if (SplitLines[Index] != Lines[Index])
        {
            Fail("line differs from the reference");
        }
        const std::vector<std::string_view> Split = SplitCatalogueFields(SplitLines[Index]);
        std::vector<std::string> Fields = ReferenceFields(Lines[Index]);
        if (std::vector<std::string>(Split.begin(), Split.end()) != Fields)
        {
            Fail("fields differ from the reference");
        }
        if (ReferenceBlank(Lines[Index]))
        {
            continue;
        }
        if (Fields.size() < 3 && FirstShortLine == Lines.size())
        {
            FirstShortLine = Index;
        }
        LineFields.push_back(std::move(Fields));
    }

    try
    {
        const std::vector<TCatalogueEntry> Entries = ParseCableCatalogue(Bytes);
        if (FirstShortLine != Lines.size() || Entries.size() != LineFields.size())
        {
            Fail("a catalogue with a short line was accepted, or lines were lost");
        }
        for (std::size_t Index = 0; Index < Entries.size(); ++Index)
        {
            CheckEntry(Entries[Index], LineFields[Index]);
        }
    }
    catch (const TCatalogueError& Error)
    {
        if (Error.LineNumber() < 1 ||
            static_cast<std::size_t>(Error.LineNumber()) != FirstShortLine + 1)
        {
            Fail("error names the wrong line");
        }
        if (Error.FileName() != CatalogueFileName || std::string_view(Error.what()).empty())
        {
            Fail("error report incomplete");
        }
    }
    return 0;
}

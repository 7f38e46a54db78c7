#include "CableCatalogue.h"

#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

namespace
{

// Code points of the bytes 0x80..0xFF in Windows-1251. 0x98 is unassigned there;
// Windows passes it through as U+0098, and so do we, so that no byte is ever lost.
// clang-format off
constexpr std::array<char16_t, 128> Cp1251High = {
    // 0x80
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    // 0x90
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    // 0xA0
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    // 0xB0
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
    // 0xC0..0xFF: А..я
    u'\u0410', u'\u0411', u'\u0412', u'\u0413', u'\u0414', u'\u0415', u'\u0416', u'\u0417',
    u'\u0418', u'\u0419', u'\u041A', u'\u041B', u'\u041C', u'\u041D', u'\u041E', u'\u041F',
    u'\u0420', u'\u0421', u'\u0422', u'\u0423', u'\u0424', u'\u0425', u'\u0426', u'\u0427',
    u'\u0428', u'\u0429', u'\u042A', u'\u042B', u'\u042C', u'\u042D', u'\u042E', u'\u042F',
    u'\u0430', u'\u0431', u'\u0432', u'\u0433', u'\u0434', u'\u0435', u'\u0436', u'\u0437',
    u'\u0438', u'\u0439', u'\u043A', u'\u043B', u'\u043C', u'\u043D', u'\u043E', u'\u043F',
    u'\u0440', u'\u0441', u'\u0442', u'\u0443', u'\u0444', u'\u0445', u'\u0446', u'\u0447',
    u'\u0448', u'\u0449', u'\u044A', u'\u044B', u'\u044C', u'\u044D', u'\u044E', u'\u044F',
};
// clang-format on

// The UTF-8 form of every byte, made once at compile time, so that decoding a large
// catalogue is one table look-up per byte. No Windows-1251 character needs four bytes.
struct TUtf8Char
{
    std::array<char, 3> Bytes{};
    std::uint8_t Length = 0;
};

constexpr TUtf8Char Utf8Of(char16_t CodePoint)
{
    const TUtf8Bytes Encoded = Utf8BytesOf(CodePoint);
    TUtf8Char Result;
    for (std::size_t Index = 0; Index < Result.Bytes.size(); ++Index)
    {
        Result.Bytes[Index] = Encoded.Bytes[Index];
    }
    Result.Length = Encoded.Length;
    return Result;
}

constexpr std::array<TUtf8Char, 256> MakeCp1251Utf8()
{
    std::array<TUtf8Char, 256> Table{};
    for (std::size_t Byte = 0; Byte < Table.size(); ++Byte)
    {
        Table[Byte] = Utf8Of(Byte < 0x80 ? static_cast<char16_t>(Byte) : Cp1251High[Byte - 0x80]);
    }
    return Table;
}

constexpr std::array<TUtf8Char, 256> Cp1251Utf8 = MakeCp1251Utf8();

// Every character is copied as three bytes and the write position moves on by its true
// length, so the buffer needs two bytes more than the text.
constexpr std::size_t Utf8Slack = 2;

std::size_t WriteUtf8(std::string_view Bytes, char* Out)
{
    char* const Begin = Out;
    for (const char Byte : Bytes)
    {
        const TUtf8Char& Char = Cp1251Utf8[static_cast<unsigned char>(Byte)];
        std::memcpy(Out, Char.Bytes.data(), Char.Bytes.size());
        Out += Char.Length;
    }
    return static_cast<std::size_t>(Out - Begin);
}

bool IsQuote(char C)
{
    return C == '"' || C == '\'';
}

std::string PathText(const std::filesystem::path& File)
{
    const std::u8string Text = File.u8string();
    return {Text.begin(), Text.end()};
}

// The user starts the program from a desktop menu or a file manager as often as from a
// terminal; naming the folder that was searched tells where the file has to go.
std::string MissingFileCause(const std::filesystem::path& File)
{
    std::string Cause = "нет такого файла";
    std::error_code Error;
    const std::filesystem::path Folder = std::filesystem::current_path(Error);
    if (File.is_relative() && !Error)
    {
        Cause += " в рабочей папке «" + PathText(Folder) + "»";
    }
    return Cause;
}

std::string OpenFailureCause(const std::error_code& Error)
{
    if (Error == std::errc::permission_denied || Error == std::errc::operation_not_permitted)
    {
        return "нет прав на чтение";
    }
    return "файл не открывается";
}

std::string ReadWholeFile(const std::filesystem::path& File)
{
    const std::string Name = PathText(File);
    std::error_code Error;
    const std::filesystem::file_status Status = std::filesystem::status(File, Error);
    if (Error && Error != std::errc::no_such_file_or_directory &&
        Error != std::errc::not_a_directory)
    {
        // The file may exist behind a folder we may not enter.
        throw TCatalogueError(Name, 0, OpenFailureCause(Error));
    }
    if (!std::filesystem::exists(Status))
    {
        throw TCatalogueError(Name, 0, MissingFileCause(File));
    }
    if (std::filesystem::is_directory(Status))
    {
        throw TCatalogueError(Name, 0, "это папка, а не файл");
    }
    errno = 0;
    std::ifstream Stream(File, std::ios::in | std::ios::binary);
    if (!Stream.is_open())
    {
        throw TCatalogueError(Name, 0,
                              OpenFailureCause(std::error_code(errno, std::generic_category())));
    }
    std::string Bytes;
    // Room for the whole file at once: growing a large text step by step costs more
    // than reading it.
    std::error_code SizeError;
    const std::uintmax_t Size = std::filesystem::file_size(File, SizeError);
    if (!SizeError)
    {
        Bytes.reserve(static_cast<std::size_t>(Size));
    }
    std::array<char, 65536> Chunk{};
    while (Stream.read(Chunk.data(), Chunk.size()) || Stream.gcount() > 0)
    {
        Bytes.append(Chunk.data(), static_cast<std::size_t>(Stream.gcount()));
    }
    if (Stream.bad())
    {
        throw TCatalogueError(Name, 0, "ошибка чтения");
    }
    return Bytes;
}

constexpr std::string_view ShortLineCause =
    "меньше трёх полей; нужны марка кабеля, материал изоляции и максимальная температура "
    "жилы, разделённые знаком \";\"";

std::string Report(const std::string& FileName, int LineNumber, const std::string& Cause)
{
    if (LineNumber == 0)
    {
        return "Не удалось прочитать файл «" + FileName + "»: " + Cause + ".";
    }
    return "Файл «" + FileName + "», строка " + std::to_string(LineNumber) + ": " + Cause + ".";
}

// The position of the first C at or after From; the text's size when there is none.
std::size_t FindFrom(std::string_view Text, char C, std::size_t From)
{
    if (From >= Text.size())
    {
        return Text.size();
    }
    const void* Found = std::memchr(Text.data() + From, C, Text.size() - From);
    return Found == nullptr
               ? Text.size()
               : static_cast<std::size_t>(static_cast<const char*>(Found) - Text.data());
}

// Lines one at a time, without a list of them. The next CR and the next LF are found
// with memchr and kept until passed, so a large file is scanned once for each of them,
// whichever line ends it uses.
class TLineReader
{
public:
    explicit TLineReader(std::string_view Text)
        : FText(Text), FNextCr(FindFrom(Text, '\r', 0)), FNextLf(FindFrom(Text, '\n', 0))
    {
    }

    bool Next(std::string_view& Line)
    {
        if (FStart >= FText.size())
        {
            return false;
        }
        if (FNextCr < FStart)
        {
            FNextCr = FindFrom(FText, '\r', FStart);
        }
        if (FNextLf < FStart)
        {
            FNextLf = FindFrom(FText, '\n', FStart);
        }
        const std::size_t End = std::min(FNextCr, FNextLf);
        Line = FText.substr(FStart, End - FStart);
        // CR LF is one line end; LF CR is two, with an empty line between them.
        const bool CrLf = End == FNextCr && FNextLf == End + 1;
        FStart = End + (CrLf ? 2 : 1);
        return true;
    }

private:
    std::string_view FText;
    std::size_t FNextCr;
    std::size_t FNextLf;
    std::size_t FStart = 0;
};

// A NUL byte ends the line's content.
std::string_view LineContent(std::string_view Line)
{
    return Line.substr(0, Line.find('\0'));
}

// What an editor leaves at the end of a file or between groups of brands: nothing, or
// spaces and tabs only, is no catalogue line.
bool IsBlankLine(std::string_view Line)
{
    return LineContent(Line).find_first_not_of(" \t") == std::string_view::npos;
}

// The next non-empty field of Line at or after Pos; false when the line has no more.
// Spaces before a field are skipped; a ";" inside quotes does not end it.
bool TakeField(std::string_view Line, std::size_t& Pos, std::string_view& Field)
{
    while (Pos < Line.size())
    {
        while (Pos < Line.size() && Line[Pos] == ' ')
        {
            ++Pos;
        }
        const std::size_t Start = Pos;
        char Quote = 0;
        while (Pos < Line.size() && (Quote != 0 || Line[Pos] != ';'))
        {
            if (Line[Pos] == Quote)
            {
                Quote = 0;
            }
            else if (Quote == 0 && IsQuote(Line[Pos]))
            {
                Quote = Line[Pos];
            }
            ++Pos;
        }
        const std::size_t End = Pos++; // past the ";" or the end of the line
        if (End > Start)
        {
            Field = Line.substr(Start, End - Start);
            return true;
        }
    }
    return false;
}

// Hands the non-empty fields of a line's content to Take, one at a time, until Take
// wants no more or the line ends.
template <class TTake> void ForEachField(std::string_view Line, TTake Take)
{
    Line = LineContent(Line);
    std::size_t Pos = 0;
    std::string_view Field;
    while (TakeField(Line, Pos, Field) && Take(Field))
    {
    }
}

} // namespace

TCatalogueError::TCatalogueError(std::string FileName, int LineNumber, std::string Cause)
    : std::runtime_error(Report(FileName, LineNumber, Cause)), FFileName(std::move(FileName)),
      FLineNumber(LineNumber), FCause(std::move(Cause))
{
}

std::string Cp1251ToUtf8(std::string_view Bytes)
{
    // Short texts, which catalogue fields are, go through a buffer on the stack, so that
    // the string is made once at its exact length.
    constexpr std::size_t ShortText = 80;
    if (Bytes.size() <= ShortText)
    {
        std::array<char, ShortText * 3> Buffer;
        const std::size_t Length = WriteUtf8(Bytes, Buffer.data());
        return {Buffer.data(), Length};
    }
    std::size_t Length = 0;
    for (const char Byte : Bytes)
    {
        Length += Cp1251Utf8[static_cast<unsigned char>(Byte)].Length;
    }
    std::string Text(Length + Utf8Slack, '\0');
    Text.resize(WriteUtf8(Bytes, Text.data()));
    return Text;
}

std::vector<std::string_view> SplitCatalogueLines(std::string_view Text)
{
    std::vector<std::string_view> Lines;
    TLineReader Reader(Text);
    std::string_view Line;
    while (Reader.Next(Line))
    {
        Lines.push_back(Line);
    }
    return Lines;
}

std::vector<std::string_view> SplitCatalogueFields(std::string_view Line)
{
    std::vector<std::string_view> Fields;
    ForEachField(Line,
                 [&Fields](std::string_view Field)
                 {
                     Fields.push_back(Field);
                     return true;
                 });
    return Fields;
}

TTemperature ReadCatalogueTemperature(std::string_view Field)
{
    std::size_t Pos = 0;
    while (Pos < Field.size() && (Field[Pos] == ' ' || Field[Pos] == '\t'))
    {
        ++Pos;
    }
    bool Negative = false;
    if (Pos < Field.size() && (Field[Pos] == '+' || Field[Pos] == '-'))
    {
        Negative = Field[Pos] == '-';
        ++Pos;
    }
    if (Pos == Field.size())
    {
        return 0;
    }
    // One past the largest magnitude: 2147483648 is allowed only with a minus sign.
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t Magnitude = 0;
    for (; Pos < Field.size(); ++Pos)
    {
        const char C = Field[Pos];
        if (C < '0' || C > '9')
        {
            return 0;
        }
        Magnitude = Magnitude * 10 + (C - '0');
        if (Magnitude > Limit)
        {
            return 0;
        }
    }
    if (!Negative && Magnitude == Limit)
    {
        return 0;
    }
    const std::int64_t Value = Negative ? -Magnitude : Magnitude;
    // Only the low 16 bits are kept: -5 becomes 65531, as the engine stores temperatures.
    return static_cast<TTemperature>(static_cast<std::uint64_t>(Value) & 0xFFFFU);
}

void ParseCableCatalogue(std::string_view Bytes, std::string_view FileName,
                         const TCatalogueSink& Sink)
{
    TLineReader Reader(Bytes);
    std::string_view Line;
    int LineNumber = 0;
    while (Reader.Next(Line))
    {
        ++LineNumber;
        if (IsBlankLine(Line))
        {
            continue;
        }
        // Only the first three fields matter; later ones are never looked at.
        std::array<std::string_view, 3> Fields;
        std::size_t Count = 0;
        ForEachField(Line,
                     [&Fields, &Count](std::string_view Field)
                     {
                         Fields[Count++] = Field;
                         return Count < Fields.size();
                     });
        if (Count < Fields.size())
        {
            throw TCatalogueError(std::string(FileName), LineNumber, std::string(ShortLineCause));
        }
        Sink({Cp1251ToUtf8(Fields[0]), Cp1251ToUtf8(Fields[1]),
              ReadCatalogueTemperature(Fields[2])});
    }
}

std::vector<TCatalogueEntry> ParseCableCatalogue(std::string_view Bytes, std::string_view FileName)
{
    std::vector<TCatalogueEntry> Entries;
    ParseCableCatalogue(Bytes, FileName,
                        [&Entries](TCatalogueEntry&& Entry)
                        { Entries.push_back(std::move(Entry)); });
    return Entries;
}

void ReadCableCatalogue(const std::filesystem::path& File, const TCatalogueSink& Sink)
{
    ParseCableCatalogue(ReadWholeFile(File), PathText(File), Sink);
}

std::vector<TCatalogueEntry> ReadCableCatalogue(const std::filesystem::path& File)
{
    return ParseCableCatalogue(ReadWholeFile(File), PathText(File));
}

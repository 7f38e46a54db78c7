#include "XmlDecoding.h"

#include "AsciiDigit.h"
#include "XmlReader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace
{

[[noreturn]] void Broken(std::string_view Why)
{
    throw TXmlError("XML повреждён: " + std::string(Why));
}

// The code's UTF-8 written at Out, which moves past it; false for a code that is no
// character XML may carry.
bool WriteUtf8(char32_t Code, char*& Out)
{
    if (Code == 0 || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
    {
        return false;
    }
    if (Code < 0x80)
    {
        *Out++ = static_cast<char>(Code);
    }
    else if (Code < 0x800)
    {
        *Out++ = static_cast<char>(0xC0 | (Code >> 6));
        *Out++ = static_cast<char>(0x80 | (Code & 0x3F));
    }
    else if (Code < 0x10000)
    {
        *Out++ = static_cast<char>(0xE0 | (Code >> 12));
        *Out++ = static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        *Out++ = static_cast<char>(0x80 | (Code & 0x3F));
    }
    else
    {
        *Out++ = static_cast<char>(0xF0 | (Code >> 18));
        *Out++ = static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
        *Out++ = static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        *Out++ = static_cast<char>(0x80 | (Code & 0x3F));
    }
    return true;
}

// The code of a reference by number of the common form ("#1078", "#x41": a few digits,
// too few to overflow it); none for any other, which ReadReference reads or refuses.
std::optional<char32_t> CommonCharacterCode(std::string_view Name)
{
    if (Name.size() < 2 || Name[0] != '#')
    {
        return std::nullopt;
    }
    const bool Hex = Name[1] == 'x';
    const std::string_view Digits = Name.substr(Hex ? 2 : 1);
    if (Digits.empty() || Digits.size() > (Hex ? 6U : 7U))
    {
        return std::nullopt;
    }
    char32_t Code = 0;
    for (const char C : Digits)
    {
        unsigned Digit = 16;
        if (C >= '0' && C <= '9')
        {
            Digit = static_cast<unsigned>(C - '0');
        }
        else if (Hex && C >= 'a' && C <= 'f')
        {
            Digit = static_cast<unsigned>(C - 'a' + 10);
        }
        else if (Hex && C >= 'A' && C <= 'F')
        {
            Digit = static_cast<unsigned>(C - 'A' + 10);
        }
        if (Digit >= 16)
        {
            return std::nullopt;
        }
        Code = Code * (Hex ? 16 : 10) + Digit;
    }
    return Code;
}

// The character of the reference's name ("lt", "#1078", "#x41") written at Out, which
// moves past it; the cause when it is none.
std::optional<std::string> WriteReference(std::string_view Name, char*& Out)
{
    if (Name.size() >= 2 && Name[0] == '#')
    {
        const bool Hex = Name[1] == 'x';
        const std::string_view Digits = Name.substr(Hex ? 2 : 1);
        std::uint32_t Code = 0;
        const auto Result =
            std::from_chars(Digits.data(), Digits.data() + Digits.size(), Code, Hex ? 16 : 10);
        if (Digits.empty() || Result.ec != std::errc{} ||
            Result.ptr != Digits.data() + Digits.size())
        {
            return "неверная ссылка на символ";
        }
        if (!WriteUtf8(Code, Out))
        {
            return "недопустимый символ";
        }
        return std::nullopt;
    }
    constexpr std::array<std::pair<std::string_view, char>, 5> Named = {
        {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}}};
    for (const auto& [Known, Character] : Named)
    {
        if (Name == Known)
        {
            *Out++ = Character;
            return std::nullopt;
        }
    }
    return "неизвестная ссылка &" + std::string(Name) + ";";
}

// The reference at Amp when it is a character's decimal number of the common form
// ("&#1078;": up to 7 digits, a character XML may carry), written at Out in one pass over
// it: where it ends, or nullptr, nothing written, for any other.
const char* WriteDecimalReference(const char* Amp, const char* End, char*& Out)
{
    constexpr std::ptrdiff_t MaxDigits = 7;
    if (End - Amp < 4 || Amp[1] != '#')
    {
        return nullptr;
    }
    const char* const Digits = Amp + 2;
    const char* const DigitsEnd = End - Digits > MaxDigits ? Digits + MaxDigits : End;
    const char* Pos = Digits;
    char32_t Code = 0;
    while (Pos != DigitsEnd && *Pos >= '0' && *Pos <= '9')
    {
        Code = Code * 10 + static_cast<char32_t>(*Pos - '0');
        ++Pos;
    }
    if (Pos == Digits || Pos == End || *Pos != ';' || !WriteUtf8(Code, Out))
    {
        return nullptr;
    }
    return Pos + 1;
}

// The reference at Amp when it is a character's decimal number of four digits, the first
// not 0 ("&#1078;"), as every Cyrillic letter's is: a text of such references is what a
// Russian journal's shared strings are made of. Any such number is a character of two or
// three bytes of UTF-8, written at Out without a loop or a check; where the reference
// ends, or nullptr, nothing written, for any other.
const char* WriteFourDigitReference(const char* Amp, const char* End, char*& Out)
{
    constexpr std::ptrdiff_t Size = 7;
    if (End - Amp < Size || Amp[1] != '#' || Amp[2] < '1' || Amp[2] > '9' ||
        !IsAsciiDigit(Amp[3]) || !IsAsciiDigit(Amp[4]) || !IsAsciiDigit(Amp[5]) || Amp[6] != ';')
    {
        return nullptr;
    }
    const auto Digit = [Amp](int Place) { return static_cast<unsigned>(Amp[Place] - '0'); };
    const unsigned Code = Digit(2) * 1000 + Digit(3) * 100 + Digit(4) * 10 + Digit(5);
    if (Code < 0x800)
    {
        Out[0] = static_cast<char>(0xC0 | (Code >> 6));
        Out[1] = static_cast<char>(0x80 | (Code & 0x3F));
        Out += 2;
    }
    else
    {
        Out[0] = static_cast<char>(0xE0 | (Code >> 12));
        Out[1] = static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out[2] = static_cast<char>(0x80 | (Code & 0x3F));
        Out += 3;
    }
    return Amp + Size;
}

// Text decoded onto Out; the cause of the first reference that is none (Out then holds
// the text before it).
std::optional<std::string> AppendDecoded(std::string_view Text, std::string& Out)
{
    // A reference's name is short: ";" is looked for this far after "&" and no farther.
    constexpr std::size_t MaxReference = 12;
    // No reference is shorter than its character's UTF-8: the text's length is room
    // enough, and writing into it costs no check of the string's capacity per byte.
    const std::size_t Start = Out.size();
    Out.resize(Start + Text.size());
    char* Write = Out.data() + Start;
    const auto Done = [&Out, &Write](std::optional<std::string> Cause)
    {
        Out.resize(static_cast<std::size_t>(Write - Out.data()));
        return Cause;
    };
    const char* Pos = Text.data();
    const char* const End = Pos + Text.size();
    while (Pos != End)
    {
        // In a text of references (a Cyrillic one often is) the next starts at once.
        const char* Amp = *Pos == '&' ? Pos
                                      : static_cast<const char*>(std::memchr(
                                            Pos, '&', static_cast<std::size_t>(End - Pos)));
        if (Amp == nullptr)
        {
            Amp = End;
        }
        if (Amp != Pos)
        {
            std::memcpy(Write, Pos, static_cast<std::size_t>(Amp - Pos));
            Write += Amp - Pos;
        }
        if (Amp == End)
        {
            break;
        }
        if (const char* const After = WriteFourDigitReference(Amp, End, Write))
        {
            Pos = After;
            continue;
        }
        if (const char* const After = WriteDecimalReference(Amp, End, Write))
        {
            Pos = After;
            continue;
        }
        const char* const Limit =
            static_cast<std::size_t>(End - Amp) > MaxReference ? Amp + MaxReference + 1 : End;
        const char* Semicolon = Amp + 1;
        while (Semicolon != Limit && *Semicolon != ';')
        {
            ++Semicolon;
        }
        if (Semicolon == Limit)
        {
            return Done("знак & без ссылки");
        }
        const std::string_view Name(Amp + 1, static_cast<std::size_t>(Semicolon - Amp - 1));
        const std::optional<char32_t> Common = CommonCharacterCode(Name);
        if (!Common || !WriteUtf8(*Common, Write))
        {
            if (auto Cause = WriteReference(Name, Write))
            {
                return Done(std::move(Cause));
            }
        }
        Pos = Semicolon + 1;
    }
    return Done(std::nullopt);
}

} // namespace

void AppendXmlDecoded(std::string_view Text, std::string& Out)
{
    if (const auto Cause = AppendDecoded(Text, Out))
    {
        Broken(*Cause);
    }
}

bool TryAppendXmlDecoded(std::string_view Text, std::string& Out)
{
    return !AppendDecoded(Text, Out);
}

#include "XmlReader.h"

#include "../ReadBuffer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace
{

constexpr std::size_t FirstBlock = std::size_t{64} << 10;

bool IsBlank(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

std::string_view LocalName(std::string_view Name)
{
    const std::size_t Colon = Name.rfind(':');
    return Colon == std::string_view::npos ? Name : Name.substr(Colon + 1);
}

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
        std::memcpy(Write, Pos, static_cast<std::size_t>(Amp - Pos));
        Write += Amp - Pos;
        if (Amp == End)
        {
            break;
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

// Whether Held has exactly </Name> at At.
bool EndTagAt(std::string_view Held, std::size_t At, std::string_view Name)
{
    return Held.size() >= At + Name.size() + 3 && Held[At] == '<' && Held[At + 1] == '/' &&
           Held[At + Name.size() + 2] == '>' && Held.substr(At + 2, Name.size()) == Name;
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

TXmlReader::TXmlReader(TSource Source, std::size_t MaxToken)
    : FSource(std::move(Source)), FMaxToken(MaxToken), FBuffer(std::min(FirstBlock, MaxToken + 1))
{
    FData = FBuffer.data();
}

TXmlReader::TXmlReader(std::string_view Document, std::size_t MaxToken)
    : FMaxToken(MaxToken), FWhole(Document), FData(Document.data()), FEnd(Document.size()),
      FAtEnd(true)
{
}

bool TXmlReader::Refill()
{
    if (FAtEnd)
    {
        return false;
    }
    const auto Got = RefillBuffer(FBuffer, FBegin, FEnd, FMaxToken + 1, FSource);
    if (!Got)
    {
        Broken("тег или текст длиннее " + std::to_string(FMaxToken) + " байт");
    }
    FData = FBuffer.data();
    FAtEnd = *Got == 0;
    return *Got > 0;
}

std::string_view TXmlReader::Held() const
{
    return FPendingEnd ? std::string_view() : std::string_view(FData + FBegin, FEnd - FBegin);
}

bool TXmlReader::ReadMore()
{
    if (FAtEnd || FPendingEnd || (FBegin == 0 && FEnd == FBuffer.size()))
    {
        return false;
    }
    return Refill();
}

bool TXmlReader::Ensure(std::size_t Count)
{
    while (FEnd - FBegin < Count)
    {
        if (!Refill())
        {
            return FEnd - FBegin >= Count;
        }
    }
    return true;
}

std::size_t TXmlReader::FindInBuffer(std::string_view What, std::size_t From)
{
    for (;;)
    {
        const std::string_view Held(FData + FBegin, FEnd - FBegin);
        const std::size_t Found = Held.find(What, From);
        if (Found != std::string_view::npos)
        {
            return Found;
        }
        From = std::max(From, Held.size() >= What.size() ? Held.size() - What.size() + 1 : 0);
        if (!Refill())
        {
            return std::string_view::npos;
        }
    }
}

void TXmlReader::SkipPast(std::string_view Terminator)
{
    const std::size_t Found = FindInBuffer(Terminator, 0);
    if (Found == std::string_view::npos)
    {
        Broken("документ обрывается");
    }
    FBegin += Found + Terminator.size();
}

void TXmlReader::ParseTag(std::string_view Tag)
{
    FAttributes.clear();
    std::size_t Pos = 0;
    while (Pos < Tag.size() && !IsBlank(Tag[Pos]))
    {
        ++Pos;
    }
    FName = LocalName(Tag.substr(0, Pos));
    if (FName.empty())
    {
        Broken("тег без имени");
    }
    for (;;)
    {
        while (Pos < Tag.size() && IsBlank(Tag[Pos]))
        {
            ++Pos;
        }
        if (Pos == Tag.size())
        {
            return;
        }
        const std::size_t NameStart = Pos;
        while (Pos < Tag.size() && Tag[Pos] != '=' && !IsBlank(Tag[Pos]))
        {
            ++Pos;
        }
        const std::string_view Name = Tag.substr(NameStart, Pos - NameStart);
        while (Pos < Tag.size() && IsBlank(Tag[Pos]))
        {
            ++Pos;
        }
        if (Pos == Tag.size() || Tag[Pos] != '=')
        {
            Broken("атрибут без значения");
        }
        ++Pos;
        while (Pos < Tag.size() && IsBlank(Tag[Pos]))
        {
            ++Pos;
        }
        if (Pos == Tag.size() || (Tag[Pos] != '"' && Tag[Pos] != '\''))
        {
            Broken("значение атрибута без кавычек");
        }
        // Values are short (a cell's "B12", "s", "3"): a plain loop is cheaper than a call.
        const char Quote = Tag[Pos];
        std::size_t Close = Pos + 1;
        while (Close < Tag.size() && Tag[Close] != Quote)
        {
            ++Close;
        }
        if (Close == Tag.size())
        {
            Broken("кавычка не закрыта");
        }
        FAttributes.push_back({LocalName(Name), Tag.substr(Pos + 1, Close - Pos - 1)});
        Pos = Close + 1;
    }
}

std::string_view TXmlReader::Decoded(std::size_t Index)
{
    const std::string_view Value = FAttributes[Index].Value;
    if (Value.find('&') == std::string_view::npos)
    {
        return Value;
    }
    if (FAttributeRoom.size() <= Index)
    {
        FAttributeRoom.resize(Index + 1);
    }
    FAttributeRoom[Index].clear();
    AppendXmlDecoded(Value, FAttributeRoom[Index]);
    return FAttributeRoom[Index];
}

std::optional<std::string_view> TXmlReader::Attribute(std::string_view Name)
{
    for (std::size_t Index = 0; Index < FAttributes.size(); ++Index)
    {
        if (FAttributes[Index].Name == Name)
        {
            return Decoded(Index);
        }
    }
    return std::nullopt;
}

void TXmlReader::Attributes(const std::string_view* Names, std::optional<std::string_view>* Values,
                            std::size_t Count)
{
    for (std::size_t Wanted = 0; Wanted < Count; ++Wanted)
    {
        Values[Wanted].reset();
    }
    for (std::size_t Index = 0; Index < FAttributes.size(); ++Index)
    {
        for (std::size_t Wanted = 0; Wanted < Count; ++Wanted)
        {
            if (!Values[Wanted] && FAttributes[Index].Name == Names[Wanted])
            {
                Values[Wanted] = Decoded(Index);
                break;
            }
        }
    }
}

bool TXmlReader::TakePlainElement(std::string_view LocalName, std::string_view& Text)
{
    if (FPendingEnd)
    {
        return false;
    }
    const std::string_view Held(FData + FBegin, FEnd - FBegin);
    const std::size_t Open = LocalName.size() + 2;
    if (Held.size() < 2 * Open + 1 || Held[0] != '<' || Held[Open - 1] != '>' ||
        Held.substr(1, LocalName.size()) != LocalName)
    {
        return false;
    }
    const std::size_t Lt = Held.find('<', Open);
    if (Lt == std::string_view::npos || !EndTagAt(Held, Lt, LocalName))
    {
        return false;
    }
    const std::string_view Raw = Held.substr(Open, Lt - Open);
    if (Raw.find('&') != std::string_view::npos)
    {
        return false;
    }
    Text = Raw;
    FBegin += Lt + Open + 1;
    return true;
}

bool TXmlReader::TakeEndTag(std::string_view LocalName)
{
    if (FPendingEnd)
    {
        return false;
    }
    if (!EndTagAt(std::string_view(FData + FBegin, FEnd - FBegin), 0, LocalName))
    {
        return false;
    }
    FBegin += LocalName.size() + 3;
    return true;
}

TXmlReader::TToken TXmlReader::ReadText()
{
    std::size_t End = FindInBuffer("<", 0);
    if (End == std::string_view::npos)
    {
        End = FEnd - FBegin;
    }
    if (End > FMaxToken)
    {
        Broken("текст длиннее " + std::to_string(FMaxToken) + " байт");
    }
    const std::string_view Raw(FData + FBegin, End);
    FBegin += End;
    if (Raw.find('&') == std::string_view::npos)
    {
        FText = Raw;
    }
    else
    {
        FTextRoom.clear();
        AppendXmlDecoded(Raw, FTextRoom);
        FText = FTextRoom;
    }
    return TToken::Text;
}

TXmlReader::TToken TXmlReader::ReadTag()
{
    Ensure(2);
    const std::string_view Held(FData + FBegin, FEnd - FBegin);
    if (Held.size() >= 2 && Held[1] == '/')
    {
        const std::size_t Close = FindInBuffer(">", 0);
        if (Close == std::string_view::npos)
        {
            Broken("документ обрывается");
        }
        FRawTag = std::string_view(FData + FBegin, Close + 1);
        std::string_view Name = FRawTag.substr(2, Close - 2);
        while (!Name.empty() && IsBlank(Name.back()))
        {
            Name.remove_suffix(1);
        }
        FName = LocalName(Name);
        FBegin += Close + 1;
        return TToken::End;
    }
    // The closing ">" of a start tag, outside the quotes of its attributes; the held bytes
    // are scanned in one tight loop, more are read only when they run out.
    std::size_t Pos = 1;
    char Quote = 0;
    for (;;)
    {
        const char* Held = FData + FBegin;
        const std::size_t Size = FEnd - FBegin;
        while (Pos < Size)
        {
            const char C = Held[Pos];
            if (Quote != 0)
            {
                Quote = C == Quote ? 0 : Quote;
            }
            else if (C == '>')
            {
                break;
            }
            else if (C == '"' || C == '\'')
            {
                Quote = C;
            }
            ++Pos;
        }
        if (Pos < Size)
        {
            break;
        }
        if (!Refill())
        {
            Broken("документ обрывается");
        }
    }
    if (Pos > FMaxToken)
    {
        Broken("тег длиннее " + std::to_string(FMaxToken) + " байт");
    }
    FRawTag = std::string_view(FData + FBegin, Pos + 1);
    std::string_view Tag = FRawTag.substr(1, Pos - 1);
    FPendingEnd = Tag.ends_with('/');
    if (FPendingEnd)
    {
        Tag.remove_suffix(1);
    }
    ParseTag(Tag);
    FBegin += Pos + 1;
    return TToken::Start;
}

TXmlReader::TToken TXmlReader::Next()
{
    if (FPendingEnd)
    {
        FPendingEnd = false;
        return TToken::End;
    }
    for (;;)
    {
        if (FBegin == FEnd && !Refill())
        {
            return TToken::Done;
        }
        if (FData[FBegin] != '<')
        {
            return ReadText();
        }
        // A tag, by far the most common: neither a declaration nor a comment nor CDATA.
        if (FEnd - FBegin >= 2 && FData[FBegin + 1] != '?' && FData[FBegin + 1] != '!')
        {
            return ReadTag();
        }
        Ensure(9);
        const std::string_view Held(FData + FBegin, FEnd - FBegin);
        if (Held.starts_with("<?"))
        {
            SkipPast("?>");
        }
        else if (Held.starts_with("<!--"))
        {
            SkipPast("-->");
        }
        else if (Held.starts_with("<![CDATA["))
        {
            const std::size_t Close = FindInBuffer("]]>", 9);
            if (Close == std::string_view::npos)
            {
                Broken("документ обрывается");
            }
            FText = std::string_view(FData + FBegin + 9, Close - 9);
            FBegin += Close + 3;
            return TToken::Text;
        }
        else if (Held.starts_with("<!"))
        {
            Broken("объявления типа документа не читаются");
        }
        else
        {
            return ReadTag();
        }
    }
}

void TXmlReader::SkipElement()
{
    std::size_t Depth = 1;
    while (Depth > 0)
    {
        switch (Next())
        {
        case TToken::Start:
            ++Depth;
            break;
        case TToken::End:
            --Depth;
            break;
        case TToken::Text:
            break;
        case TToken::Done:
            Broken("документ обрывается");
        }
    }
}

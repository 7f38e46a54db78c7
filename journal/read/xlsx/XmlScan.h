#pragma once

// A cursor over XML held in memory, for reading the markup that spreadsheets write most
// often straight from the bytes instead of token by token. Each step reads what it
// expects and moves on, or gives false; the caller then leaves the markup to TXmlReader,
// which reads it (or refuses it) as it always has. Nothing is read past End, and Short
// tells that a step failed for want of bytes, so that the caller may read more and try
// again. Names are matched as written: a prefixed name is left to the tokens.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class TXmlScan
{
public:
    explicit TXmlScan(std::string_view Held)
        : FBegin(Held.data()), FPos(FBegin), FEnd(FBegin + Held.size())
    {
    }

    // The bytes read so far.
    std::size_t Read() const { return static_cast<std::size_t>(FPos - FBegin); }
    // Whether a step failed because the bytes held ended first.
    bool Short() const { return FShort; }
    // For a step of the caller's own over the bytes from Pos() to End().
    const char* Pos() const { return FPos; }
    const char* End() const { return FEnd; }
    void MoveTo(const char* Pos) { FPos = Pos; }
    void SetShort() { FShort = true; }

    // Moves past blanks: the indentation between elements, which the tokens skip too.
    void SkipBlanks() { FPos = BlanksEnd(FPos); }

    // Moves past Literal when the bytes are exactly it.
    bool Take(std::string_view Literal)
    {
        if (static_cast<std::size_t>(FEnd - FPos) < Literal.size())
        {
            FShort = true;
            return false;
        }
        for (std::size_t Index = 0; Index < Literal.size(); ++Index)
        {
            if (FPos[Index] != Literal[Index])
            {
                return false;
            }
        }
        FPos += Literal.size();
        return true;
    }

    // Moves past "<Name" when a blank, ">" or "/" follows it.
    bool TakeStart(std::string_view Name)
    {
        if (static_cast<std::size_t>(FEnd - FPos) < Name.size() + 2)
        {
            FShort = true;
            return false;
        }
        if (FPos[0] != '<')
        {
            return false;
        }
        for (std::size_t Index = 0; Index < Name.size(); ++Index)
        {
            if (FPos[Index + 1] != Name[Index])
            {
                return false;
            }
        }
        const char After = FPos[Name.size() + 1];
        if (After != '>' && After != '/' && ClassOf(After) != TClass::Blank)
        {
            return false;
        }
        FPos += Name.size() + 1;
        return true;
    }

    // Reads a start tag's attributes up to its ">" or "/>" (Empty tells which). The value
    // of the first attribute of each local name in Names goes to Values (left as they
    // were for the names the tag has not); false for a list the tokens would refuse, and
    // for a wanted value holding a reference, which the tokens decode.
    bool TakeAttributes(const std::string_view* Names, std::string_view* Values, bool* Found,
                        std::size_t Count, bool& Empty)
    {
        for (std::size_t Wanted = 0; Wanted < Count; ++Wanted)
        {
            Found[Wanted] = false;
        }
        for (;;)
        {
            SkipBlanks();
            if (FPos == FEnd)
            {
                FShort = true;
                return false;
            }
            if (*FPos == '>')
            {
                ++FPos;
                Empty = false;
                return true;
            }
            if (*FPos == '/')
            {
                Empty = true;
                return Take("/>");
            }
            std::string_view Name;
            std::string_view Value;
            bool Entity = false;
            if (!TakeAttribute(Name, Value, Entity))
            {
                return false;
            }
            const std::string_view Local = LocalName(Name);
            for (std::size_t Wanted = 0; Wanted < Count; ++Wanted)
            {
                if (!Found[Wanted] && Local.size() == Names[Wanted].size() &&
                    Local == Names[Wanted])
                {
                    if (Entity)
                    {
                        return false;
                    }
                    Found[Wanted] = true;
                    Values[Wanted] = Value;
                    break;
                }
            }
        }
    }

    // The text up to the next "<", which stays unread; false when the bytes held end
    // before it. Entity tells whether the text holds a reference to decode.
    bool TakeText(std::string_view& Text, bool& Entity)
    {
        // A cell's value is a few bytes: looked at one by one, a longer text by memchr.
        constexpr std::size_t FewBytes = 32;
        const char* Lt = FPos;
        const char* const FewEnd =
            static_cast<std::size_t>(FEnd - FPos) > FewBytes ? FPos + FewBytes : FEnd;
        bool Amp = false;
        while (Lt != FewEnd && *Lt != '<')
        {
            Amp |= *Lt == '&';
            ++Lt;
        }
        if (Lt == FewEnd && Lt != FEnd)
        {
            Lt =
                static_cast<const char*>(std::memchr(Lt, '<', static_cast<std::size_t>(FEnd - Lt)));
            Amp = Amp || (Lt != nullptr &&
                          std::memchr(FPos, '&', static_cast<std::size_t>(Lt - FPos)) != nullptr);
        }
        if (Lt == nullptr || Lt == FEnd)
        {
            FShort = true;
            return false;
        }
        Text = std::string_view(FPos, static_cast<std::size_t>(Lt - FPos));
        Entity = Amp;
        FPos = Lt;
        return true;
    }

    // The first byte from Pos that is A or B, or End: eight bytes at a time where the
    // bytes are in little-endian order in a word, as on every machine the program runs on.
    static const char* FindEither(const char* Pos, const char* End, char A, char B)
    {
        if constexpr (std::endian::native == std::endian::little)
        {
            constexpr std::uint64_t Ones = 0x0101010101010101;
            constexpr std::uint64_t Highs = 0x8080808080808080;
            const std::uint64_t RepeatedA = Ones * static_cast<unsigned char>(A);
            const std::uint64_t RepeatedB = Ones * static_cast<unsigned char>(B);
            while (End - Pos >= 8)
            {
                std::uint64_t Word = 0;
                std::memcpy(&Word, Pos, sizeof Word);
                // A byte of the word that is zero sets its high bit here, and the lowest
                // one set is the first such byte (bytes above it may be set wrongly).
                const std::uint64_t WithA = Word ^ RepeatedA;
                const std::uint64_t WithB = Word ^ RepeatedB;
                const std::uint64_t Zero =
                    (((WithA - Ones) & ~WithA) | ((WithB - Ones) & ~WithB)) & Highs;
                if (Zero != 0)
                {
                    return Pos + std::countr_zero(Zero) / 8;
                }
                Pos += 8;
            }
        }
        while (Pos != End && *Pos != A && *Pos != B)
        {
            ++Pos;
        }
        return Pos;
    }

    // Whether C may stand in an attribute's name as the scan reads it.
    static bool IsNameByte(char C) { return ClassOf(C) == TClass::Name; }

private:
    enum class TClass : unsigned char
    {
        Name,  // a byte of a name, or of a text
        Blank, // space, tab, CR, LF
        Stop,  // = > / and quotes, which end an attribute's name
    };

    static TClass ClassOf(char C)
    {
        static constexpr std::array<TClass, 256> Classes = []
        {
            std::array<TClass, 256> Table{};
            for (const unsigned char Byte : {' ', '\t', '\r', '\n'})
            {
                Table[Byte] = TClass::Blank;
            }
            for (const unsigned char Byte : {'=', '>', '/', '"', '\''})
            {
                Table[Byte] = TClass::Stop;
            }
            return Table;
        }();
        return Classes[static_cast<unsigned char>(C)];
    }

    static std::string_view LocalName(std::string_view Name)
    {
        if (Name.size() == 1)
        {
            return Name;
        }
        const std::size_t Colon = Name.rfind(':');
        return Colon == std::string_view::npos ? Name : Name.substr(Colon + 1);
    }

    // Where the blanks from Pos end; every blank is at most ' ', so the common case of none
    // costs one comparison.
    const char* BlanksEnd(const char* Pos) const
    {
        while (Pos != FEnd && static_cast<unsigned char>(*Pos) <= ' ' &&
               ClassOf(*Pos) == TClass::Blank)
        {
            ++Pos;
        }
        return Pos;
    }

    // name = "value" (or 'value'), blanks allowed around "=", as the tokens read it; a
    // quote in a name would pair with another where the tokens see it, so it is left to
    // them.
    bool TakeAttribute(std::string_view& Name, std::string_view& Value, bool& Entity)
    {
        const char* Pos = FPos;
        const char* const End = FEnd;
        while (Pos != End && ClassOf(*Pos) == TClass::Name)
        {
            ++Pos;
        }
        Name = std::string_view(FPos, static_cast<std::size_t>(Pos - FPos));
        if (Pos != End && *Pos != '=')
        {
            Pos = BlanksEnd(Pos);
        }
        if (Pos == End || *Pos != '=')
        {
            FShort |= Pos == End;
            return false;
        }
        ++Pos;
        if (Pos != End && *Pos != '"' && *Pos != '\'')
        {
            Pos = BlanksEnd(Pos);
        }
        if (Pos == End || (*Pos != '"' && *Pos != '\''))
        {
            FShort |= Pos == End;
            return false;
        }
        const char Quote = *Pos++;
        const char* const ValueStart = Pos;
        bool Amp = false;
        while (Pos != End && *Pos != Quote)
        {
            Amp |= *Pos == '&';
            ++Pos;
        }
        if (Pos == End)
        {
            FShort = true;
            return false;
        }
        Value = std::string_view(ValueStart, static_cast<std::size_t>(Pos - ValueStart));
        Entity = Amp;
        FPos = Pos + 1;
        return true;
    }

    const char* FBegin;
    const char* FPos;
    const char* FEnd;
    bool FShort = false;
};

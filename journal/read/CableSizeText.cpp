/*
 * Reads cable sizes as designers write them, such as «2×(3×2,5)», and writes them back in one
 * uniform form. Compact first removes blanks and reduces every times sign to a single 'x';
 * TSizeScanner then walks that text from left to right, each method consuming what it recognises.
 * A failed method may leave the position moved and the size partly filled, so ReadCableSize gives
 * up at the first failure. SizeAfterBrand uses the same reader to find where a size begins within
 * a longer text.
 */
#include "CableSizeText.h"

#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace
{

// The signs written for "times", each as its UTF-8 bytes.
constexpr std::array<std::string_view, 6> TimesSigns = {"\u00D7", "\u0445", "\u0425",
                                                        "x",      "X",      "*"};

// Sets Length to the blank's bytes, and only when it returns true. At must lie inside the text.
bool IsBlank(std::string_view Text, std::size_t At, std::size_t& Length)
{
    if (Text[At] == ' ' || Text[At] == '\t')
    {
        Length = 1;
        return true;
    }
    // The no-break space takes two bytes in UTF-8, so the caller must skip both.
    if (Text.substr(At).starts_with("\u00A0"))
    {
        Length = 2;
        return true;
    }
    return false;
}

// The text without blanks, the times signs written as 'x'.
std::string Compact(std::string_view Text)
{
    std::string Out;
    for (std::size_t At = 0; At < Text.size();)
    {
        std::size_t Length = 0;
        if (IsBlank(Text, At, Length))
        {
            At += Length;
            continue;
        }
        bool Times = false;
        for (const std::string_view Sign : TimesSigns)
        {
            if (Text.substr(At).starts_with(Sign))
            {
                Out += 'x';
                At += Sign.size();
                Times = true;
                break;
            }
        }
        if (!Times)
        {
            // Other characters are copied byte by byte. No sign can match in the middle of one,
            // because no sign starts with a UTF-8 continuation byte.
            Out += Text[At++];
        }
    }
    return Out;
}

// A cursor over text already made compact. It holds only a view, so the string must outlive the
// scanner.
class TSizeScanner
{
public:
    explicit TSizeScanner(std::string_view Text) : FText(Text) {}

    bool AtEnd() const { return FAt == FText.size(); }
    bool Take(char C)
    {
        if (FAt < FText.size() && FText[FAt] == C)
        {
            ++FAt;
            return true;
        }
        return false;
    }
    std::optional<unsigned> Whole()
    {
        const std::size_t Start = FAt;
        unsigned Value = 0;
        // Six digits at most keep Value far from overflow; a seventh stays unread and makes the
        // next step fail. Zero is refused too, as no count or core number can be zero.
        while (FAt < FText.size() && FText[FAt] >= '0' && FText[FAt] <= '9' && FAt - Start < 6)
        {
            Value = Value * 10 + static_cast<unsigned>(FText[FAt++] - '0');
        }
        if (FAt == Start || Value == 0)
        {
            return std::nullopt;
        }
        return Value;
    }
    std::optional<double> Number()
    {
        const std::size_t Start = FAt;
        while (FAt < FText.size() &&
               ((FText[FAt] >= '0' && FText[FAt] <= '9') || FText[FAt] == ',' || FText[FAt] == '.'))
        {
            ++FAt;
        }
        // Either mark, whatever the regional one: the notation is the designer's, not the
        // field's.
        std::string Digits(FText.substr(Start, FAt - Start));
        std::replace(Digits.begin(), Digits.end(), ',', '.');
        double Value = 0.0;
        const char* const End = Digits.data() + Digits.size();
        const auto [Stop, Failure] = std::from_chars(Digits.data(), End, Value);
        // The whole run must be one number: in "1.2.3" the conversion stops at the second mark,
        // short of End, and the text is refused.
        if (Digits.empty() || Failure != std::errc() || Stop != End || !(Value > 0.0))
        {
            return std::nullopt;
        }
        return Value;
    }
    // «A×S» after its first number.
    bool Cores(unsigned First, TCableSize& Size)
    {
        // Size is written only once both the sign and the section have been read.
        const std::optional<double> Section = Take('x') ? Number() : std::nullopt;
        if (!Section)
        {
            return false;
        }
        Size.Cores = First;
        Size.Section = *Section;
        return true;
    }
    // «+1×50» after a group, as many as written: read, not rated.
    bool Extras()
    {
        while (Take('+'))
        {
            const std::optional<unsigned> Cores = Whole();
            TCableSize Extra;
            // The local Cores hides the method of that name, hence this->. Extra is dropped: it is
            // read only to prove the notation valid.
            if (!Cores || !this->Cores(*Cores, Extra))
            {
                return false;
            }
        }
        return true;
    }
    // «A×S», «N×(A×S)», «N(A×S)» or «N×(A×S+B×T)».
    bool Group(TCableSize& Size)
    {
        const std::optional<unsigned> First = Whole();
        if (!First)
        {
            return false;
        }
        // After the first number, a bracket makes it a count of cables and anything else makes it
        // a count of cores. In "2x(3x2,5+1x1,5)" Count is 2, Cores 3 and Section 2.5; in "3x2,5"
        // Cores is 3 and Count 1.
        const bool Times = Take('x');
        if (Take('('))
        {
            const std::optional<unsigned> Cores = Whole();
            if (!Cores || !this->Cores(*Cores, Size) || !Extras() || !Take(')'))
            {
                return false;
            }
            Size.Count = *First;
            Size.Grouped = true;
            return true;
        }
        if (!Times)
        {
            return false;
        }
        // One step back is enough because Compact left every times sign one byte long.
        --FAt; // the times sign is read again by Cores
        Size.Count = 1;
        return Cores(*First, Size);
    }

private:
    std::string_view FText;
    std::size_t FAt = 0;
};

std::string NumberWithComma(double Number)
{
    std::string Text = NumberToGeneralText(Number);
    for (char& C : Text)
    {
        C = C == '.' ? ',' : C;
    }
    return Text;
}

} // namespace

std::optional<TCableSize> ReadCableSize(std::string_view Utf8)
{
    const std::string Text = Compact(Utf8);
    TSizeScanner Scanner(Text);
    TCableSize Size;
    if (!Scanner.Group(Size))
    {
        return std::nullopt;
    }
    // Further groups must be well formed but do not reach the result: "3x50+1x25" gives 3 cores of
    // 50.
    while (Scanner.Take('+'))
    {
        TCableSize Extra;
        if (!Scanner.Group(Extra))
        {
            return std::nullopt;
        }
    }
    // Anything left over rejects the whole text, so a size followed by a remark is not read.
    if (!Scanner.AtEnd())
    {
        return std::nullopt;
    }
    return Size;
}

// Returns the byte offset of the first size that follows a blank and runs to the end of the text:
// 6 for "Brand 3x2,5". The search starts at 1, so a text that is nothing but a size gives npos.
std::size_t SizeAfterBrand(std::string_view Utf8)
{
    for (std::size_t At = 1; At < Utf8.size(); ++At)
    {
        const char Before = Utf8[At - 1];
        const bool AfterBlank = Before == ' ' || Before == '\t' ||
                                (Before == '\xA0' && At >= 2 && Utf8[At - 2] == '\xC2');
        const char First = Utf8[At];
        // The digit test spares a full read at most positions.
        if (AfterBlank && First >= '0' && First <= '9' && ReadCableSize(Utf8.substr(At)))
        {
            return At;
        }
    }
    return std::string_view::npos;
}

std::optional<unsigned> SingleCoreCablesPerConductor(unsigned Count, unsigned Conductors)
{
    // The exact number of conductors is tried before one more than it, and the order matters: with
    // 3 conductors, 12 cables give 4 each, not 3. Then 8 cables give 2 by the divisor 4, and 5
    // give nothing. Conductors must be at least 1, as it is a divisor.
    for (const unsigned Divisor : {Conductors, Conductors + 1})
    {
        if (Count >= Divisor && Count % Divisor == 0)
        {
            return Count / Divisor;
        }
    }
    return std::nullopt;
}

std::string CableSizeText(const TCableSize& Size)
{
    const std::string Group = std::to_string(Size.Cores) + "×" + NumberWithComma(Size.Section);
    // The count appears only for a size written with brackets, so "1x(3x2,5)" keeps its 1 while
    // "3x2,5" gains none.
    return !Size.Grouped ? Group : std::to_string(Size.Count) + "×(" + Group + ")";
}

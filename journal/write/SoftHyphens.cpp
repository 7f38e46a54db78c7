/*
 * Puts soft hyphens into the Cyrillic words of a UTF-8 text. WithSoftHyphens gathers a run of
 * Cyrillic letters with their byte offsets, and AppendWord copies the run out, asking
 * MayBreakBefore at each letter. Everything else is copied unchanged and ends the current word.
 */
#include "SoftHyphens.h"

#include "Utf8.h"

#include <vector>

namespace
{

// A word shorter than this fits any column it is put in.
constexpr std::size_t ShortestBroken = 5;
constexpr std::string_view SoftHyphen = "\u00AD";

bool IsCyrillicLetter(char32_t C)
{
    return (C >= U'А' && C <= U'я') || C == U'Ё' || C == U'ё';
}

bool IsCapital(char32_t C)
{
    return (C >= U'А' && C <= U'Я') || C == U'Ё';
}

char32_t Lower(char32_t C)
{
    if (C >= U'А' && C <= U'Я')
    {
        return C + (U'а' - U'А');
    }
    return C == U'Ё' ? U'ё' : C;
}

bool IsVowel(char32_t C)
{
    return std::u32string_view(U"аеёиоуыэюя").find(Lower(C)) != std::u32string_view::npos;
}

bool IsSign(char32_t C) // й, ь, ъ: never begin a line
{
    return std::u32string_view(U"йьъ").find(Lower(C)) != std::u32string_view::npos;
}

// True for whatever is neither vowel nor sign, so it is meaningful only for the Cyrillic letters a
// word is made of.
bool IsConsonant(char32_t C)
{
    return !IsVowel(C) && !IsSign(C);
}

struct TLetter
{
    char32_t Code = 0;
    std::size_t Begin = 0; // byte offset in the text
};

bool HasVowel(const std::vector<TLetter>& Word, std::size_t From, std::size_t To)
{
    for (std::size_t I = From; I < To; ++I)
    {
        if (IsVowel(Word[I].Code))
        {
            return true;
        }
    }
    return false;
}

// Whether the word may be broken before its letter At.
bool MayBreakBefore(const std::vector<TLetter>& Word, std::size_t At)
{
    // These checks come first because they also keep the reads of Word[At + 1] and Word[At - 2]
    // below within the word.
    if (At < 2 || Word.size() - At < 2 || IsSign(Word[At].Code) || !HasVowel(Word, 0, At) ||
        !HasVowel(Word, At, Word.size()))
    {
        return false;
    }
    const char32_t Before = Lower(Word[At - 1].Code);
    const char32_t Here = Word[At].Code;
    const char32_t After = Word[At + 1].Code;
    // «подъезд» breaks after its ъ, as «подъ-езд». A й before a vowel allows no break, so «район»
    // stays whole.
    if (Before == U'ь' || Before == U'ъ' || (Before == U'й' && IsConsonant(Here)))
    {
        return true;
    }
    if (IsVowel(Before))
    {
        return IsConsonant(Here) && IsVowel(After);
    }
    // The vowel two letters back limits the break to the first consonant of a group: «сестра» may
    // break before т, after «ес», but not before р, where с stands two back.
    return IsConsonant(Before) && IsConsonant(Here) && IsVowel(Word[At - 2].Code);
}

bool IsAbbreviation(const std::vector<TLetter>& Word)
{
    std::size_t Capitals = 0;
    for (const TLetter& Letter : Word)
    {
        Capitals += IsCapital(Letter.Code) ? 1 : 0;
    }
    // One capital may just begin a sentence; two or more, as in «кВА», mark an abbreviation.
    return Capitals > 1;
}

void AppendWord(std::string_view Text, const std::vector<TLetter>& Word, std::size_t End,
                std::string& Out)
{
    const bool Whole = Word.size() < ShortestBroken || IsAbbreviation(Word);
    for (std::size_t I = 0; I < Word.size(); ++I)
    {
        if (!Whole && MayBreakBefore(Word, I))
        {
            Out += SoftHyphen;
        }
        // A letter's bytes run to the start of the next one, and the last letter's to End, so no
        // byte of the word is lost.
        const std::size_t Next = I + 1 < Word.size() ? Word[I + 1].Begin : End;
        Out += Text.substr(Word[I].Begin, Next - Word[I].Begin);
    }
}

} // namespace

std::string WithSoftHyphens(std::string_view Text)
{
    std::string Out;
    Out.reserve(Text.size() + Text.size() / 4);
    std::vector<TLetter> Word;
    std::size_t Pos = 0;
    while (Pos < Text.size())
    {
        const TUtf8Sequence Sequence = Utf8SequenceAt(Text, Pos);
        // A byte that starts no valid sequence is copied alone, so the loop still moves on.
        const std::size_t Length = Sequence.Length == 0 ? 1 : Sequence.Length;
        if (Sequence.Length != 0 && IsCyrillicLetter(Sequence.CodePoint))
        {
            Word.push_back({Sequence.CodePoint, Pos});
        }
        else
        {
            if (!Word.empty())
            {
                AppendWord(Text, Word, Pos, Out);
                Word.clear();
            }
            Out += Text.substr(Pos, Length);
        }
        Pos += Length;
    }
    // A word that reaches the end of the text has no following character to flush it.
    if (!Word.empty())
    {
        AppendWord(Text, Word, Pos, Out);
    }
    return Out;
}

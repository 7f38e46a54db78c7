/*
 * Builds SVG elements as text and fits captions into a given space. Widths are estimated as
 * characters times an average character width, so the fitting functions count UTF-8 characters and
 * cut only between them. The drawing functions append to the caller's string and write coordinates
 * with one decimal through SvgNumber.
 */
#include "SvgMarkup.h"

#include "MarkupText.h"
#include "ResultFields.h"
#include "Utf8.h"

std::string SvgNumber(double Value)
{
    std::string Out;
    AppendFixed(Value, 1, '.', Out);
    return Out;
}

std::size_t Utf8Characters(std::string_view Utf8)
{
    std::size_t Count = 0;
    for (const char Byte : Utf8)
    {
        // Continuation bytes have the form 10xxxxxx and are skipped: «мм²» has six bytes and
        // counts as three.
        Count += (static_cast<unsigned char>(Byte) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return Count;
}

namespace
{

// Where the first Count characters of the text end.
std::size_t CharactersEnd(std::string_view Utf8, std::size_t Count)
{
    std::size_t Pos = 0;
    for (std::size_t Kept = 0; Pos < Utf8.size() && Kept < Count; ++Kept)
    {
        const TUtf8Sequence Char = Utf8SequenceAt(Utf8, Pos);
        Pos += Char.Length == 0 ? 1 : Char.Length;
    }
    return Pos;
}

} // namespace

std::string SvgFitted(std::string_view Utf8, double Width, double CharWidth)
{
    const auto Room = static_cast<std::size_t>(Width / CharWidth);
    if (Utf8Characters(Utf8) <= Room)
    {
        return std::string(Utf8);
    }
    // The ellipsis takes one place: with Width 60 and CharWidth 5.3 Room is 11, so a longer text
    // keeps ten characters.
    return std::string(Utf8.substr(0, CharactersEnd(Utf8, Room > 0 ? Room - 1 : 0))) + "…";
}

std::vector<std::string> SvgWrapped(std::string_view Utf8, std::size_t Room)
{
    std::vector<std::string> Lines;
    // Room must be at least 1, as each pass has to take something off the text.
    while (!Utf8.empty())
    {
        std::size_t End = Utf8.size();
        if (Utf8Characters(Utf8) > Room)
        {
            End = CharactersEnd(Utf8, Room);
            // The search includes the position End itself, so a word that exactly fills the line
            // stays whole.
            const std::size_t Space = Utf8.rfind(' ', End);
            // A word longer than the line is cut where the line ends.
            End = Space != std::string_view::npos && Space > 0 ? Space : End;
        }
        Lines.emplace_back(Utf8.substr(0, End));
        Utf8.remove_prefix(End);
        while (!Utf8.empty() && Utf8.front() == ' ')
        {
            Utf8.remove_prefix(1);
        }
    }
    return Lines;
}

// Utf8 goes through AppendMarkupText, but Style is inserted as it stands and must be ready-made
// attributes.
void SvgText(double X, double Y, std::string_view Utf8, std::string& Out, std::string_view Style)
{
    Out += "<text x=\"" + SvgNumber(X) + "\" y=\"" + SvgNumber(Y) + "\"";
    if (!Style.empty())
    {
        Out += ' ';
        Out += Style;
    }
    Out += ">";
    AppendMarkupText(Utf8, Out);
    Out += "</text>\n";
}

void SvgSegment(double X1, double Y1, double X2, double Y2, std::string_view Colour, double Width,
                std::string& Out)
{
    Out += "<line x1=\"" + SvgNumber(X1) + "\" y1=\"" + SvgNumber(Y1) + "\" x2=\"" + SvgNumber(X2) +
           "\" y2=\"" + SvgNumber(Y2) + "\" stroke=\"";
    Out += Colour;
    Out += "\" stroke-width=\"" + SvgNumber(Width) + "\"/>\n";
}

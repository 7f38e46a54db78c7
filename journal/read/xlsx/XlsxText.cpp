/*
 * Turns cell text from its form in the workbook's XML into plain UTF-8 and back, one function per
 * direction, both appending to the caller's string. Both ask EscapeAt what counts as an escape, so
 * the writer protects just what the reader would otherwise undo. Entities are written here but not
 * decoded on the way in.
 */
#include "XlsxText.h"

#include "MarkupText.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace
{

// "_xHHHH_" at the start of Text: its code, or -1.
long EscapeAt(std::string_view Text)
{
    if (Text.size() < 7 || Text[0] != '_' || Text[1] != 'x' || Text[6] != '_')
    {
        return -1;
    }
    std::uint32_t Code = 0;
    const auto Result = std::from_chars(Text.data() + 2, Text.data() + 6, Code, 16);
    // All four places must be hex digits: on "_x00G1_" the parse stops at G, short of the end, and
    // gives -1.
    return Result.ec == std::errc{} && Result.ptr == Text.data() + 6 ? static_cast<long>(Code) : -1;
}

void AppendEscape(unsigned Code, std::string& Out)
{
    constexpr std::string_view Hex = "0123456789ABCDEF";
    Out += "_x";
    // Four digits with leading zeros kept: 0x5F becomes "_x005F_".
    for (int Shift = 12; Shift >= 0; Shift -= 4)
    {
        Out += Hex[(Code >> Shift) & 0xF];
    }
    Out += '_';
}

} // namespace

void AppendCellTextDecoded(std::string_view Text, std::string& Out)
{
    while (!Text.empty())
    {
        const std::size_t Mark = Text.find("_x");
        Out.append(Text.substr(0, Mark));
        if (Mark == std::string_view::npos)
        {
            return;
        }
        Text.remove_prefix(Mark);
        const long Code = EscapeAt(Text);
        // A surrogate half has no UTF-8 form, so its escape stays as literal text.
        if (Code < 0 || (Code >= 0xD800 && Code <= 0xDFFF))
        {
            Out += "_x";
            Text.remove_prefix(2);
            continue;
        }
        const auto Unsigned = static_cast<unsigned>(Code);
        if (Unsigned < 0x80)
        {
            Out += static_cast<char>(Unsigned);
        }
        else if (Unsigned < 0x800)
        {
            Out += static_cast<char>(0xC0 | (Unsigned >> 6));
            Out += static_cast<char>(0x80 | (Unsigned & 0x3F));
        }
        else
        {
            Out += static_cast<char>(0xE0 | (Unsigned >> 12));
            Out += static_cast<char>(0x80 | ((Unsigned >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (Unsigned & 0x3F));
        }
        // Output is never scanned again: "_x005F_x0041_" gives "_", then "x0041_" is copied,
        // leaving the literal "_x0041_".
        Text.remove_prefix(7);
    }
}

void AppendXmlText(std::string_view Text, std::string& Out)
{
    for (std::size_t Pos = 0; Pos < Text.size(); ++Pos)
    {
        const char C = Text[Pos];
        if (const std::string_view Entity = MarkupEntity(C); !Entity.empty())
        {
            Out += Entity;
        }
        else if ((C == '_' && EscapeAt(Text.substr(Pos)) >= 0) ||
                 (static_cast<unsigned char>(C) < 0x20 && C != '\t' && C != '\n'))
        {
            AppendEscape(static_cast<unsigned char>(C), Out);
        }
        else
        {
            Out += C;
        }
    }
}

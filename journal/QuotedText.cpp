/*
 * Clips long UTF-8 values by character, not by byte, and wraps texts in quotation marks.
 */
#include "QuotedText.h"

namespace
{

bool IsContinuationByte(char Byte)
{
    // Continuation bytes have the form 10xxxxxx, so the top two bits tell them.
    return (static_cast<unsigned char>(Byte) & 0xC0U) == 0x80U;
}

} // namespace

std::string Quoted(std::string_view Text)
{
    return "«" + std::string(Text) + "»";
}

std::string ClippedValue(std::string_view Utf8)
{
    std::size_t Characters = 0;
    for (std::size_t Pos = 0; Pos < Utf8.size(); ++Pos)
    {
        if (IsContinuationByte(Utf8[Pos]))
        {
            continue;
        }
        // The 61st character's first byte triggers the cut, so no character is split.
        if (Characters++ == QuotedValueLength)
        {
            return std::string(Utf8.substr(0, Pos)) + "…";
        }
    }
    return std::string(Utf8);
}

std::string QuotedValue(std::string_view Utf8)
{
    return Quoted(ClippedValue(Utf8));
}

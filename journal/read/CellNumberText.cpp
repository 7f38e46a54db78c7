#include "CellNumberText.h"

#include "JournalComma.h"
#include "NumberText.h"

#include <charconv>

namespace
{

constexpr std::size_t NotAsWritten = std::string_view::npos;

// Where the point stands when Xml is a decimal that the General format shows digit for
// digit — at most 15 significant digits, no exponent, no zeros that it would drop
// (leading, or trailing after the point), and not so small that it would switch to an
// exponent —, Xml's size when it is such a whole number; NotAsWritten otherwise.
std::size_t PointShownAsWritten(std::string_view Xml)
{
    std::size_t Pos = Xml.starts_with('-') ? 1 : 0;
    const std::size_t Whole = Pos;
    while (Pos < Xml.size() && Xml[Pos] >= '0' && Xml[Pos] <= '9')
    {
        ++Pos;
    }
    const std::size_t WholeDigits = Pos - Whole;
    if (WholeDigits == 0 || (WholeDigits > 1 && Xml[Whole] == '0'))
    {
        return NotAsWritten;
    }
    const bool ZeroWhole = Xml[Whole] == '0';
    std::size_t Significant = ZeroWhole ? 0 : WholeDigits;
    if (Pos == Xml.size())
    {
        return !ZeroWhole && Significant <= 15 ? Pos : NotAsWritten;
    }
    const std::size_t Point = Pos;
    if (Xml[Pos] != '.' || Pos + 1 == Xml.size() || Xml.back() == '0')
    {
        return NotAsWritten;
    }
    std::size_t LeadingZeros = 0;
    for (++Pos; Pos < Xml.size(); ++Pos)
    {
        if (Xml[Pos] < '0' || Xml[Pos] > '9')
        {
            return NotAsWritten;
        }
        if (Significant == 0 && Xml[Pos] == '0')
        {
            ++LeadingZeros;
        }
        else
        {
            ++Significant;
        }
    }
    return Significant <= 15 && LeadingZeros < 4 ? Point : NotAsWritten;
}

} // namespace

bool CellNumberTextIsXml(std::string_view Xml)
{
    // A whole number ShownAsWritten takes: up to 15 digits, the first not 0.
    const std::size_t Whole = Xml.starts_with('-') ? 1 : 0;
    const std::size_t Digits = Xml.size() - Whole;
    if (Digits == 0 || Digits > 15 || Xml[Whole] == '0')
    {
        return false;
    }
    for (std::size_t Pos = Whole; Pos < Xml.size(); ++Pos)
    {
        if (Xml[Pos] < '0' || Xml[Pos] > '9')
        {
            return false;
        }
    }
    return true;
}

void AppendCellNumberText(std::string_view Xml, std::string& Out)
{
    if (const std::size_t Point = PointShownAsWritten(Xml); Point != NotAsWritten)
    {
        // Most cells hold such plain decimals: copied whole rather than converted, and
        // the point put right in place.
        const std::size_t Start = Out.size();
        Out.append(Xml);
        const std::string& Separator = JournalComma().Text();
        if (Point == Xml.size())
        {
            return;
        }
        if (Separator.size() == 1)
        {
            Out[Start + Point] = Separator.front();
        }
        else
        {
            Out.replace(Start + Point, 1, Separator);
        }
        return;
    }
    double Value = 0.0;
    const auto Result = std::from_chars(Xml.data(), Xml.data() + Xml.size(), Value);
    if (Result.ec != std::errc{} || Result.ptr != Xml.data() + Xml.size())
    {
        Out.append(Xml); // not a number after all: the journal's message shows it
        return;
    }
    Out += NumberToGeneralText(Value, JournalComma());
}

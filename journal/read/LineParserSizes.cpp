// The cable's size written the designers' way, in its own column or after the brand: a
// written size is a given cable, checked as «Сечение, мм2» with «Число жил» and «Кабелей в
// фидере» are, and it must agree with those columns where they are filled too.

#include "CableSizeText.h"
#include "JournalValues.h"
#include "LineParser.h"
#include "QuotedText.h"
#include "TextFold.h"
#include "Tables.h"

#include <algorithm>
#include <cmath>

namespace
{

// Must stay within 255, as TWrittenSize keeps the count in a std::uint8_t.
constexpr unsigned MaxCables = 100;

TCoreCount CoreCountOf(unsigned Cores)
{
    // Anything but one or two cores falls into the same class: 3, 4 and 5 all give ccThreeFour.
    return Cores == 1 ? ccSingle : Cores == 2 ? ccDouble : ccThreeFour;
}

// The conductors a circuit needs, each a single-core cable of its own.
unsigned CircuitConductors(const TLineInput& Line)
{
    // Unset fields count as three-phase alternating current, giving 3; direct current gives 2
    // whatever the phases say.
    return Line.CurrentSort.value_or(csAC) == csDC || Line.Phases.value_or(pcThree) == pcSingle
               ? 2U
               : 3U;
}

} // namespace

// Built by appending: GCC 12 warns of a false overlap in the insert that «"…" + text» makes.
std::string TLineParser::Disagreement(TColumn Other) const
{
    std::string Text = "не сходится с ";
    Text += QuotedValue(HeaderName(Other));
    Text += " = ";
    Text += QuotedValue(ToUtf8(Cell(Other), FEncoding));
    return Text;
}

// Changes nothing in Line but depends on its register, kind of current and phases, which must be
// read first. SizeUtf8 is the part to parse, while Raw is the whole cell, quoted in the messages
// as the journal has it.
std::optional<TLineParser::TWrittenSize>
TLineParser::ResolveSize(std::string_view SizeUtf8, TColumn Column, std::string_view Raw,
                         const TLineInput& Line, std::string& Error) const
{
    const std::optional<TCableSize> Size = ReadCableSize(SizeUtf8);
    if (!Size)
    {
        Bad(Error, Column, Raw, "ожидается число и сечение жил: «3×2,5», «2×(3×95)», «4(1×185)»");
        return std::nullopt;
    }
    TWrittenSize Written;
    const auto Standard =
        std::find_if(Sections.begin(), Sections.end(),
                     [&Size](float Section) { return std::abs(Section - Size->Section) < 1e-9; });
    if (Standard == Sections.end())
    {
        Bad(Error, Column, Raw, "сечение жилы не из стандартного ряда");
        return std::nullopt;
    }
    // The place in Sections is itself the TSection value, so the order of that table matters here.
    Written.Section = static_cast<TSection>(Standard - Sections.begin());
    if (Written.Section >= RiverSectionCount && !Line.MarRegister.value_or(true))
    {
        Bad(Error, Column, Raw, "в таблицах речного регистра такого сечения нет");
        return std::nullopt;
    }
    Written.Cores = CoreCountOf(Size->Cores);
    unsigned Cables = Size->Count;
    // For grouped single-core cables the count covers the whole circuit, so it is divided among
    // the conductors. With three conductors, 6 cables make 2 in parallel for each, and 4 make 1
    // with the neutral counted; 5 divide by neither 3 nor 4 and are refused.
    if (Size->Cores == 1 && Size->Grouped)
    {
        const unsigned Conductors = CircuitConductors(Line);
        const std::optional<unsigned> PerConductor =
            SingleCoreCablesPerConductor(Size->Count, Conductors);
        if (!PerConductor)
        {
            Bad(Error, Column, Raw,
                std::to_string(Size->Count) + " одножильных кабелей не делятся поровну на " +
                    std::to_string(Conductors) + " проводника цепи (или " +
                    std::to_string(Conductors + 1) + " с нулевым)");
            return std::nullopt;
        }
        Cables = *PerConductor;
    }
    // Tested before the narrowing cast, which would otherwise turn 260 cables into 4.
    if (Cables > MaxCables)
    {
        Bad(Error, Column, Raw, "больше 100 параллельных кабелей");
        return std::nullopt;
    }
    Written.Cables = static_cast<std::uint8_t>(Cables);
    return Written;
}

// Reports only the first column that disagrees. The written size is stored even then; the message
// in Error is what makes Parse return Bad.
void TLineParser::AgreeWithColumns(const TWrittenSize& Size, TColumn Column, std::string_view Raw,
                                   TLineInput& Line, std::string& Error) const
{
    const auto Disagrees = [&](TColumn Other) { Bad(Error, Column, Raw, Disagreement(Other)); };
    if (Line.Section && *Line.Section != Size.Section)
    {
        Disagrees(TColumn::Section);
    }
    else if (Line.Cores && *Line.Cores != Size.Cores)
    {
        Disagrees(TColumn::Cores);
    }
    else if (Line.CableCount && *Line.CableCount != Size.Cables)
    {
        Disagrees(TColumn::CableCount);
    }
    Line.Section = Size.Section;
    Line.Cores = Size.Cores;
    Line.CableCount = Size.Cables;
}

// Takes a size from the end of the brand, from its own column, or from both if they say the same.
// It serves the design and the laid cable alike, the caller choosing the columns.
void TLineParser::ReadSizes(TColumn SizeColumn, TColumn BrandColumn, TLineInput& Line,
                            std::string& Error)
{
    std::optional<TWrittenSize> FromBrand;
    if (Line.Brand)
    {
        const std::string_view Brand = *Line.Brand;
        if (const std::size_t At = SizeAfterBrand(Brand); At != std::string_view::npos)
        {
            FromBrand = ResolveSize(Brand.substr(At), BrandColumn, Cell(BrandColumn), Line, Error);
            // The brand is cut even if its size was refused, so that the size never remains part
            // of the brand's name.
            Line.Brand = TrimmedCell(Brand.substr(0, At));
        }
    }
    std::optional<TWrittenSize> FromColumn;
    const std::string_view Raw = Cell(SizeColumn);
    if (!Raw.empty())
    {
        // FSizes is a member used as working room for the conversion; the resolved size keeps no
        // reference to it.
        FromColumn = ResolveSize(Utf8(Raw, FSizes), SizeColumn, Raw, Line, Error);
    }
    if (FromBrand && FromColumn &&
        (FromBrand->Section != FromColumn->Section || FromBrand->Cores != FromColumn->Cores ||
         FromBrand->Cables != FromColumn->Cables))
    {
        Bad(Error, SizeColumn, Raw, Disagreement(BrandColumn));
        return;
    }
    // When both are present they are equal by now, and the choice only decides which cell a later
    // message quotes. If one of them failed to resolve, the other is used and Error is already
    // filled.
    const std::optional<TWrittenSize>& Size = FromColumn ? FromColumn : FromBrand;
    if (Size)
    {
        AgreeWithColumns(*Size, FromColumn ? SizeColumn : BrandColumn,
                         FromColumn ? Raw : Cell(BrandColumn), Line, Error);
    }
}

// Built from the cells rather than from Line, whose brand has already lost its size. The space is
// added only when both parts are there.
std::string TLineParser::CableText(TColumn Brand, TColumn Sizes) const
{
    const std::string BrandText = ToUtf8(Cell(Brand), FEncoding);
    const std::string SizesText = ToUtf8(Cell(Sizes), FEncoding);
    return BrandText + (BrandText.empty() || SizesText.empty() ? "" : " ") + SizesText;
}

// Needs the design fully read, as it saves Line and then overwrites it with what was laid. Laid
// columns left empty keep the design's values.
void TLineParser::ReadLaid(TLineInput& Line, std::string& Error)
{
    const std::string_view Brand = Cell(TColumn::LaidBrand);
    const std::string_view Sizes = Cell(TColumn::LaidCoreSizes);
    const std::string_view Length = Cell(TColumn::LaidLength);
    if (Brand.empty() && Sizes.empty() && Length.empty())
    {
        return;
    }
    FDesigned = Line;
    if (!Brand.empty())
    {
        // Line.Brand may point into FLaidBrand, hence a member and not a local. FDesigned keeps
        // its own view of the designed brand.
        Line.Brand = Utf8(Brand, FLaidBrand);
    }
    // The laid cable's size replaces the designed one: the columns of the design are not
    // asked to agree with it.
    if (!Sizes.empty() || (!Brand.empty() && SizeAfterBrand(*Line.Brand) != std::string_view::npos))
    {
        // With these three fields cleared, AgreeWithColumns finds nothing to compare and simply
        // stores the laid size.
        TLineInput Laid = Line;
        Laid.Section.reset();
        Laid.Cores.reset();
        Laid.CableCount.reset();
        ReadSizes(TColumn::LaidCoreSizes, TColumn::LaidBrand, Laid, Error);
        Line = Laid;
    }
    if (!Length.empty())
    {
        double Metres = 0.0;
        if (!ReadNumber(Length, Metres) || !(Metres > 0.0))
        {
            Bad(Error, TColumn::LaidLength, Length, "ожидается длина в метрах, больше 0");
        }
        else
        {
            Line.Length = Metres;
        }
    }
    // Parts not filled for the laid cable are taken from the design in both texts, so the texts
    // differ only by what was changed.
    std::string Designed = CableText(TColumn::Brand, TColumn::CoreSizes);
    std::string Laid = CableText(Brand.empty() ? TColumn::Brand : TColumn::LaidBrand,
                                 Sizes.empty() ? TColumn::CoreSizes : TColumn::LaidCoreSizes);
    // Lengths are compared as numbers: «25» against «25,0» adds nothing, while 30 against 25 puts
    // «25 м» and «30 м» into the texts. An unreadable laid length left Line.Length as it was and
    // adds nothing either.
    if (!Length.empty() && FDesigned.Length != Line.Length)
    {
        const std::string DesignedLength = ToUtf8(Cell(TColumn::Length), FEncoding);
        Designed += Designed.empty() ? "" : " ";
        Designed += DesignedLength;
        Designed += " м";
        Laid += Laid.empty() ? "" : " ";
        Laid += ToUtf8(Length, FEncoding);
        Laid += " м";
    }
    // The same cable written again is no replacement: no note is made and DesignedLine stays
    // nullptr.
    if (SpreadsheetKey(Laid) == SpreadsheetKey(Designed))
    {
        return;
    }
    // Kept in a member because the line's note refers to it after this method returns.
    FLaidNote =
        "проложен " + Laid + " вместо " + (Designed.empty() ? "—" : Designed) + " по проекту";
    Line.LaidNote = FLaidNote;
    FHasDesigned = true;
}

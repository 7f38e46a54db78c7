#pragma once

// The result workbook's styles: the input workbook's own (fonts, fills, borders, number
// formats and cell formats, in their places, so that every input cell keeps its style
// index) followed by the result's: a bold header, numbers with three, two or one
// decimals, failing rows filled light red with their message in red. A failing row's
// input cells get their own format with that fill, made when first asked for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TStyleSheet
{
public:
    // The result's own cell formats; Plain is the workbook's default format.
    enum class TOwn : std::uint32_t
    {
        Plain,
        Bold,
        Fixed3, // 0.000
        Fixed2, // 0.00
        Fixed1, // 0.0
        Failed, // the four above filled light red
        Failed3,
        Failed2,
        Failed1,
        FailedError, // red on light red
    };

    // InputXml: the input workbook's styles part; an empty one, or one this cannot carry
    // over, gives a workbook's default styles in its place (and Carried() is false).
    explicit TStyleSheet(std::string_view InputXml = {});

    bool Carried() const { return FCarried; }
    // The index of one of the result's formats.
    std::uint32_t Own(TOwn Style) const
    {
        const auto Index = static_cast<std::uint32_t>(Style);
        return Index == 0 ? 0 : static_cast<std::uint32_t>(FInputCellFormats) + Index - 1;
    }
    // An input cell's format as it stands (0 when the input's are not carried) and with
    // the failing rows' fill; asked for cell by cell.
    std::uint32_t Input(std::uint32_t Index) const
    {
        return FCarried && Index < FInputCellFormats ? Index : 0;
    }
    std::uint32_t InputFailed(std::uint32_t Index)
    {
        return Index < FFailedOf.size() && FFailedOf[Index] != 0 ? FFailedOf[Index]
                                                                 : MakeInputFailed(Index);
    }

    // The styles part.
    std::string Xml() const;

private:
    bool Read(std::string_view InputXml);
    std::uint32_t MakeInputFailed(std::uint32_t Index);
    void AddOwn();

    bool FCarried = false;
    std::vector<std::string> FNumberFormats; // <numFmt .../> with their ids
    std::vector<std::string> FFonts;
    std::vector<std::string> FFills;
    std::vector<std::string> FBorders;
    std::vector<std::string> FStyleFormats; // cellStyleXfs
    std::vector<std::string> FCellFormats;  // cellXfs: the input's, then the result's
    std::vector<std::string> FCellStyles;
    std::vector<std::string> FDifferential; // dxfs
    std::string FColors;
    std::size_t FInputCellFormats = 0;
    std::uint32_t FFailedFill = 0;
    std::vector<std::uint32_t> FFailedOf; // the input format's failing-row format, or 0
};

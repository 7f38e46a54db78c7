#pragma once

// The checking room (journal/check/): one line's checks — the engine's run, heating,
// voltage drop, short-circuit withstand, protection and the choice of the final
// cross-section, one unit per criterion, each giving the smallest standard cross-section
// it allows and why. A check sees the line model and the engine only: never a reader,
// never a writer.

// The journal's one section calculator. It is given the window's start-up inputs once,
// as the window's creation gives them, and the catalogue after them; then each line is
// put in as a user would put it into a freshly started window: every control that the
// line leaves empty back to its start-up value, the line's own values in the order of
// the window's start-up, the focus on the power or the current field, then CalcTbl and
// Calculate. So a line's current, power and cross-section are the window's, and nothing
// of one line reaches the next.

#include "CableCatalogue.h"
#include "CalcObj.h"
#include "JournalLine.h"
#include "Sensitivity.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TJournalCalculator
{
public:
    TJournalCalculator();

    void LoadCatalogue(const std::vector<TCatalogueEntry>& Entries);
    // The catalogue's file name, for the message about a brand it lacks.
    void SetCatalogueName(std::string Name) { FCatalogueName = std::move(Name); }
    void AppendCatalogueEntry(TCatalogueEntry&& Entry);

    // The heating selection or check, the voltage drop, the short-circuit withstand, the
    // protection and the final cross-section.
    // Result's texts keep their room from line to line.
    void Compute(const TLineInput& Line, TLineResult& Result);

    // The cable of the line just computed, as procurement names it: the catalogue's
    // brand, or the insulation and the conductor temperature of a line without one.
    // Valid until the next line is computed or named.
    std::string_view CableName(const TLineInput& Line) const;

    const TCalcCableSection& Calc() const { return FCalc; }
    // The line just computed as its voltage drop is computed.
    TDropLine DropLine(const TLineInput& Line) const;
    // The smallest fault at the far end of the line just computed, kA, at Section.
    double FarEndMinimumAt(const TLineInput& Line, TSection Section) const;

private:
    // The catalogue's spelling of a brand; the brand as written when it is not there.
    std::string_view CatalogueBrand(std::string_view Written) const;
    // The brand's place in the catalogue, remembered for the brands met lately.
    std::size_t KnownBrandIndex(std::string_view Written) const;
    void ApplyCable(const TLineInput& Line);
    void ApplyLine(const TLineInput& Line);
    // The load as the reader read it, or as its text when the reader gave no number.
    void ApplyLoad(const TLineInput& Line);
    bool CheckBrand(const TLineInput& Line, TLineResult& Result) const;
    TIsolMaterial KnownMaterial(const TLineInput& Line) const;
    TFaultCable FaultCable(const TLineInput& Line) const;
    std::optional<TSensitivityCheck> Sensitivity(const TLineInput& Line) const;
    void CheckFarEnd(const TLineInput& Line, const TSensitivityCheck* Sensitivity,
                     TLineResult& Result) const;
    // The final cross-section, or the given one checked, by every check with its data.
    void CheckSections(const TLineInput& Line, TLineResult& Result) const;
    // For a load beyond the largest cross-section: the fewest parallel cables that carry it.
    void AdviseParallelCables(const TLineInput& Line, TLineResult& Result);
    bool LoadWasComputed() const;

    TCalcCableSection FCalc;
    std::vector<std::uint8_t> FErrors;
    bool FLoadAnnounced = false;
    std::string FCatalogueName = "Cables.csv";
    // The brands last looked up and their places in the catalogue (none: past the last),
    // since each line asks for its brand several times, a journal alternates a few brands,
    // and a brand not spelt as the catalogue spells it is searched with its case folded.
    struct TKnownBrand
    {
        std::string Written;
        // Written's length and first 8 bytes, compared before its text: most brands are no
        // longer, even in Cyrillic, so most comparisons end there.
        std::uint64_t Head = 0;
        std::size_t Index = 0;
    };
    static std::uint64_t BrandHead(std::string_view Written);
    static bool IsKnownAs(const TKnownBrand& Known, std::string_view Written, std::uint64_t Head)
    {
        return Known.Head == Head && Known.Written.size() == Written.size() &&
               (Written.size() <= sizeof(Head) || Known.Written == Written);
    }
    static constexpr std::size_t KnownBrands = 16;
    mutable std::array<TKnownBrand, KnownBrands> FKnownBrands;
    mutable std::size_t FKnownCount = 0;
    mutable std::size_t FKnownNext = 0; // the one to replace when all are taken
    mutable std::size_t FLastKnown = 0; // the one found last
    mutable std::size_t FLastBrand = 0; // the place of the brand last looked up
    // The name of the cable without a brand last named, and what it was made of: lines
    // without a brand mostly repeat their insulation and conductor temperature.
    mutable std::string FUnbrandedName;
    mutable std::optional<std::pair<TIsolMaterial, TTemperature>> FUnbrandedOf;
};

#pragma once

// The cable sizes as designers write them in «Кол., число и сечение жил» or after the
// brand: «3×2,5», «7×1,5», «2×(3×95)», «2(3×95)», «3×95+1×50», «3×(1×240)», «4(1×185)».
// The times sign may be ×, Cyrillic х or Х, Latin x or X, or *; a decimal comma or point;
// blanks anywhere. Only the first group rates the cable: a group after «+» is the neutral or
// protective conductor, after the parentheses or inside them («2×(3×35+1×16)»).

#include <optional>
#include <string>
#include <string_view>

struct TCableSize
{
    unsigned Count = 1;   // the cables written before the parentheses, 1 without them
    unsigned Cores = 0;   // the cores of each cable of the first group
    double Section = 0.;  // mm² of each core of the first group
    bool Grouped = false; // written with parentheses: «2×(3×95)», «4(1×185)»
};

// The size in Utf8, or nullopt when it is not written in this notation.
std::optional<TCableSize> ReadCableSize(std::string_view Utf8);

// A brand with its size written after it («КНР 3×2,5»): where the size starts, or npos
// when the text does not end in a size.
std::size_t SizeAfterBrand(std::string_view Utf8);

// The cables per conductor that Count single-core cables make in a circuit of Conductors
// (3 for three-phase, 2 for single-phase and DC), a neutral of the same size included when
// the count allows; nullopt when the count divides neither way.
std::optional<unsigned> SingleCoreCablesPerConductor(unsigned Count, unsigned Conductors);

// The size as the program writes it back: «3×2,5», «2×(3×95)».
std::string CableSizeText(const TCableSize& Size);

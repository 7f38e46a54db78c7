// The catalogue shipped with the program must load and bind sensibly: a brand whose
// material is misspelt or whose temperature reads as 0 would give the user error 17
// or an undefined material the first time it is chosen.

#include "CableCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

bool IsStandardMaterial(const std::string& Material)
{
    // imNone is no material a cable can have.
    return std::find(IsolMaterials.begin() + 1, IsolMaterials.end(), Material) !=
           IsolMaterials.end();
}

TEST(SampleCatalogue, EveryLineLoadsWithAStandardMaterialAndATemperature)
{
    const std::vector<TCatalogueEntry> Entries = ReadCableCatalogue(KORVEL_SAMPLE_CATALOGUE);
    ASSERT_GE(Entries.size(), 30U);
    for (const TCatalogueEntry& Entry : Entries)
    {
        SCOPED_TRACE(Entry.Brand);
        EXPECT_FALSE(Entry.Brand.empty());
        EXPECT_TRUE(IsStandardMaterial(Entry.Material)) << Entry.Material;
        EXPECT_GE(Entry.Temperature, 60);
    }
}

TEST(SampleCatalogue, HasSingleCoreWiresAndUniqueBrands)
{
    const std::vector<TCatalogueEntry> Entries = ReadCableCatalogue(KORVEL_SAMPLE_CATALOGUE);
    std::vector<std::string> Brands;
    Brands.reserve(Entries.size());
    for (const TCatalogueEntry& Entry : Entries)
    {
        Brands.push_back(Entry.Brand);
    }
    EXPECT_TRUE(std::any_of(Brands.begin(), Brands.end(),
                            [](const std::string& Brand) { return Brand.starts_with("ПВ"); }));
    // Binding takes the first line of a brand; a second one would never be used.
    std::sort(Brands.begin(), Brands.end());
    EXPECT_EQ(std::adjacent_find(Brands.begin(), Brands.end()), Brands.end());
}

} // namespace

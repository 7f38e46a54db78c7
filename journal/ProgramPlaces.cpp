/*
 * Lists the candidate paths in order of preference, without testing whether they exist.
 */
#include "ProgramPlaces.h"

#include "CableCatalogue.h"
#include "ProgramFolder.h"

std::vector<std::filesystem::path> CatalogueSearchPlaces(const std::filesystem::path& Journal)
{
    const std::filesystem::path Name(CatalogueFileName);
    std::vector<std::filesystem::path> Places = {Name};
    // A bare file name has no parent path; its folder is the working directory, already listed
    // first.
    if (Journal.has_parent_path())
    {
        Places.push_back(Journal.parent_path() / Name);
    }
    if (const std::filesystem::path Folder = ProgramFolder(); !Folder.empty())
    {
        Places.push_back(Folder / Name);
        Places.push_back(Folder.parent_path() / "share" / "korvel" / Name);
    }
    return Places;
}

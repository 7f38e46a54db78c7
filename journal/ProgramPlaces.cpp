#include "ProgramPlaces.h"

#include "CableCatalogue.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace
{

std::filesystem::path ProgramFolder()
{
#ifdef _WIN32
    std::wstring Name(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD Length =
            GetModuleFileNameW(nullptr, Name.data(), static_cast<DWORD>(Name.size()));
        if (Length == 0)
        {
            return {};
        }
        if (Length < Name.size())
        {
            Name.resize(Length);
            return std::filesystem::path(Name).parent_path();
        }
        Name.resize(Name.size() * 2);
    }
#else
    std::error_code Error;
    const std::filesystem::path Program = std::filesystem::read_symlink("/proc/self/exe", Error);
    return Error ? std::filesystem::path() : Program.parent_path();
#endif
}

} // namespace

std::vector<std::filesystem::path> CatalogueSearchPlaces(const std::filesystem::path& Journal)
{
    const std::filesystem::path Name(CatalogueFileName);
    std::vector<std::filesystem::path> Places = {Name};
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

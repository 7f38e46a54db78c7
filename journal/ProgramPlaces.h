#pragma once

// Where korvel-journal looks for the cable catalogue when none is named.

#include <filesystem>
#include <vector>

// Cables.csv in the working directory (as the window reads it), beside the journal,
// beside the program and in the data folder of an installation (../share/korvel).
std::vector<std::filesystem::path> CatalogueSearchPlaces(const std::filesystem::path& Journal);

#pragma once

// Why the help did not open, with the help file's path, so that the user can open it in
// a browser by hand (or knows which file is missing).

#include <filesystem>
#include <string>

std::string HelpFailureText(const std::filesystem::path& Help);

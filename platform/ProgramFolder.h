#pragma once

// The folder that holds the running program, where its help file and, in a zip or an
// installation, the sample catalogue lie.

#include <filesystem>

// The running program's own file; empty when the system does not tell.
std::filesystem::path ProgramFile();
// Its folder; empty when the system does not tell.
std::filesystem::path ProgramFolder();

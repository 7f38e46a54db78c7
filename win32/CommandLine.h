#pragma once

// The program's command line as Windows gives it, split as the C runtime would.

#include <string>
#include <vector>

// The arguments after the program's name, UTF-8.
std::vector<std::string> ProgramArguments();

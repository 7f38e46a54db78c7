#pragma once

// What the window tells of one failed line when it is chosen: its message, the cells the
// journal gave it and the results it got.

#include "FailedLine.h"

#include <string>

std::string LineDetailsTitle(const TFailedLine& Line);
std::string LineDetailsText(const TFailedLine& Line);

// The line's cells that are not blank, under their headers.
TNamedTexts InputTexts(const TFailedLine& Line);

// The line's result columns that hold something, named, as the result file writes them;
// the error left out, as the details begin with it.
TNamedTexts ResultTexts(const TFailedLine& Line);

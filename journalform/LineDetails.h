#pragma once

// What the window tells of one failed line when it is chosen: its message, the cells the
// journal gave it and the results it got.

#include "FailedLine.h"

#include <string>

std::string LineDetailsTitle(const TFailedLine& Line);
std::string LineDetailsText(const TFailedLine& Line);

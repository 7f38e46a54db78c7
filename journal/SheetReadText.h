#pragma once

// How far a workbook's check has come, as the console's terminal line and the journal
// window both tell it: "45 % листа, осталось около 3 с", the time left reckoned from the
// pace so far, Elapsed into the run. Empty for a CSV journal, whose size is not told.

#include "JournalRun.h"

#include <chrono>
#include <string>

std::string SheetReadText(const TJournalProgressStep& Step, std::chrono::milliseconds Elapsed);

#pragma once

// Why the program could not start: written to standard error, and shown in a message
// box where there is a screen to show it on (a box nobody can see would only hang).

#include <QString>

QString StartupReportText(const char* Cause);
void ReportStartupFailure(const QString& Report);

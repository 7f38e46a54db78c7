/*
 * Words a startup failure and delivers it to standard error and a dialog.
 */
#include "StartupReport.h"

#include "QtText.h"
#include "StartupFailure.h"

#include <cstdio>

#include <QGuiApplication>
#include <QMessageBox>

QString StartupReportText(const char* Cause)
{
    return Utf8(StartupFailureText(Cause));
}

void ReportStartupFailure(const QString& Report)
{
    // Written and flushed before the message box, which blocks until the user dismisses it.
    std::fputs(Report.toUtf8().append('\n').constData(), stderr);
    std::fflush(stderr);
    const QString Platform = QGuiApplication::platformName();
    if (Platform == QLatin1String("offscreen") || Platform == QLatin1String("minimal"))
        return;
    QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), Report);
}

#include "DesktopOpen.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace
{
// Where Qt itself hands a file to xdg-open: the desktops of X11 and Wayland. Elsewhere
// (offscreen, where the tests run) Qt's own answer holds.
QString Launcher()
{
    const QString Platform = QGuiApplication::platformName();
    if (Platform != QLatin1String("xcb") && !Platform.startsWith(QLatin1String("wayland")))
        return {};
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}
} // namespace

void OpenWithDesktop(QObject* Owner, const QString& File, const std::function<void()>& Failed)
{
    const QString XdgOpen = Launcher();
    if (XdgOpen.isEmpty())
    {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(File)))
            Failed();
        return;
    }
    // Its messages go where the program's go; no pipe ties the program it starts to us.
    auto* Process = new QProcess(Owner);
    Process->setProcessChannelMode(QProcess::ForwardedChannels);
    Process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(Process, &QProcess::finished, Owner,
                     [Process, Failed](int Code, QProcess::ExitStatus Status)
                     {
                         if (Status != QProcess::NormalExit || Code != 0)
                             Failed();
                         Process->deleteLater();
                     });
    QObject::connect(Process, &QProcess::errorOccurred, Owner,
                     [Process, Failed](QProcess::ProcessError Error)
                     {
                         if (Error != QProcess::FailedToStart)
                             return;
                         Failed();
                         Process->deleteLater();
                     });
    Process->start(XdgOpen, {File});
}

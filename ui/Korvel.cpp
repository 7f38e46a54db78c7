#include "KorvelFrm.h"
#include "RegionalSettings.h"
#include "StartupReport.h"

#include <exception>

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    // Qt shows the application title after the window's caption.
    QApplication::setApplicationDisplayName(QStringLiteral("Выбор кабеля по нагрузке"));
    QApplication::setDesktopFileName(QStringLiteral("korvel"));
    QIcon Icon;
    Icon.addFile(QStringLiteral(":/icons/korvel-48.png"));
    Icon.addFile(QStringLiteral(":/icons/korvel-16.png"));
    QApplication::setWindowIcon(Icon);
    ApplyRegionalDecimalSeparator();
    try
    {
        TFrm Frm;
        Frm.show();
        Frm.activateWindow();
#ifdef KORVEL_QUIT_AFTER_FIRST_SHOW
        // The start-up timing build ends as soon as the first show has been handled.
        QTimer::singleShot(0, &App, &QCoreApplication::quit);
#endif
        return QApplication::exec();
    }
    catch (const std::exception& Error)
    {
        ReportStartupFailure(StartupReportText(Error.what()));
        return 1;
    }
}

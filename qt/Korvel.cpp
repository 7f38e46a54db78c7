#include "AppIdentity.h"
#include "KorvelFrm.h"
#include "QtTranslations.h"
#include "RegionalSettings.h"
#include "StartupReport.h"

#include <exception>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

namespace
{

// Read as PNG by name: left to guess the format, Qt loads every image-format plugin
// to ask it, which costs more start-up time than building the whole window.
QPixmap ReadPng(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    QImageReader Reader(&File, "png");
    Reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&Reader);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    SetApplicationIdentity();
    LoadQtTranslations();
    QIcon Icon;
    Icon.addPixmap(ReadPng(QStringLiteral(":/icons/korvel-48.png")));
    Icon.addPixmap(ReadPng(QStringLiteral(":/icons/korvel-16.png")));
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

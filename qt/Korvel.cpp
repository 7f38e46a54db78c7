#include "AppIdentity.h"
#include "JournalArguments.h"
#include "JournalDrop.h"
#include "JournalWindow.h"
#include "KorvelFrm.h"
#include "QtTranslations.h"
#include "RegionalSettings.h"
#include "StartupReport.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// The arguments after the program's name, UTF-8; Qt has taken its own out.
std::vector<std::string> ProgramArguments()
{
    std::vector<std::string> Arguments;
    const QStringList All = QCoreApplication::arguments();
    for (qsizetype Index = 1; Index < All.size(); ++Index)
        Arguments.push_back(All[Index].toStdString());
    return Arguments;
}

void ShowFirst(QWidget& Window)
{
    Window.show();
    Window.activateWindow();
#ifdef KORVEL_QUIT_AFTER_FIRST_SHOW
    // The start-up timing build ends as soon as the first show has been handled.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
#endif
}

// A journal window of its own, closed and gone with its last reference.
void OpenJournalWindow(const std::filesystem::path& Journal)
{
    auto* Window = new TJournalWindow;
    Window->setAttribute(Qt::WA_DeleteOnClose);
    ShowFirst(*Window);
    if (!Journal.empty())
        Window->Open(Journal);
}

int RunJournalWindow(const TJournalStart& Start)
{
    TJournalWindow Window;
    ShowFirst(Window);
    if (!Start.Journal.empty())
        Window.Open(Start.Journal);
    return QApplication::exec();
}

int RunCalculator()
{
    TFrm Frm;
    // A journal dropped on the calculator opens in a journal window.
    new TFileDrop(Frm, IsJournalFileName, OpenJournalWindow);
    ShowFirst(Frm);
    return QApplication::exec();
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
        const std::vector<std::string> Arguments = ProgramArguments();
        if (const std::optional<TJournalStart> Start = JournalStartOf(Arguments))
            return RunJournalWindow(*Start);
        return RunCalculator();
    }
    catch (const std::exception& Error)
    {
        ReportStartupFailure(StartupReportText(Error.what()));
        return 1;
    }
}

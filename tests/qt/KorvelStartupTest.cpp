// The program as started from a working directory: without a readable catalogue it
// shows no window and ends with a report naming the file, the line and the cause.

#include "UiFixture.h"

#include <QComboBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>

namespace
{
// The defaults describe a program that never started: not finished and without output.
struct TRun
{
    bool Finished = false;
    int ExitCode = 0;
    QString Errors;
};

// Runs the real executable as a separate process without a screen. The catalogue is looked up in
// the working directory, so the caller chooses it through that directory.
TRun RunProgram(const QString& WorkingDirectory, int WaitMilliseconds)
{
    QProcess Program;
    auto Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Program.setProcessEnvironment(Environment);
    Program.setWorkingDirectory(WorkingDirectory);
    Program.start(QStringLiteral(KORVEL_EXECUTABLE), {});
    TRun Run;
    if (!Program.waitForStarted())
        return Run;
    Run.Finished = Program.waitForFinished(WaitMilliseconds);
    // A program still running after the wait is ended by force and waited for, so no process
    // outlives the test. ExitCode then says nothing about the program itself; check Finished
    // first.
    if (!Run.Finished)
    {
        Program.kill();
        Program.waitForFinished();
    }
    Run.ExitCode = Program.exitCode();
    Run.Errors = QString::fromUtf8(Program.readAllStandardError());
    return Run;
}

// This is an upper limit, as the wait ends with the program. RunningWait, by contrast, is spent in
// full whenever the program runs as it should.
constexpr int FailureWait = 20000; // generous for a sanitizer build
constexpr int RunningWait = 1500;
} // namespace

class TKorvelStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void aFailedCatalogueEndsTheProgramWithAReport_data()
    {
        QTest::addColumn<bool>("WriteFile");
        QTest::addColumn<QStringList>("Lines");
        QTest::addColumn<QString>("Report");
        QTest::newRow("missing file")
            << false << QStringList{} << QStringLiteral("Не удалось прочитать файл «Cables.csv»");
        QTest::newRow("semicolons only")
            << true
            << QStringList{QStringLiteral("КНР;Резина;65"), QString(), QStringLiteral(";;"),
                           QStringLiteral("КГ;Резина теплостойкая;75")}
            << QStringLiteral("Файл «Cables.csv», строка 3: меньше трёх полей");
        // The expected text stops after the line number and leaves the cause open; it is searched
        // for as a part of the output.
        QTest::newRow("two fields") << true << QStringList{QStringLiteral("КНР;;65")}
                                    << QStringLiteral("Файл «Cables.csv», строка 1: ");
    }

    void aFailedCatalogueEndsTheProgramWithAReport()
    {
        QFETCH(bool, WriteFile);
        QFETCH(QStringList, Lines);
        QFETCH(QString, Report);
        const TCatalogueDir Catalogue(Lines);
        // The catalogue directory comes with a file, so the case without one has to remove it.
        if (!WriteFile)
            QVERIFY(QFile::remove(QDir(Catalogue.Path()).filePath(QStringLiteral("Cables.csv"))));

        const TRun Run = RunProgram(Catalogue.Path(), FailureWait);
        QVERIFY(Run.Finished);
        QCOMPARE(Run.ExitCode, 1);
        QVERIFY2(Run.Errors.contains(QStringLiteral("Программа не может начать работу.")),
                 qPrintable(Run.Errors));
        QVERIFY2(Run.Errors.contains(Report), qPrintable(Run.Errors));
    }

    void aReadableCatalogueKeepsTheProgramRunning_data()
    {
        // Compared with the failing rows above, a line that is empty or holds a single space must
        // not count as a broken entry.
        QTest::addColumn<QStringList>("Lines");
        QTest::newRow("the test catalogue") << TestCatalogue;
        // What an editor leaves when one adds a brand and presses Enter.
        QTest::newRow("blank lines") << TestCatalogue + QStringList{QString(), QStringLiteral(" ")};
    }

    void aReadableCatalogueKeepsTheProgramRunning()
    {
        QFETCH(QStringList, Lines);
        const TCatalogueDir Catalogue(Lines);
        const TRun Run = RunProgram(Catalogue.Path(), RunningWait);
        // Success means still running when the wait is over; the error output is shown if the
        // program ended early.
        QVERIFY2(!Run.Finished, qPrintable(Run.Errors));
        QVERIFY2(!Run.Errors.contains(QStringLiteral("Cables.csv")), qPrintable(Run.Errors));
    }

    // The program's exit code is its event loop's: closing the window ends it with 0.
    void closingTheWindowEndsTheLoopWithZero_data()
    {
        QTest::addColumn<bool>("ByButton");
        QTest::newRow("close button") << true;
        QTest::newRow("window frame") << false;
    }

    void closingTheWindowEndsTheLoopWithZero()
    {
        QFETCH(bool, ByButton);
        // Declared before the form, so the catalogue is there when the form is built and outlives
        // it.
        const TCatalogueDir Catalogue;
        TFrm Form;
        Form.show();
        // A zero timer waits for the event loop, so the window closes inside exec(), as it would
        // for a user, and exec() then returns.
        if (ByButton)
            QTimer::singleShot(0, Find<QPushButton>(Form, "BtnClose"), &QPushButton::click);
        else
            QTimer::singleShot(0, &Form, &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!Form.isVisible());
        QVERIFY(Form.Calculator() == nullptr);
    }

    void anEmptyCatalogueGivesAnEmptyBrandList()
    {
        const TCatalogueDir Catalogue(QStringList{});
        // Replaces the content with zero bytes: a file that exists but has no lines is valid and
        // gives no brands.
        Catalogue.Write(QByteArray());
        // The form is never shown, as the brand list is already filled when the constructor is
        // done.
        const TFrm Form;
        QCOMPARE(Find<QComboBox>(Form, "CmbBxCable")->count(), 0);
    }
};

QTEST_MAIN(TKorvelStartupTest)
#include "KorvelStartupTest.moc"

// The journal window offscreen: the sample journal given on the command line is checked
// on the worker and its summary and failed lines shown; Enter on a line tells its
// details; a journal dropped on the window opens; Escape closes it.

#include "JournalArguments.h"
#include "JournalWindow.h"
#include "QtPath.h"

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

namespace
{

constexpr int CheckWait = 20000; // generous for a sanitizer build

QString LabelText(const TJournalWindow& Window, TJournalControl Control)
{
    return qobject_cast<QLabel*>(Window.Widget(Control))->text();
}

QTreeWidget* FailureList(const TJournalWindow& Window)
{
    return qobject_cast<QTreeWidget*>(Window.Widget(TJournalControl::Failures));
}

// The window started as `korvel --journal FILE` starts it.
void OpenFromCommandLine(TJournalWindow& Window, const QString& File)
{
    const std::vector<std::string> Arguments = {"--journal", File.toStdString()};
    const std::optional<TJournalStart> Start = JournalStartOf(Arguments);
    QVERIFY(Start.has_value());
    Window.Open(Start->Journal);
}

} // namespace

class TJournalWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void theSampleJournalShowsItsSummaryAndItsTwoFailedLines()
    {
        TJournalWindow Window;
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        QCOMPARE(Window.windowTitle(), QStringLiteral("Проверка кабельного журнала"));
        OpenFromCommandLine(Window, QStringLiteral(KORVEL_SAMPLE_JOURNAL));
        QTRY_VERIFY_WITH_TIMEOUT(!LabelText(Window, TJournalControl::Summary).isEmpty(), CheckWait);
        QVERIFY(LabelText(Window, TJournalControl::Summary)
                    .startsWith(QStringLiteral("Проверено строк: 46, не прошли проверку: 2")));
        QTreeWidget* List = FailureList(Window);
        QCOMPARE(List->topLevelItemCount(), 2);
        QCOMPARE(List->topLevelItem(0)->text(0), QStringLiteral("38"));
        QCOMPARE(List->topLevelItem(1)->text(0), QStringLiteral("49"));
        QVERIFY(!List->topLevelItem(0)->text(3).isEmpty());
        QVERIFY(Window.Widget(TJournalControl::SaveButton)->isEnabled());
        QVERIFY(!Window.Widget(TJournalControl::CancelButton)->isEnabled());
    }

    void enterOnALineShowsItsDetails()
    {
        TJournalWindow Window;
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        Window.Open(StdPath(QStringLiteral(KORVEL_SAMPLE_JOURNAL)));
        QTreeWidget* List = FailureList(Window);
        QTRY_COMPARE_WITH_TIMEOUT(List->topLevelItemCount(), 2, CheckWait);
        QString Shown;
        QTimer::singleShot(
            0, this,
            [&Shown]
            {
                if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                {
                    Shown = Box->windowTitle() + u'\n' + Box->text();
                    Box->accept();
                }
            });
        List->setFocus();
        QTest::keyClick(List, Qt::Key_Return);
        QVERIFY(Shown.startsWith(QStringLiteral("Строка 38\nСтрока 38: ")));
        QVERIFY(Shown.contains(QStringLiteral("Данные строки:")));
    }

    void aJournalDroppedOnTheWindowOpens()
    {
        TJournalWindow Window;
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        QMimeData Data;
        Data.setUrls({QUrl::fromLocalFile(QStringLiteral(KORVEL_SAMPLE_JOURNAL))});
        const QPoint Middle = Window.rect().center();
        QDragEnterEvent Enter(Middle, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Window, &Enter);
        QVERIFY(Enter.isAccepted());
        QDropEvent Drop(Middle, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Window, &Drop);
        QTRY_COMPARE_WITH_TIMEOUT(FailureList(Window)->topLevelItemCount(), 2, CheckWait);
        QCOMPARE(LabelText(Window, TJournalControl::JournalName),
                 QtPath(StdPath(QStringLiteral(KORVEL_SAMPLE_JOURNAL))));
    }

    void escapeClosesTheWindow()
    {
        TJournalWindow Window;
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        QTest::keyClick(&Window, Qt::Key_Escape);
        QVERIFY(!Window.isVisible());
    }
};

QTEST_MAIN(TJournalWindowTest)
#include "JournalWindowTest.moc"

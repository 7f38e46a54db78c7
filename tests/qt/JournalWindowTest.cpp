// The journal window offscreen: the sample journal given on the command line is checked
// on the worker and its summary and failed lines shown; Enter on a line tells its
// details; a journal dropped on the window opens; Escape closes it; Alt with a key
// answers with either keyboard layout active.

#include "JournalArguments.h"
#include "JournalWindow.h"
#include "QtPath.h"

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QAbstractItemModel>
#include <QTableView>
#include <QUrl>

namespace
{

constexpr int CheckWait = 20000; // generous for a sanitizer build

QString LabelText(const TJournalWindow& Window, TJournalControl Control)
{
    // Control has to be one the window shows as a QLabel, since the cast gives null for any other
    // widget.
    return qobject_cast<QLabel*>(Window.Widget(Control))->text();
}

QTableView* FailureList(const TJournalWindow& Window)
{
    return qobject_cast<QTableView*>(Window.Widget(TJournalControl::Failures));
}

// The window started as `korvel --journal FILE` starts it.
void OpenFromCommandLine(TJournalWindow& Window, const QString& File)
{
    const std::vector<std::string> Arguments = {"--journal", File.toStdString()};
    const std::optional<TJournalStart> Start = JournalStartOf(Arguments);
    // Returns before an empty optional could be dereferenced below.
    QVERIFY(Start.has_value());
    Window.Open(Start->Journal);
}

// The title of the modal dialog that Action opens, which is then cancelled; empty when
// none opens.
template <class TAction> QString DialogOpenedBy(QObject& Context, TAction Action)
{
    QString Title;
    // Armed before Action runs, because a modal dialog keeps Action from returning. The timer
    // fires inside the dialog's own event loop, reads the title and rejects the dialog, which lets
    // Action finish.
    QTimer::singleShot(0, &Context,
                       [&Title]
                       {
                           if (auto* Dialog =
                                   qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                           {
                               Title = Dialog->windowTitle();
                               Dialog->reject();
                           }
                       });
    Action();
    // When no dialog opened, the timer is still pending. It has to fire here, while Title exists,
    // since it holds a reference to it.
    QCoreApplication::processEvents();
    return Title;
}

} // namespace

// Each test builds its own window, so no state passes from one to the next and their order does
// not matter.
class TJournalWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void theSampleJournalShowsItsSummaryAndItsThreeFailedLines()
    {
        TJournalWindow Window;
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        QCOMPARE(Window.windowTitle(), QStringLiteral("Проверка кабельного журнала"));
        OpenFromCommandLine(Window, QStringLiteral(KORVEL_SAMPLE_JOURNAL));
        // The summary stays empty until the check is done. The wait keeps the event loop running,
        // which the worker's results need to reach the window.
        QTRY_VERIFY_WITH_TIMEOUT(!LabelText(Window, TJournalControl::Summary).isEmpty(), CheckWait);
        QVERIFY(LabelText(Window, TJournalControl::Summary)
                    .startsWith(QStringLiteral("Проверено строк: 49, не прошли проверку: 3")));
        QTableView* List = FailureList(Window);
        QCOMPARE(List->model()->rowCount(), 3);
        // Column 0 holds the number of the line in the journal, the failed lines standing in
        // journal order.
        QCOMPARE(List->model()->index(0, 0).data().toString(), QStringLiteral("38"));
        QCOMPARE(List->model()->index(1, 0).data().toString(), QStringLiteral("49"));
        QVERIFY(!List->model()->index(0, 3).data().toString().isEmpty());
        // With the check finished there is a result to save and nothing left to cancel.
        QVERIFY(Window.Widget(TJournalControl::SaveButton)->isEnabled());
        QVERIFY(!Window.Widget(TJournalControl::CancelButton)->isEnabled());
    }

    void enterOnALineShowsItsDetails()
    {
        TJournalWindow Window;
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        Window.Open(StdPath(QStringLiteral(KORVEL_SAMPLE_JOURNAL)));
        QTableView* List = FailureList(Window);
        QTRY_COMPARE_WITH_TIMEOUT(List->model()->rowCount(), 3, CheckWait);
        QString Shown;
        // Set before the key is sent: the details box is modal, so keyClick returns only once this
        // has accepted it.
        QTimer::singleShot(
            0, this,
            [&Shown]
            {
                if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                {
                    // Title and text are joined with a line break so that one prefix checks both:
                    // the title "Строка 38", then a text beginning "Строка 38: ".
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
        // Both events keep a pointer to this data, so it has to outlive them.
        QMimeData Data;
        Data.setUrls({QUrl::fromLocalFile(QStringLiteral(KORVEL_SAMPLE_JOURNAL))});
        const QPoint Middle = Window.rect().center();
        QDragEnterEvent Enter(Middle, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Window, &Enter);
        // The events are sent by hand, so the drop below would arrive even after a refused enter;
        // a real drag needs this acceptance first.
        QVERIFY(Enter.isAccepted());
        QDropEvent Drop(Middle, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Window, &Drop);
        QTRY_COMPARE_WITH_TIMEOUT(FailureList(Window)->model()->rowCount(), 3, CheckWait);
        QCOMPARE(LabelText(Window, TJournalControl::JournalName),
                 QtPath(StdPath(QStringLiteral(KORVEL_SAMPLE_JOURNAL))));
    }

    // Each row gives the key and text a layout produces, the scan code of the physical key, the
    // title of the dialog expected and the control that should have the focus afterwards. An empty
    // title means that no dialog opens.
    void altWithEitherLayoutsLetter_data()
    {
        QTest::addColumn<int>("Key");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("ScanCode");
        QTest::addColumn<QString>("Dialog");
        QTest::addColumn<int>("Focus");
        const int Save = int(TJournalControl::SaveButton);
        const int List = int(TJournalControl::Failures);
        const int Catalogue = int(TJournalControl::CatalogueButton);
        // This row and the next share scan code 0x2E but differ in key and text, so both layouts
        // must lead to the same button.
        QTest::newRow("С, Russian layout")
            << 0x0421 << "с" << 0x2E << "Сохранить результат" << Save;
        QTest::newRow("c on the same key, English layout")
            << int(Qt::Key_C) << "c" << 0x2E << "Сохранить результат" << Save;
        QTest::newRow("l on the key of д")
            << int(Qt::Key_L) << "l" << 0x26 << "Каталог марок" << Catalogue;
        QTest::newRow("y on the key of н") << int(Qt::Key_Y) << "y" << 0x15 << "Список нагрузок"
                                           << int(TJournalControl::LoadsButton);
        // The list opens no dialog; only the focus moves to it.
        QTest::newRow("i on the key of ш: the list") << int(Qt::Key_I) << "i" << 0x17 << "" << List;
        // Nothing answers this key, so the focus is expected to stay on OpenButton, where the test
        // puts it before the press.
        QTest::newRow("q: no caption has й")
            << int(Qt::Key_Q) << "q" << 0x10 << "" << int(TJournalControl::OpenButton);
    }

    void altWithEitherLayoutsLetter()
    {
        QFETCH(int, Key);
        QFETCH(QString, Text);
        QFETCH(int, ScanCode);
        QFETCH(QString, Dialog);
        QFETCH(int, Focus);
        TJournalWindow Window;
        Window.show();
        Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window));
        Window.Open(StdPath(QStringLiteral(KORVEL_SAMPLE_JOURNAL)));
        // The check has to be over before the key is pressed, as the rows for saving need its
        // result.
        QTRY_COMPARE_WITH_TIMEOUT(FailureList(Window)->model()->rowCount(), 3, CheckWait);
        // A known starting point: every row but the last expects the focus to leave this button.
        Window.Widget(TJournalControl::OpenButton)->setFocus();
        QWidget* Focused = QApplication::focusWidget();
        // The native code is the scan code plus 8, so 0x2E, which is 46, is sent as 54. Both
        // events below must carry the same one.
        const auto Native = static_cast<quint32>(ScanCode + 8);
        // Qt offers a key as a ShortcutOverride before the press itself. Sending the press
        // directly skips that step, so the test does it first.
        QKeyEvent Override(QEvent::ShortcutOverride, Key, Qt::AltModifier, Native, 0, 0, Text);
        QApplication::sendEvent(Focused, &Override);
        QVERIFY(Override.isAccepted()); // no mnemonic of Qt's takes it
        const QString Opened = DialogOpenedBy(
            *this,
            [&]
            {
                QKeyEvent Press(QEvent::KeyPress, Key, Qt::AltModifier, Native, 0, 0, Text);
                QApplication::sendEvent(Focused, &Press);
            });
        QCOMPARE(Opened, Dialog);
        // Controls travel through the data table as int and are cast back here. The focus is
        // compared after the dialog is gone, when it belongs to the window again.
        QCOMPARE(Window.focusWidget(), Window.Widget(TJournalControl(Focus)));
    }

    // The ГОСТ form keeps its loads on its second sheet: chosen with the button, the
    // journal's own workbook gives them to every line.
    void theLoadsOfAGostJournalComeFromTheListChosen()
    {
        TJournalWindow Window;
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        Window.Open(StdPath(QStringLiteral(KORVEL_GOST_JOURNAL)));
        // Without the loads all 49 lines fail, which gives the later drop to 4 its meaning.
        QTRY_COMPARE_WITH_TIMEOUT(FailureList(Window)->model()->rowCount(), 49, CheckWait);
        QCOMPARE(LabelText(Window, TJournalControl::LoadsName),
                 QStringLiteral("Нагрузки: из журнала"));
        QString Title;
        QTimer::singleShot(
            0, this,
            [&Title]
            {
                if (auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                {
                    Title = Dialog->windowTitle();
                    Dialog->selectFile(QStringLiteral(KORVEL_GOST_JOURNAL));
                    // accept is protected in QFileDialog, so it is called by name through the
                    // meta-object.
                    QMetaObject::invokeMethod(Dialog, "accept");
                }
            });
        QTest::mouseClick(Window.Widget(TJournalControl::LoadsButton), Qt::LeftButton);
        // The click returns only after the dialog has closed, so Title is set by now; it would be
        // empty had no file dialog opened.
        QCOMPARE(Title, QStringLiteral("Список нагрузок"));
        QCOMPARE(LabelText(Window, TJournalControl::LoadsName),
                 QStringLiteral("Нагрузки: другой лист книги журнала"));
        // The label above changes at once, but the new check runs on the worker, so the count has
        // to be waited for.
        QTRY_COMPARE_WITH_TIMEOUT(FailureList(Window)->model()->rowCount(), 4, CheckWait);
        QVERIFY(LabelText(Window, TJournalControl::Summary)
                    .startsWith(QStringLiteral("Проверено строк: 49, не прошли проверку: 4")));
    }

    void escapeClosesTheWindow()
    {
        TJournalWindow Window;
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        QTest::keyClick(&Window, Qt::Key_Escape);
        // keyClick delivers the key before it returns, so no wait is needed.
        QVERIFY(!Window.isVisible());
    }
};

// The Q_OBJECT class is defined in a source file, so its moc code has to be included after it for
// the test slots to be found.
QTEST_MAIN(TJournalWindowTest)
#include "JournalWindowTest.moc"

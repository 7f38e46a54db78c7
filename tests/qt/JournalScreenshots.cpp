// Not a test: saves a picture of the journal window with the sample journal checked into
// the directory given as the first argument (the journal: the second, else the sample), and one of
// the details of its first failed line; a third argument is the consumer list chosen. Run with
// QT_QPA_PLATFORM=offscreen (and QT_SCALE_FACTOR=1.5 for 150 %).

#include "JournalWindow.h"
#include "QtPath.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QAbstractItemModel>
#include <QTableView>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    const QString Directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    LoadQtTranslations();
    TJournalWindow Window;
    Window.show();
    if (!QTest::qWaitForWindowExposed(&Window))
        return 1;
    Window.Open(StdPath(argc > 2 ? QString::fromLocal8Bit(argv[2])
                                 : QStringLiteral(KORVEL_SAMPLE_JOURNAL)));
    auto* Summary = qobject_cast<QLabel*>(Window.Widget(TJournalControl::Summary));
    if (!QTest::qWaitFor([Summary] { return !Summary->text().isEmpty(); }, 20000))
        return 1;
    // A consumer list, the third argument, chosen as the user chooses it.
    if (argc > 3)
    {
        const QString Loads = QString::fromLocal8Bit(argv[3]);
        QTimer::singleShot(
            0, &Window,
            [Loads]
            {
                if (auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                {
                    Dialog->selectFile(Loads);
                    QMetaObject::invokeMethod(Dialog, "accept");
                }
            });
        const QString Before = Summary->text();
        QTest::mouseClick(Window.Widget(TJournalControl::LoadsButton), Qt::LeftButton);
        if (!QTest::qWaitFor([Summary, &Before] { return Summary->text() != Before; }, 20000))
            return 1;
    }
    QTest::qWait(50);
    Window.grab().save(QDir(Directory).filePath(QStringLiteral("journal-window.png")));

    QTimer::singleShot(100, &Window,
                       [&Directory]
                       {
                           QWidget* Box = QApplication::activeModalWidget();
                           if (Box == nullptr)
                               return;
                           Box->grab().save(
                               QDir(Directory).filePath(QStringLiteral("journal-details.png")));
                           Box->close();
                       });
    auto* List = qobject_cast<QTableView*>(Window.Widget(TJournalControl::Failures));
    List->setFocus();
    QTest::keyClick(List, Qt::Key_Return);
    return 0;
}

// The view's promises kept by the Qt window: the table every window runs, each case on a
// window of its own, shown, its events handled after every write.

#include "UiFixture.h"
#include "../ViewPromises.h"

#include <memory>

class TKorvelViewPromisesTest : public QObject
{
    Q_OBJECT

private slots:
    void promiseKept_data()
    {
        QTest::addColumn<int>("Case");
        for (std::size_t Index = 0; Index < ViewPromises().size(); ++Index)
            QTest::newRow(std::string(ViewPromises()[Index].Name).c_str())
                << static_cast<int>(Index);
    }

    void promiseKept()
    {
        QFETCH(int, Case);
        const auto Started = std::make_unique<TStartedForm>();
        QVERIFY(ShowAndActivate(Started->Form));
        const std::vector<std::string> Broken =
            BrokenViewPromises(Started->Form.View(), ViewPromises()[static_cast<std::size_t>(Case)],
                               [] { QCoreApplication::processEvents(); });
        QVERIFY2(Broken.empty(), JoinedLines(Broken).c_str());
    }
};

QTEST_MAIN(TKorvelViewPromisesTest)
#include "KorvelViewPromisesTest.moc"

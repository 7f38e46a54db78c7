// One keystroke through the Qt window, offscreen: a key typed into the power field,
// the calculator, and every control it refreshes.

#include "BenchCatalogue.h"
#include "KorvelFrm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace
{
void TypedPower(benchmark::State& State)
{
    const TBenchCatalogueDir Dir;
    const QString Previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(Dir.Path().string()));
    {
        TFrm Form;
        Form.show();
        auto* Power = Form.findChild<QLineEdit*>(QStringLiteral("EdtPower"));
        Power->setFocus();
        QTest::keyClick(Power, Qt::Key_5);
        // Typing "5" after "5", then taking it back: each keystroke changes the power.
        bool Append = true;
        for (auto _ : State)
        {
            QTest::keyClick(Power, Append ? Qt::Key_5 : Qt::Key_Backspace);
            Append = !Append;
        }
    }
    QDir::setCurrent(Previous);
}
} // namespace

BENCHMARK(TypedPower)->Name("keystroke round trip, Qt window offscreen");

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

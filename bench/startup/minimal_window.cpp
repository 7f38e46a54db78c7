// The yardstick for the program's start-up: the smallest Qt window with one label,
// built like the program and quitting right after its first show.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    QLabel Label(QStringLiteral("Нагрузка на кабель"));
    Label.show();
    QTimer::singleShot(0, &App, &QCoreApplication::quit);
    return App.exec();
}

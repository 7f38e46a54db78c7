// Not a test: saves pictures of the window on the paths worth looking at, into the
// directory given as the first argument. Run with QT_QPA_PLATFORM=offscreen.

#include "UiFixture.h"

#include "ComboBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace
{
void Save(QWidget& Form, const QString& Directory, const char* Name)
{
    Form.grab().save(QDir(Directory).filePath(QString::fromLatin1(Name) + ".png"));
}

void Choose(TComboBox* Combo, const QString& Text)
{
    Combo->setFocus();
    Combo->setCurrentIndex(Combo->findText(Text));
    emit Combo->activated(Combo->currentIndex());
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    const QString Directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    const TDecimalSeparatorGuard Separator(",");
    const TCatalogueDir Catalogue;

    TFrm Form;
    ShowAndActivate(Form);
    Save(Form, Directory, "first-screen");

    Choose(Find<TComboBox>(Form, "CmbBxCable"), QStringLiteral("ПВ-3"));
    Save(Form, Directory, "brand-chosen");

    Find<QWidget>(Form, "RdGrpRegister")->findChildren<QRadioButton*>()[0]->click();
    Save(Form, Directory, "river-register");

    auto* Power = Find<QLineEdit>(Form, "EdtPower");
    Power->setFocus();
    Power->selectAll();
    QTest::keyClicks(Power, "900");
    Save(Form, Directory, "error-18");
    return 0;
}

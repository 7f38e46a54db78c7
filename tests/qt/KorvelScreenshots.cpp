// Not a test: saves pictures of the window on the paths worth looking at, into the
// directory given as the first argument. Run with QT_QPA_PLATFORM=offscreen.

#include "UiFixture.h"

#include "ComboBox.h"
#include "QtTranslations.h"

#include <memory>

#include <QApplication>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace
{
void Save(QWidget& Form, const QString& Directory, const char* Name)
{
    // QPixmap::save creates no directories, so Directory has to exist already.
    Form.grab().save(QDir(Directory).filePath(QString::fromLatin1(Name) + ".png"));
}

void SavePopup(QWidget& Popup, const QString& Directory, const char* Name)
{
    // Runs the event loop for a moment so that the popup can be laid out and painted before it is
    // grabbed.
    QTest::qWait(50);
    Popup.grab().save(QDir(Directory).filePath(QString::fromLatin1(Name) + ".png"));
}

void Choose(TComboBox* Combo, const QString& Text)
{
    Combo->setFocus();
    Combo->setCurrentIndex(Combo->findText(Text));
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // it is emitted by hand for the handlers connected to it.
    emit Combo->activated(Combo->currentIndex());
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    const QString Directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    // The separator and the working directory have to be set before the form is built. From here
    // on each picture builds on the state left by the previous steps.
    const TDecimalSeparatorGuard Separator(",");
    const TCatalogueDir Catalogue;

    LoadQtTranslations();
    TFrm Form;
    ShowAndActivate(Form);
    Save(Form, Directory, "first-screen");

    auto* Cables = Find<TComboBox>(Form, "CmbBxCable");
    Cables->setFocus(Qt::TabFocusReason);
    Cables->showPopup();
    // The open list lives in a top-level window of its own, so grabbing the form would not show
    // it.
    SavePopup(*Cables->view()->window(), Directory, "list-open");
    QTest::keyClick(Cables->view(), Qt::Key_Escape);
    QTest::qWait(50);
    Save(Form, Directory, "list-closed-by-escape");

    // The caller owns the menu from createStandardContextMenu. Being declared after Form, it is
    // deleted before the line edit it came from.
    const std::unique_ptr<QMenu> Menu(
        Find<QLineEdit>(Form, "EdtPower")->createStandardContextMenu());
    // popup returns at once, whereas exec would block here until the menu was closed.
    Menu->popup(Form.mapToGlobal(QPoint(20, 40)));
    SavePopup(*Menu, Directory, "context-menu");
    Menu->close();

    Choose(Find<TComboBox>(Form, "CmbBxCable"), QStringLiteral("ПВ-3"));
    Save(Form, Directory, "brand-chosen");

    Find<QWidget>(Form, "RdGrpRegister")->findChildren<QRadioButton*>()[0]->click();
    Save(Form, Directory, "river-register");

    auto* Power = Find<QLineEdit>(Form, "EdtPower");
    Power->setFocus();
    // With the old text selected, the first typed digit replaces it, so the field ends up holding
    // exactly 900.
    Power->selectAll();
    QTest::keyClicks(Power, "900");
    Save(Form, Directory, "error-18");
    return 0;
}

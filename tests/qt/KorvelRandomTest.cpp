// A long, seeded sequence of random user actions over every control: the window must
// never crash or hang, the status bar shows nothing or an error, and the lists that
// mirror the calculator (cross-section, brand) never disagree with it.

#include "UiFixture.h"
#include "UrlRecorder.h"

#include "ComboBox.h"
#include "RadioGroup.h"
#include "UpDown.h"

#include <memory>
#include <random>

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

namespace
{
// Each data row runs this many actions, and Fault is asked after every one of them.
constexpr int ActionCount = 3000;
// One seed per data row. std::mt19937 yields the same numbers everywhere, but the mapping done by
// std::uniform_int_distribution is left to the library, so a sequence repeats only with the same
// standard library.
constexpr std::uint32_t Seeds[] = {20261215U, 433348U};

// 16 of the 31 characters are digits, so about half of the typed text can form numbers; both
// decimal separators are here whichever one the row sets.
const QString Characters = QStringLiteral("0123456789012345,./-+eE бюБЮжzq");
const Qt::Key Keys[] = {Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Home,  Qt::Key_End,
                        Qt::Key_Up,        Qt::Key_Down,    Qt::Key_Left,  Qt::Key_Right,
                        Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                        Qt::Key_PageUp,    Qt::Key_PageDown};
// Every name has to be the object name of a widget in the form: Act calls setFocus on the result
// of Find directly.
const char* const Fields[] = {
    "EdtPower",        "CmbBxVoltage", "EdtCurrent",     "CmbBxPF",          "CmbBxIsolMaterial",
    "CmbBxCable",      "CmbBxSection", "ChckBxMtlCover", "CmbBxMaxCoreTemp", "EdtCableCount",
    "CmbBxLoadRegime", "CmbBxEnvTemp", "EdtDigits",      "BtnHelp"};
// Each of these has to be a TRadioGroup with at least one item, because ClickRadioOrCheckBox picks
// among ItemCount() of them.
const char* const Groups[] = {"RdGrpPhaseCount", "RdGrpCurrentSort", "RdGrpNumOfCores",
                              "RdGrpHeavyLaying", "RdGrpRegister"};

// Plays the user: it owns the window and the random generator. The test alternates Act, which
// performs one action and leaves a visible window without popups, with Fault, which compares that
// window with its calculator.
class TMonkey
{
public:
    explicit TMonkey(std::uint32_t Seed) : FRandom(Seed) { Open(); }

    void Act()
    {
        // The number of case labels sets the weight: of ten draws, two move the focus, three type
        // a character, two press a key, and one each goes to radio buttons or the check box, to a
        // spinner and to a link.
        switch (Pick(10))
        {
        case 0:
        case 1:
            Find<QWidget>(*FForm, Fields[Pick(std::size(Fields))])->setFocus(Qt::TabFocusReason);
            break;
        case 2:
        case 3:
        case 4:
            TypeText(Focus(), QString(Characters[int(Pick(Characters.size()))]));
            break;
        case 5:
        case 6:
            QTest::keyClick(Focus(), Keys[Pick(std::size(Keys))]);
            break;
        case 7:
            ClickRadioOrCheckBox();
            break;
        case 8:
            ClickSpinner();
            break;
        default:
            ClickLink();
            break;
        }
        // Popups (a list opened by Space, the link menu) would take the next keys.
        while (QWidget* Popup = QApplication::activePopupWidget())
            Popup->close();
        // Fault reads the calculator right after Act, and a closed form gives a null Calculator(),
        // so a new window has to be in place before returning.
        if (!FForm->isVisible())
            Open(); // the user closed it (Space on the close button)
    }

    // Empty when all holds, otherwise what does not.
    QString Fault() const
    {
        const QString Status = Find<QStatusBar>(*FForm, "SttsBr")->currentMessage();
        if (!Status.isEmpty() && !Status.startsWith(QStringLiteral("Ошибка: ")))
            return QStringLiteral("status bar: ") + Status;
        const auto* Calc = FForm->Calculator();
        // An index of -1 means that nothing is selected in the list, so there is nothing to
        // compare; the brand below is treated the same way.
        const int Section = Find<TComboBox>(*FForm, "CmbBxSection")->currentIndex();
        if (Section != -1 && Section != Calc->GetSection())
            return QStringLiteral("cross-section %1, calculator %2")
                .arg(Section)
                .arg(Calc->GetSection());
        const auto* Cable = Find<TComboBox>(*FForm, "CmbBxCable");
        if (Cable->currentIndex() != -1 &&
            Cable->currentText() != QString::fromStdString(Calc->GetCable()))
            return QStringLiteral("brand ") + Cable->currentText();
        return QString();
    }

private:
    std::size_t Pick(std::size_t Count)
    {
        // Both bounds are inclusive, hence Count - 1. Count must be at least 1: zero would wrap
        // round to the largest std::size_t.
        return std::uniform_int_distribution<std::size_t>(0, Count - 1)(FRandom);
    }

    void Open()
    {
        // On reopening, the new form is built before the assignment destroys the old one, so for a
        // moment both exist.
        FForm = std::make_unique<TFrm>();
        ShowAndActivate(*FForm);
    }

    QWidget* Focus() const
    {
        QWidget* Widget = QApplication::focusWidget();
        // With no focus widget in the application, keys go to the form itself, so callers always
        // get a target.
        return Widget != nullptr ? Widget : FForm.get();
    }

    void ClickRadioOrCheckBox()
    {
        QAbstractButton* Button = Find<QCheckBox>(*FForm, "ChckBxMtlCover");
        // One draw in six keeps the check box; the other five are shared by five groups, so each
        // group also gets 5/6 * 1/5 = 1/6.
        if (Pick(6) != 0)
        {
            auto* Group = Find<TRadioGroup>(*FForm, Groups[Pick(std::size(Groups))]);
            Button = Group->Item(int(Pick(std::size_t(Group->ItemCount()))));
        }
        // Clicks near the left edge, on the indicator: the default point is the centre of the
        // widget, which in a wide button can lie outside the area that reacts.
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
    }

    void ClickSpinner()
    {
        auto* Spinner = Find<TUpDown>(*FForm, Pick(2) == 0 ? "UpDwnDigits" : "UpDwnCableCount");
        const auto Arrows = Spinner->findChildren<QToolButton*>();
        QTest::mouseClick(Arrows[int(Pick(std::size_t(Arrows.size())))], Qt::LeftButton);
    }

    void ClickLink()
    {
        const Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        auto* Link = Find<QLabel>(*FForm, Pick(2) == 0 ? "LblWeb" : "LblEMail");
        QTest::mouseClick(Link, Buttons[Pick(std::size(Buttons))]);
        // The second Pick is drawn only when a popup is open, so the random sequence depends on
        // what the window did. A menu left open is closed by Act.
        if (QWidget* Menu = QApplication::activePopupWidget(); Menu != nullptr && Pick(2) == 0)
            QTest::keyClick(Menu, Qt::Key_C, Qt::ControlModifier);
    }

    // All choices draw from this one generator, so adding, removing or reordering a Pick call
    // changes every later action for the same seed.
    std::mt19937 FRandom;
    std::unique_ptr<TFrm> FForm;
};
} // namespace

class TKorvelRandomTest : public QObject
{
    Q_OBJECT

private slots:
    void randomUserActionsKeepTheWindowSound_data()
    {
        QTest::addColumn<std::uint32_t>("Seed");
        QTest::addColumn<QString>("Separator");
        QTest::newRow("comma") << Seeds[0] << ",";
        QTest::newRow("point") << Seeds[1] << ".";
    }

    void randomUserActionsKeepTheWindowSound()
    {
        QFETCH(std::uint32_t, Seed);
        QFETCH(QString, Separator);
        const TDecimalSeparatorGuard Guard(Separator.toLatin1().constData());
        const TCatalogueDir Catalogue;
        const TUrlRecorder Sink;
        // Declared last, so its window is created after the separator and the catalogue are set
        // and destroyed before they are restored.
        TMonkey Monkey(Seed);
        for (int Action = 0; Action < ActionCount; ++Action)
        {
            Monkey.Act();
            const QString Fault = Monkey.Fault();
            // QVERIFY2 returns from the test on failure, so the number reported, counted from 0,
            // is that of the first action that broke a rule.
            QVERIFY2(Fault.isEmpty(),
                     qPrintable(QStringLiteral("action %1: %2").arg(Action).arg(Fault)));
        }
    }
};

QTEST_MAIN(TKorvelRandomTest)
#include "KorvelRandomTest.moc"

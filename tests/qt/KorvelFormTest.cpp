// The window at work, driven as a user drives it: focus, typing, choosing, clicking;
// checked by what the controls and the status bar show.

#include "UiFixture.h"
#include "UrlRecorder.h"

#include "ComboBox.h"
#include "Hint.h"
#include "FormLinks.h"
#include "LinkLabel.h"
#include "RadioGroup.h"
#include "UpDown.h"

#include <memory>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

namespace
{
// Compared with the whole status bar text, so the "Ошибка: " prefix and the wording must match to
// the letter.
const QString NotANumber = QStringLiteral("Ошибка: Введенное значение не является числом");
// The bytes are decoded as UTF-8 with an explicit length, so no terminating zero is needed.
const QString Web = QString::fromUtf8(WebAddress.data(), qsizetype(WebAddress.size()));
const QString EMail = QString::fromUtf8(EMailAddress.data(), qsizetype(EMailAddress.size()));
const QString TooBigLoad = QStringLiteral("Ошибка: Недопустимо большая нагрузка на кабель");

// Collects the item texts in list order, so one comparison checks the number of items, their
// wording and their order.
QStringList Items(const QComboBox* Combo)
{
    QStringList List;
    for (int Index = 0; Index < Combo->count(); ++Index)
        List.append(Combo->itemText(Index));
    return List;
}
} // namespace

// QtTest runs init() before and cleanup() after every test slot and every data row, so each case
// starts from a new form and may leave any text, focus or mode behind. The tests find controls by
// object name, send them real key, mouse and focus events, then read the other controls to see
// what the calculator answered.
class TKorvelFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The form lives inside the started fixture, and FForm is a plain pointer into it. The
        // window has to be active before a test begins, because focus changes choose the direction
        // of the calculation and key events need a focused control.
        FStarted = std::make_unique<TStartedForm>();
        FForm = &FStarted->Form;
        QVERIFY(ShowAndActivate(*FForm));
    }
    void cleanup()
    {
        // The borrowed pointer is cleared before its owner is destroyed, so it never points at a
        // form that is gone.
        FForm = nullptr;
        FStarted.reset();
    }

    // Pins the state the other tests start from: 380 V, power factor 1, three phases, three
    // digits, one cable, sea register lists and no brand. A changed default here also shifts the
    // expected numbers further down.
    void firstScreen()
    {
        struct TShown
        {
            const char* Name;
            QString Text;
        };
        const TShown Texts[] = {
            {"EdtPower", "0,000"},
            {"EdtCurrent", "0,000"},
            {"CmbBxVoltage", "380"},
            {"CmbBxPF", "1,00"},
            {"EdtDigits", "3"},
            {"CmbBxEnvTemp", "45"},
            {"CmbBxCable", ""},
            {"CmbBxSection", "1"},
            {"CmbBxIsolMaterial", ""},
            {"CmbBxMaxCoreTemp", "60"},
            {"CmbBxLoadRegime", "Длительная нагрузка"},
            {"EdtCableCount", "1"},
        };
        // The table mixes two kinds of control: a combo box gives its current text, and whatever
        // else is named is cast unchecked to QLineEdit. A new row must therefore name one of these
        // two kinds.
        for (const TShown& Row : Texts)
        {
            auto* Control = Find<QWidget>(*FForm, Row.Name);
            const QString Shown = qobject_cast<QComboBox*>(Control)
                                      ? static_cast<QComboBox*>(Control)->currentText()
                                      : static_cast<QLineEdit*>(Control)->text();
            QVERIFY2(Shown == Row.Text, Row.Name);
        }
        // An empty text alone does not prove that nothing is chosen, so the index is checked as
        // well.
        QCOMPARE(Combo("CmbBxCable")->currentIndex(), -1);
        QCOMPARE(Combo("CmbBxIsolMaterial")->currentIndex(), -1);
        QCOMPARE(Group("RdGrpCurrentSort")->ItemIndex(), int(csAC));
        QCOMPARE(Group("RdGrpPhaseCount")->ItemIndex(), int(pcThree));
        QCOMPARE(Group("RdGrpRegister")->ItemIndex(), 1);
        QCOMPARE(Group("RdGrpHeavyLaying")->ItemIndex(), 0);
        QCOMPARE(Group("RdGrpNumOfCores")->ItemIndex(), int(ccThreeFour));
        QVERIFY(!Find<QCheckBox>(*FForm, "ChckBxMtlCover")->isChecked());
        QCOMPARE(Status(), QString());

        QCOMPARE(Combo("CmbBxSection")->count(), 17);
        QCOMPARE(Items(Combo("CmbBxEnvTemp")),
                 QStringList({"35", "40", "45", "50", "55", "60", "65", "70", "75", "80", "85"}));
        QCOMPARE(Items(Combo("CmbBxMaxCoreTemp")), QStringList({"60", "75", "80", "85", "95"}));
        QCOMPARE(Items(Combo("CmbBxCable")), QStringList({"ПВ-3", "КНР", "КГ", "НРШМ", "МГ"}));
        QCOMPARE(FForm->Calculator()->GetCables().size(), std::size_t{5});
        // Index 2 is the brand "КГ" in the list above, whose temperature is 75.
        QCOMPARE(FForm->Calculator()->GetCableTemperatures(2), TTemperature{75});

        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(*FForm, "EdtPower"));
        QVERIFY(!FForm->Calculator()->GetPowerCalc()); // the first focus chose the mode
        QCOMPARE(Hint(*Edit("EdtPower")), QStringLiteral("Активная мощность в килоВаттах"));
        QCOMPARE(Hint(*Edit("EdtCurrent")), QStringLiteral("Фазный ток в Амперах"));
        QCOMPARE(Hint(*Combo("CmbBxVoltage")), QStringLiteral("Линейное напряжение в Вольтах"));
    }

    // With power given, the current is P / (√3 · U · cos φ): 5000 / (1.732 · 380 · 1) = 7.597 A.
    // Cross-section 1,5 carries 8.4 A here and is the smallest that takes this load.
    void powerGivenComputesTheCurrentAndTheSection()
    {
        Retype(Edit("EdtPower"), "5");
        QCOMPARE(Edit("EdtPower")->text(), QStringLiteral("5"));
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("7,597"));
        QCOMPARE(Combo("CmbBxSection")->currentText(), QStringLiteral("1,5"));
        QCOMPARE(Status(), QString());
    }

    // The reverse direction: 10 A · 380 V · √3 = 6.582 kW. Since 1,5 carries 8.4 A and 2,5 carries
    // 11.9 A, the load of 10 A needs 2,5.
    void currentGivenComputesThePowerAndTheSection()
    {
        Retype(Edit("EdtPower"), "5");
        // Moving the focus switches which value is given, but must not recalculate: the power
        // still reads "5" and not a reformatted "5,000". The calculation follows with the first
        // edit.
        Edit("EdtCurrent")->setFocus(Qt::TabFocusReason);
        QCOMPARE(Edit("EdtPower")->text(), QStringLiteral("5")); // entering changes nothing
        Retype(Edit("EdtCurrent"), "10");
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("10"));
        QCOMPARE(Edit("EdtPower")->text(), QStringLiteral("6,582"));
        QCOMPARE(Combo("CmbBxSection")->currentText(), QStringLiteral("2,5"));
    }

    void sectionChosenComputesTheLoadItCarries()
    {
        Retype(Edit("EdtPower"), "5");
        auto* Section = Combo("CmbBxSection");
        // Unlike entering the current field, entering this list recalculates at once: the section
        // becomes the given value and both load fields show what it carries. For 1,5 that is 8.4
        // A, and 8.4 · 380 · √3 = 5.529 kW.
        Section->setFocus(Qt::TabFocusReason);
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("8,400"));
        QCOMPARE(Edit("EdtPower")->text(), QStringLiteral("5,529"));
        // One step down the list is the next larger section, 2,5, with 11.9 A and so 7.832 kW.
        QTest::keyClick(Section, Qt::Key_Down);
        QCOMPARE(Section->currentText(), QStringLiteral("2,5"));
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("11,900"));
        QCOMPARE(Edit("EdtPower")->text(), QStringLiteral("7,832"));

        // Back in the power field the section follows the load again.
        Retype(Edit("EdtPower"), "5");
        QCOMPARE(Section->currentText(), QStringLiteral("1,5"));
    }

    void directCurrentDisablesThePhasesAndChangesTheHints()
    {
        Retype(Edit("EdtPower"), "5");
        // Direct current has neither phases nor a power factor, so the current becomes 5000 / 380
        // = 13.158 A.
        Click(Group("RdGrpCurrentSort")->Item(csDC));
        QVERIFY(!Group("RdGrpPhaseCount")->isEnabled());
        QVERIFY(!Combo("CmbBxPF")->isEnabled());
        // The caption beside the power factor stays enabled although its box does not.
        QVERIFY(Find<QWidget>(*FForm, "LblCos")->isEnabled());
        // The disabled group keeps its choice of three phases, which is why the way back to
        // alternating current below gives 7,597 again.
        QCOMPARE(Group("RdGrpPhaseCount")->ItemIndex(), int(pcThree));
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("13,158"));
        QCOMPARE(Hint(*Edit("EdtPower")), QStringLiteral("Мощность нагрузки в килоВаттах"));
        QCOMPARE(Hint(*Edit("EdtCurrent")), QStringLiteral("Величина тока в Амперах"));
        QCOMPARE(Hint(*Combo("CmbBxVoltage")), QStringLiteral("Напряжение в Вольтах"));

        Click(Group("RdGrpCurrentSort")->Item(csAC));
        QVERIFY(Group("RdGrpPhaseCount")->isEnabled());
        QVERIFY(Combo("CmbBxPF")->isEnabled());
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("7,597"));
        QCOMPARE(Hint(*Edit("EdtPower")), QStringLiteral("Активная мощность в килоВаттах"));
        QCOMPARE(Hint(*Edit("EdtCurrent")), QStringLiteral("Фазный ток в Амперах"));

        // Single phase drops the √3, and with a power factor of 1 the current equals that of
        // direct current: 13.158 A. The hints also change to the wording without phase and line
        // values.
        Click(Group("RdGrpPhaseCount")->Item(pcSingle));
        QCOMPARE(Hint(*Edit("EdtCurrent")), QStringLiteral("Величина тока в Амперах"));
        QCOMPARE(Hint(*Combo("CmbBxVoltage")), QStringLiteral("Напряжение в Вольтах"));
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("13,158"));
    }

    void riverRegisterRefillsTheListsAndMoves300To240()
    {
        auto* Section = Combo("CmbBxSection");
        Section->setFocus(Qt::TabFocusReason);
        // End jumps to the last item, 300, the one section that the other register's list does not
        // have.
        QTest::keyClick(Section, Qt::Key_End);
        QCOMPARE(Section->currentText(), QStringLiteral("300"));

        // The shorter list has 16 items, so index 16 of the 300 no longer exists. The choice moves
        // to the new last item, 240 at index 15, in the box and in the calculator alike.
        Click(Group("RdGrpRegister")->Item(0));
        QCOMPARE(Section->count(), 16);
        QCOMPARE(Section->currentText(), QStringLiteral("240"));
        QCOMPARE(FForm->Calculator()->GetSection(), TSection{15});
        QCOMPARE(Items(Combo("CmbBxEnvTemp")), QStringList({"40", "45", "50", "55"}));
        QCOMPARE(Items(Combo("CmbBxMaxCoreTemp")), QStringList({"60", "75", "80", "95"}));
        // Values that both registers know survive the refill of their lists.
        QCOMPARE(Combo("CmbBxEnvTemp")->currentText(), QStringLiteral("45"));
        QCOMPARE(Combo("CmbBxMaxCoreTemp")->currentText(), QStringLiteral("60"));

        Click(Group("RdGrpRegister")->Item(1));
        QCOMPARE(Section->count(), 17);
        QCOMPARE(Combo("CmbBxEnvTemp")->count(), 11);
        QCOMPARE(Combo("CmbBxMaxCoreTemp")->count(), 5);
        // Going back brings the 300 into the list again but does not choose it: the move to 240 is
        // not undone.
        QCOMPARE(Section->currentText(), QStringLiteral("240"));
    }

    void aWireBrandBindsItsMaterialTemperatureAndSingleCore()
    {
        // The calculator's writes into the other lists must not come back as changes.
        std::vector<std::unique_ptr<QSignalSpy>> Changes;
        // Every combo box of the form is watched, so an echo from any of them counts. The spies
        // are held by pointer because a QSignalSpy, being a QObject, cannot be copied.
        for (auto* Box : FForm->findChildren<TComboBox*>())
            Changes.push_back(std::make_unique<QSignalSpy>(Box, &TComboBox::Change));
        // This brand is the first item and the list starts at -1, so a single Down key reaches it.
        // A brand further down would pass through others and give more than one change.
        ChooseItem(Combo("CmbBxCable"), "ПВ-3");
        int ChangeCount = 0;
        for (const auto& Spy : Changes)
            ChangeCount += int(Spy->count());
        // The one change is the user's own. Material and temperature are filled in by the program
        // and must stay silent, or their handlers would take them for new choices and clear the
        // brand.
        QCOMPARE(ChangeCount, 1);
        QCOMPARE(Combo("CmbBxCable")->currentText(), QStringLiteral("ПВ-3"));
        QCOMPARE(Combo("CmbBxIsolMaterial")->currentText(), QStringLiteral("Поливинилхлорид"));
        // 70 is not among the listed temperatures 60, 75, 80, 85 and 95; the box shows it as free
        // text.
        QCOMPARE(Combo("CmbBxMaxCoreTemp")->currentText(), QStringLiteral("70"));
        QCOMPARE(Group("RdGrpNumOfCores")->ItemIndex(), int(ccSingle));
        QCOMPARE(Status(), QString());

        // More than one core does not suit a wire: the brand goes.
        Click(Group("RdGrpNumOfCores")->Item(ccDouble));
        QCOMPARE(Combo("CmbBxCable")->currentIndex(), -1);
        QCOMPARE(Status(), QString());
    }

    void aBrandStaysSelectedWhenTheFocusPassesItsTemperature()
    {
        // 75 is an item of the temperature list: leaving that box must not choose it anew.
        ChooseItem(Combo("CmbBxCable"), "КГ");
        QCOMPARE(Combo("CmbBxMaxCoreTemp")->currentText(), QStringLiteral("75"));
        // Tab in and Tab out without typing. Were leaving the box treated as a choice of 75, it
        // would clear the brand, as a typed temperature does.
        Combo("CmbBxMaxCoreTemp")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Combo("CmbBxMaxCoreTemp"), Qt::Key_Tab);
        QCOMPARE(Combo("CmbBxCable")->currentText(), QStringLiteral("КГ"));
        QCOMPARE(FForm->Calculator()->GetCable(), std::string("КГ"));
    }

    void aMaterialClearsTheBrandWithoutAnError()
    {
        ChooseItem(Combo("CmbBxCable"), "КНР");
        QCOMPARE(Combo("CmbBxIsolMaterial")->currentText(), QStringLiteral("Резина"));
        QCOMPARE(Combo("CmbBxMaxCoreTemp")->currentText(), QStringLiteral("65"));
        // A material chosen by hand replaces the one bound to the brand and brings its own
        // temperature, 80 instead of 65. The brand no longer fits and goes, which is no error for
        // the status bar.
        ChooseItem(Combo("CmbBxIsolMaterial"), "Бутиловая резина");
        QCOMPARE(Combo("CmbBxCable")->currentIndex(), -1);
        QCOMPARE(Combo("CmbBxIsolMaterial")->currentText(), QStringLiteral("Бутиловая резина"));
        QCOMPARE(Combo("CmbBxMaxCoreTemp")->currentText(), QStringLiteral("80"));
        QCOMPARE(Status(), QString());
    }

    void aNonStandardMaterialShowsNoListEntry()
    {
        ChooseItem(Combo("CmbBxCable"), "НРШМ");
        QCOMPARE(Combo("CmbBxCable")->currentText(), QStringLiteral("НРШМ"));
        // The brand's material is not in the list of materials, so that box shows no choice, while
        // the temperature of 65 still arrives.
        QCOMPARE(Combo("CmbBxIsolMaterial")->currentIndex(), -1);
        QCOMPARE(Combo("CmbBxMaxCoreTemp")->currentText(), QStringLiteral("65"));
    }

    void typingATemperatureClearsBrandAndMaterial()
    {
        ChooseItem(Combo("CmbBxCable"), "КНР");
        // A temperature typed by hand overrules the brand's 65, so the brand cannot stay selected.
        Retype(Combo("CmbBxMaxCoreTemp"), "85");
        QCOMPARE(Combo("CmbBxCable")->currentIndex(), -1);
        QCOMPARE(Combo("CmbBxMaxCoreTemp")->currentText(), QStringLiteral("85"));
        QCOMPARE(Status(), QString());
    }

    void anErrorShowsUntilTheNextCorrectEdit()
    {
        // Rejected text stays in the box for the user to correct; the status bar alone tells of
        // the error. The next accepted value clears the message.
        Retype(Combo("CmbBxVoltage"), "abc");
        QCOMPARE(Status(), NotANumber);
        QCOMPARE(Combo("CmbBxVoltage")->currentText(), QStringLiteral("abc"));
        Retype(Combo("CmbBxVoltage"), "220");
        QCOMPARE(Status(), QString());

        // The ambient list ends at 85, so 90 has to be typed. It is a valid number outside the
        // range and gets a message of its own.
        Retype(Combo("CmbBxEnvTemp"), "90");
        QCOMPARE(Status(), QStringLiteral("Ошибка: Слишком высокая температура окружающей среды"));
        Retype(Combo("CmbBxEnvTemp"), "45");
        QCOMPARE(Status(), QString());

        // The voltage divides the power, so a power edit with 0 V in place has no current to show
        // and reports the zero.
        Retype(Combo("CmbBxVoltage"), "0");
        Retype(Edit("EdtPower"), "5");
        QCOMPARE(Status(), QStringLiteral("Ошибка: Это значение не может быть равным нулю"));
    }

    // Entering the section list does compute a new load, yet that success must not wipe the
    // message about the voltage, which still holds "x". The 8,400 proves that the calculation ran
    // while the message stayed.
    void enteringTheSectionListKeepsAnEarlierError()
    {
        Retype(Edit("EdtPower"), "5");
        Retype(Combo("CmbBxVoltage"), "x");
        QCOMPARE(Status(), NotANumber);
        Combo("CmbBxSection")->setFocus(Qt::TabFocusReason);
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("8,400"));
        QCOMPARE(Status(), NotANumber);
    }

    void aConductorTemperatureBelowTheTables()
    {
        // 59 lies just below the lowest listed temperature, and 60 is the first value accepted, so
        // the two edits mark both sides of the limit.
        Retype(Combo("CmbBxMaxCoreTemp"), "59");
        QCOMPARE(Status(),
                 QStringLiteral("Ошибка: Недопустимо маленькая максимальная температура жилы"));
        Retype(Combo("CmbBxMaxCoreTemp"), "60");
        QCOMPARE(Status(), QString());
    }

    void aLoadTooBigForEveryCrossSection()
    {
        // The power is typed in two parts: 90 still finds a section, which is noted in Before, and
        // the added "0" makes it 900. That gives 900000 / (1.732 · 380) = 1367.409 A, more than
        // any section carries.
        Retype(Edit("EdtPower"), "90");
        const TSection Before = FForm->Calculator()->GetSection();
        TypeText(Edit("EdtPower"), "0");
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("1367,409"));
        // The list shows no choice, while the current is still computed and displayed.
        QCOMPARE(Combo("CmbBxSection")->currentIndex(), -1);
        QCOMPARE(Status(), TooBigLoad);
        QCOMPARE(FForm->Calculator()->GetSection(), Before); // the calculator keeps its own
        Retype(Edit("EdtPower"), "5");
        QCOMPARE(Combo("CmbBxSection")->currentText(), QStringLiteral("1,5"));
        QCOMPARE(Status(), QString());
    }

    // Columns: the decimal separator in force, the control, the keys typed and the text that must
    // appear. On the Russian layout "б" and "ю" sit on the keys of the comma and the point, so
    // these keys, "/" and the capitals all have to type the separator.
    void decimalKeysTypeTheSeparator_data()
    {
        QTest::addColumn<QString>("Separator");
        QTest::addColumn<QString>("Field");
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Shown");
        QTest::newRow("б in power") << ","
                                    << "EdtPower"
                                    << "1б5"
                                    << "1,5";
        QTest::newRow("/ in power") << ","
                                    << "EdtPower"
                                    << "1/5"
                                    << "1,5";
        QTest::newRow("ю in power") << ","
                                    << "EdtPower"
                                    << "1ю5"
                                    << "1,5";
        QTest::newRow(". in current") << ","
                                      << "EdtCurrent"
                                      << "1.5"
                                      << "1,5";
        QTest::newRow("Б and point") << "."
                                     << "EdtCurrent"
                                     << "1Б5"
                                     << "1.5";
        QTest::newRow("Ю in voltage") << ","
                                      << "CmbBxVoltage"
                                      << "2Ю5"
                                      << "2,5";
        QTest::newRow("ю in power factor") << ","
                                           << "CmbBxPF"
                                           << "0ю8"
                                           << "0,8";
        // It works in the other direction too: with a point in force, a typed comma becomes a
        // point.
        QTest::newRow(", with point") << "."
                                      << "CmbBxPF"
                                      << "0,8"
                                      << "0.8";
        // The digits and ambient temperature fields take whole numbers and have no such filter, so
        // the letter stays as typed.
        QTest::newRow("digits have no filter") << ","
                                               << "EdtDigits"
                                               << "ю"
                                               << "ю";
        QTest::newRow("ambient has no filter") << ","
                                               << "CmbBxEnvTemp"
                                               << "4б"
                                               << "4б";
        // The filter replaces decimal keys and blocks nothing else; letters are left for the
        // calculator to judge.
        QTest::newRow("letters pass") << ","
                                      << "EdtPower"
                                      << "1e3ж"
                                      << "1e3ж";
    }

    void decimalKeysTypeTheSeparator()
    {
        QFETCH(QString, Separator);
        QFETCH(QString, Field);
        QFETCH(QString, Typed);
        QFETCH(QString, Shown);
        // Set before the typing, as the separator is applied while the keys arrive, and kept until
        // the end of the test.
        const TDecimalSeparatorGuard Guard(Separator.toLatin1().constData());
        auto* Control = Find<QWidget>(*FForm, Field.toLatin1().constData());
        Retype(Control, Typed);
        // Hides the Combo() method within this test. It is null for a plain edit, whose text is
        // then read through the other branch.
        auto* Combo = qobject_cast<QComboBox*>(Control);
        QCOMPARE(Combo ? Combo->currentText() : static_cast<QLineEdit*>(Control)->text(), Shown);
    }

    void decimalKeyInputReachesTheCalculator()
    {
        // Shows that the replaced character is also what gets parsed: 1500 / (1.732 · 380) = 2.279
        // A.
        Retype(Edit("EdtPower"), "1б5");
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("2,279"));
        QCOMPARE(Status(), QString());
    }

    void powerFactorItemFollowsTheSeparator()
    {
        {
            // The list item is spelled with a comma, so under a point it cannot be read as a
            // number. The inner block ends the guard, and from there on the comma counts again.
            const TDecimalSeparatorGuard Point(".");
            ChooseItem(Combo("CmbBxPF"), "0,8");
            QCOMPARE(Status(), NotANumber);
        }
        // Goes to another item first, so that "0,8" is newly chosen and read again, now under the
        // comma.
        ChooseItem(Combo("CmbBxPF"), "1");
        ChooseItem(Combo("CmbBxPF"), "0,8");
        QCOMPARE(Status(), QString());
    }

    // Passed is what the calculator holds after the typing. Cables are kept within 1 to 100 and
    // digits within 0 to 5, while the edit keeps whatever was typed.
    void spinnerPositionsAreClamped_data()
    {
        QTest::addColumn<QString>("Field");
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<int>("Passed");
        QTest::newRow("no cable") << "EdtCableCount"
                                  << "0" << 1;
        QTest::newRow("too many cables") << "EdtCableCount"
                                         << "250" << 100;
        // The "4" is accepted on its own; "4x" is no number, so the count stays at 4. A lone "-"
        // likewise leaves the starting count of 1.
        QTest::newRow("letters keep the count") << "EdtCableCount"
                                                << "4x" << 4;
        QTest::newRow("sign keeps the count") << "EdtCableCount"
                                              << "-" << 1;
        QTest::newRow("too many digits") << "EdtDigits"
                                         << "9" << 5;
        QTest::newRow("no digits") << "EdtDigits"
                                   << "0" << 0;
    }

    void spinnerPositionsAreClamped()
    {
        QFETCH(QString, Field);
        QFETCH(QString, Typed);
        QFETCH(int, Passed);
        Retype(Edit(Field.toLatin1().constData()), Typed);
        const auto* Calc = FForm->Calculator();
        // One body serves both fields, so the field name picks the getter.
        QCOMPARE(int(Field == "EdtDigits" ? Calc->GetDigits() : Calc->GetCableCount()), Passed);
        QCOMPARE(Edit(Field.toLatin1().constData())->text(), Typed); // never rewritten
    }

    void cableCountMultipliesTheCapacity()
    {
        Retype(Edit("EdtPower"), "5");
        QCOMPARE(Combo("CmbBxSection")->currentText(), QStringLiteral("1,5"));
        // Two cables share the 7.597 A, about 3.8 A each, for which the smallest section is
        // enough.
        Retype(Edit("EdtCableCount"), "2");
        QCOMPARE(Combo("CmbBxSection")->currentText(), QStringLiteral("1"));
    }

    // The spinner writes into its edit, whose change must reach the calculator and end.
    void spinnerArrowsChangeTheDigits()
    {
        Retype(Edit("EdtPower"), "5");
        // The first button counts up and the second counts down, as the steps below show.
        auto Arrows = Find<TUpDown>(*FForm, "UpDwnDigits")->findChildren<QToolButton*>();
        QCOMPARE(Arrows.size(), 2);
        // Counts writes to the edit: spinner, edit and calculator are linked in a ring, and a
        // value that kept travelling round would show as more than one write.
        QSignalSpy DigitsWritten(Edit("EdtDigits"), &QLineEdit::textChanged);
        QTest::mouseClick(Arrows[0], Qt::LeftButton);
        QCOMPARE(DigitsWritten.count(), 1); // the echo through the calculator ends at once
        QCOMPARE(Edit("EdtDigits")->text(), QStringLiteral("4"));
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("7,5967"));
        // From 4 the first click reaches the upper limit of 5 and the other two change nothing.
        for (int Click = 0; Click < 3; ++Click)
            QTest::mouseClick(Arrows[0], Qt::LeftButton);
        QCOMPARE(Edit("EdtDigits")->text(), QStringLiteral("5"));
        QCOMPARE(FForm->Calculator()->GetDigits(), 5);
        // Back to 4 digits, so the current reads 7,5967 again. The power is the given value and
        // keeps its typed form throughout.
        QTest::mouseClick(Arrows[1], Qt::LeftButton);
        QCOMPARE(Edit("EdtCurrent")->text(), QStringLiteral("7,5967"));
        QCOMPARE(Edit("EdtPower")->text(), QStringLiteral("5"));
    }

    void arrowKeysStepTheCableCount()
    {
        // The count starts at 1, so two steps up give 3. Of the five steps down two bring it back
        // to 1 and the rest stop at the lower limit.
        auto* Count = Edit("EdtCableCount");
        Count->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Count, Qt::Key_Up);
        QTest::keyClick(Count, Qt::Key_Up);
        QCOMPARE(Count->text(), QStringLiteral("3"));
        QCOMPARE(int(FForm->Calculator()->GetCableCount()), 3);
        for (int Press = 0; Press < 5; ++Press)
            QTest::keyClick(Count, Qt::Key_Down);
        QCOMPARE(Count->text(), QStringLiteral("1"));
        QCOMPARE(int(FForm->Calculator()->GetCableCount()), 1);
    }

    void linksOpenOnALeftClickOnly()
    {
        // Must exist before the first click: it records the addresses the form asks to have
        // opened.
        TUrlRecorder Recorder;
        QTest::mouseClick(Find<TLinkLabel>(*FForm, "LblWeb"), Qt::LeftButton);
        QTest::mouseClick(Find<TLinkLabel>(*FForm, "LblEMail"), Qt::LeftButton);
        QTest::mouseClick(Find<TLinkLabel>(*FForm, "LblWeb"), Qt::MiddleButton);
        QTest::mouseClick(Find<TLinkLabel>(*FForm, "LblEMail"), Qt::RightButton);
        // The right click before this brought up the context menu, which is closed so that it does
        // not stay open over the form.
        Find<QMenu>(*FForm, "PppMn")->close();
        // The web address opens as a web page over https, the e-mail address behind "mailto:".
        QCOMPARE(Recorder.Opened, QList<QUrl>({QUrl(QStringLiteral("https://") + Web),
                                               QUrl(QStringLiteral("mailto:") + EMail)}));
        QCOMPARE(Find<QLabel>(*FForm, "LblWeb")->text(), Web);
        QCOMPARE(Find<QLabel>(*FForm, "LblEMail")->text(), EMail);
    }

    void helpOpensTheFileBesideTheProgram()
    {
        TUrlRecorder Recorder;
        QTest::mouseClick(Find<QPushButton>(*FForm, "BtnHelp"), Qt::LeftButton);
        // F1 is sent to whichever control has the focus, and must lead to the same file as the
        // button; hence the same address twice.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        const QUrl HelpFile = QUrl::fromLocalFile(
            QDir(QCoreApplication::applicationDirPath()).filePath("korvel.hlp"));
        QCOMPARE(Recorder.Opened, QList<QUrl>({HelpFile, HelpFile}));
    }

    // Offscreen no desktop opens anything: the help that did not open says so, over the
    // window, naming the file.
    void helpThatDoesNotOpenSaysSoInAMessageBox()
    {
        const QString Help = QDir(QCoreApplication::applicationDirPath()).filePath("korvel.hlp");
        // Precondition: with a help file beside the test program the box would not name it as
        // absent.
        QVERIFY(!QFile::exists(Help));
        for (const bool ByKey : {false, true})
        {
            FForm->activateWindow(); // the box that went gave the window nothing back
            QVERIFY(QTest::qWaitForWindowActive(FForm));
            QString Shown;
            // The message box runs its own event loop, so the click or key below does not return
            // until the box is closed. The timer is therefore set beforehand: it fires inside that
            // loop, notes title and text, and accepts the box. If no box comes up, Shown stays
            // empty and the comparison fails.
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
            if (ByKey)
                QTest::keyClick(FForm->focusWidget(), Qt::Key_F1);
            else
                QTest::mouseClick(Find<QPushButton>(*FForm, "BtnHelp"), Qt::LeftButton);
            QCOMPARE(Shown, QStringLiteral("Выбор кабеля по нагрузке\nСправка не открылась: нет "
                                           "файла справки\n%1")
                                .arg(QDir::toNativeSeparators(Help)));
        }
    }

    void copyPutsTheLabelOfTheMenuOnTheClipboard()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        auto* Copy = Find<QAction>(*FForm, "miCopy");
        Copy->trigger(); // no label yet: nothing happens
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        // Records whether a right click opens a link by mistake; it must still be empty at the
        // end.
        TUrlRecorder Recorder;
        auto* Menu = Find<QMenu>(*FForm, "PppMn");
        QTest::mouseClick(Find<TLinkLabel>(*FForm, "LblWeb"), Qt::RightButton);
        QTRY_VERIFY(Menu->isVisible());
        // Down highlights the first entry and Return runs it. The entry copies the label on which
        // the menu was opened, here the web address.
        QTest::keyClick(Menu, Qt::Key_Down);
        QTest::keyClick(Menu, Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(), Web);

        QTest::mouseClick(Find<TLinkLabel>(*FForm, "LblEMail"), Qt::RightButton);
        QTRY_VERIFY(Menu->isVisible());
        // The shortcut has to work while the menu is open, take the label clicked last and close
        // the menu.
        QTest::keyClick(Menu, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), EMail);
        QVERIFY(!Menu->isVisible());
        QVERIFY(Recorder.Opened.isEmpty());

        // With the menu closed Ctrl+C is the edits' own copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Edit("EdtPower")->setFocus();
        Edit("EdtPower")->deselect(); // selected since the start; nothing to copy now
        QTest::keyClick(Edit("EdtPower"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // Four ways to close the window, which must all end in the same cleanup. Escape is tried in an
    // edit and in a combo box, as both kinds of control handle keys themselves.
    void closingDestroysTheCalculatorOnce_data()
    {
        QTest::addColumn<QString>("Way");
        QTest::newRow("close button") << "BtnClose";
        QTest::newRow("Escape in an edit") << "EscapeEdit";
        QTest::newRow("Escape in a combo box") << "EscapeCombo";
        QTest::newRow("window frame") << "Frame";
    }

    void closingDestroysTheCalculatorOnce()
    {
        QFETCH(QString, Way);
        // Connected before the closing, since the signal is sent while the window closes.
        QSignalSpy Destroyed(FForm, &TFrm::CalculatorDestroyed);
        if (Way == "BtnClose")
            QTest::mouseClick(Find<QPushButton>(*FForm, "BtnClose"), Qt::LeftButton);
        else if (Way == "EscapeEdit")
            QTest::keyClick(Edit("EdtCurrent"), Qt::Key_Escape);
        else if (Way == "EscapeCombo")
        {
            Combo("CmbBxVoltage")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        else
            FForm->windowHandle()->close();
        QVERIFY(!FForm->isVisible());
        QCOMPARE(Destroyed.count(), 1);
        // The calculator is gone while the form object itself still lives in FStarted, so code
        // that runs after closing must expect a null calculator.
        QVERIFY(FForm->Calculator() == nullptr);
        // A second close finds nothing left to destroy and must not send the signal again.
        FForm->close();
        QCOMPARE(Destroyed.count(), 1);
    }

private:
    QLineEdit* Edit(const char* Name) const { return Find<QLineEdit>(*FForm, Name); }
    TComboBox* Combo(const char* Name) const { return Find<TComboBox>(*FForm, Name); }
    TRadioGroup* Group(const char* Name) const { return Find<TRadioGroup>(*FForm, Name); }
    // An empty string means that no error is showing.
    QString Status() const { return Find<QStatusBar>(*FForm, "SttsBr")->currentMessage(); }

    // Clicks a radio button on its indicator, as the caption may be short.
    static void Click(QRadioButton* Button)
    {
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
    }

    // Chooses an item by keyboard: focus, then the arrow keys up to it.
    static void ChooseItem(TComboBox* Combo, const char* Text)
    {
        const int Target = Combo->findText(QString::fromUtf8(Text));
        QVERIFY2(Target >= 0, Text);
        Combo->setFocus(Qt::TabFocusReason);
        // Arrow keys cannot choose the item that is already current, so this case goes through the
        // open list.
        if (Combo->currentIndex() == Target)
        {
            // Already shown: choose it again from the list with the mouse.
            Combo->showPopup();
            QAbstractItemView* View = Combo->view();
            QTRY_VERIFY(View->isVisible());
            const QPoint Row = View->visualRect(View->model()->index(Target, 0)).center();
            // An item view receives its mouse events on the viewport, and visualRect() is given in
            // viewport coordinates too.
            QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, Row);
            return;
        }
        // With nothing chosen the index is -1, which is below any target, so the search goes down.
        // Items on the way are chosen one after another: reaching "КГ" from -1 passes "ПВ-3" and
        // "КНР", and their effects on the other lists happen too.
        const Qt::Key Arrow = Combo->currentIndex() < Target ? Qt::Key_Down : Qt::Key_Up;
        while (Combo->currentIndex() != Target)
            QTest::keyClick(Combo, Arrow);
    }

    // Owns the form; init() fills it and cleanup() empties it.
    std::unique_ptr<TStartedForm> FStarted;
    TFrm* FForm = nullptr;
};

// Supplies main() with a QApplication. The generated moc file is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TKorvelFormTest)
#include "KorvelFormTest.moc"

// The window as laid out: every control with its kind, parent, order and caption,
// the tab sequence, the tooltips, the fixed lists, the fixed size, the accelerators
// and captions that are readable in full.

#include "UiFixture.h"
#include "UrlRecorder.h"

#include "ComboBox.h"
#include "Hint.h"
#include "LinkLabel.h"
#include "RadioGroup.h"
#include "UpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QToolTip>

namespace
{
// One expected control. The strings are literals, so the pointers stay valid for the whole run;
// names are plain Latin text, while captions are UTF-8 and must be decoded as such.
struct TControlRow
{
    const char* Name;
    const char* Kind;   // class name
    const char* Parent; // object name of the parent
    // Keeps the accelerator mark &. Null means that the caption is not compared, which suits
    // controls without one, such as the lists, and those whose text is not fixed here.
    const char* Caption;
};

// Per parent in creation order.
const TControlRow ControlRows[] = {
    {"LblDigits", "QLabel", "Frm", "&знаков после запятой"},
    {"LblWeb", "TLinkLabel", "Frm", nullptr},
    {"LblEMail", "TLinkLabel", "Frm", nullptr},
    {"GrpBxLoad", "QGroupBox", "Frm", "Н&агрузка"},
    {"GrpBxCable", "QGroupBox", "Frm", "&Кабель"},
    {"GrpBxLaying", "QGroupBox", "Frm", "&Условия"},
    {"EdtDigits", "QLineEdit", "Frm", nullptr},
    {"UpDwnDigits", "TUpDown", "Frm", nullptr},
    {"RdGrpRegister", "TRadioGroup", "Frm", "&Регистр"},
    {"BtnHelp", "QPushButton", "Frm", "Помо&щь"},
    {"BtnClose", "QPushButton", "Frm", "&Закрыть"},
    {"SttsBr", "QStatusBar", "Frm", nullptr},
    {"PppMn", "QMenu", "Frm", nullptr},

    {"LblPower", "QLabel", "GrpBxLoad", "Мо&щность, кВт"},
    {"LblCurrent", "QLabel", "GrpBxLoad", "&Рабочий &ток, А"},
    {"LblVoltage", "QLabel", "GrpBxLoad", "На&пряжение, В"},
    {"LblCos", "QLabel", "GrpBxLoad", "&cos"},
    {"LblFi", "QLabel", "GrpBxLoad", "φ"},
    {"EdtPower", "QLineEdit", "GrpBxLoad", nullptr},
    {"CmbBxVoltage", "TComboBox", "GrpBxLoad", nullptr},
    {"EdtCurrent", "QLineEdit", "GrpBxLoad", nullptr},
    {"CmbBxPF", "TComboBox", "GrpBxLoad", nullptr},
    {"RdGrpPhaseCount", "TRadioGroup", "GrpBxLoad", "Число &фаз"},
    {"RdGrpCurrentSort", "TRadioGroup", "GrpBxLoad", "Ро&д тока"},

    {"LblIsolMtrl", "QLabel", "GrpBxCable", "Материал &изоляции"},
    {"LblCable", "QLabel", "GrpBxCable", "&Марка"},
    {"LblSection", "QLabel", "GrpBxCable", "&Сечение, мм"},
    {"LabelMaxCoreTemp", "QLabel", "GrpBxCable", "Макс. те&мп.,°C:"},
    {"LblSquare", "QLabel", "GrpBxCable", "2"},
    {"LblCableCount", "QLabel", "GrpBxCable", "Кабеле&й в фидере:"},
    {"CmbBxIsolMaterial", "TComboBox", "GrpBxCable", nullptr},
    {"CmbBxCable", "TComboBox", "GrpBxCable", nullptr},
    {"CmbBxSection", "TComboBox", "GrpBxCable", nullptr},
    {"ChckBxMtlCover", "QCheckBox", "GrpBxCable", "Металлической &оболочка"},
    {"CmbBxMaxCoreTemp", "TComboBox", "GrpBxCable", nullptr},
    {"RdGrpNumOfCores", "TRadioGroup", "GrpBxCable", "Число &жил"},
    {"EdtCableCount", "QLineEdit", "GrpBxCable", "1"},
    {"UpDwnCableCount", "TUpDown", "GrpBxCable", nullptr},

    {"LblEnvTemp", "QLabel", "GrpBxLaying", "Темп. &среды, °C"},
    {"LblLoadRegime", "QLabel", "GrpBxLaying", "Режим &нагрузки"},
    {"RdGrpHeavyLaying", "TRadioGroup", "GrpBxLaying", "Про&кладка"},
    {"CmbBxLoadRegime", "TComboBox", "GrpBxLaying", nullptr},
    {"CmbBxEnvTemp", "TComboBox", "GrpBxLaying", nullptr},
};

// The twenty stops that Tab visits, in order. A radio group counts as one stop under its own name,
// whichever item has the focus. The tooltip test also uses this list to decide which controls must
// show a hint, so a change here affects both tests.
const QStringList TabSequence = {
    "EdtPower",         "CmbBxVoltage",      "EdtCurrent",    "CmbBxPF",          "RdGrpPhaseCount",
    "RdGrpCurrentSort", "CmbBxIsolMaterial", "CmbBxCable",    "CmbBxSection",     "ChckBxMtlCover",
    "CmbBxMaxCoreTemp", "RdGrpNumOfCores",   "EdtCableCount", "RdGrpHeavyLaying", "CmbBxLoadRegime",
    "CmbBxEnvTemp",     "EdtDigits",         "RdGrpRegister", "BtnHelp",          "BtnClose",
};

// These names also act as a filter: they tell the form's own controls from the inner widgets that
// Qt or a composite control adds.
QStringList AllControlNames()
{
    QStringList Names;
    for (const TControlRow& Row : ControlRows)
        Names.append(QString::fromLatin1(Row.Name));
    return Names;
}

// The caption lives in a different property for each kind of control, so the casts try the kinds
// in turn. QAbstractButton covers push buttons and check boxes alike. Other kinds give an empty
// text.
QString Caption(const QObject* Control)
{
    if (auto* Label = qobject_cast<const QLabel*>(Control))
        return Label->text();
    if (auto* Group = qobject_cast<const QGroupBox*>(Control))
        return Group->title();
    if (auto* Button = qobject_cast<const QAbstractButton*>(Control))
        return Button->text();
    if (auto* Edit = qobject_cast<const QLineEdit*>(Control))
        return Edit->text();
    return QString();
}

// Works on its own copy of the text. "На&пряжение, В" becomes "Напряжение, В", which is what is
// drawn and therefore what has to be measured.
QString WithoutAccelerators(QString Text)
{
    return Text.remove(QLatin1Char('&'));
}

// The width that the text of a combo box's items may take.
int ComboTextWidth(const QComboBox& Combo)
{
    QStyleOptionComboBox Option;
    // initFrom copies the general state of the widget, such as its rectangle, font and palette,
    // but knows nothing of combo boxes; the editable flag is set separately because a style may
    // reserve a different area for a text field.
    Option.initFrom(&Combo);
    Option.editable = Combo.isEditable();
    // The style is asked for the area left after the frame and the arrow, since the full width of
    // the combo box would overstate the room for text.
    return Combo.style()
        ->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, &Combo)
        .width();
}
} // namespace

// Each case gets a new form that is built but not shown. Tests of structure use it as it is; those
// that depend on focus, geometry or tooltips call ShowAndActivate first.
class TKorvelLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The catalogue directory is set up before the form, so that it is already there while the
        // form is constructed.
        FCatalogue = std::make_unique<TCatalogueDir>();
        FForm = std::make_unique<TFrm>();
    }
    void cleanup()
    {
        // Reverse order of init: the form goes first, so that the directory outlives it.
        FForm.reset();
        FCatalogue.reset();
    }

    void everyControlHasItsKindParentAndCaption()
    {
        for (const TControlRow& Row : ControlRows)
        {
            const QString Name = QString::fromLatin1(Row.Name);
            auto* Control = Find<QObject>(*FForm, Row.Name);
            // Checked before the pointer is used; the message names the missing control, which the
            // bare row would not reveal.
            QVERIFY2(Control != nullptr, Row.Name);
            // The exact class name is compared, not mere inheritance, so a plain QLabel in the
            // place of a TLinkLabel fails.
            QCOMPARE(QString::fromLatin1(Control->metaObject()->className()),
                     QString::fromLatin1(Row.Kind));
            QCOMPARE(Control->parent()->objectName(), QString::fromLatin1(Row.Parent));
            if (Row.Caption != nullptr)
                QCOMPARE(Caption(Control), QString::fromUtf8(Row.Caption));
        }
        QCOMPARE(FForm->windowTitle(), QStringLiteral("Нагрузка на кабель"));
        // The menu entry is an action and not a widget, so it has no row in the table and is
        // checked on its own.
        auto* Copy = Find<QAction>(*FForm, "miCopy");
        QVERIFY(Copy != nullptr);
        QCOMPARE(Copy->parent()->objectName(), QStringLiteral("PppMn"));
        QCOMPARE(Copy->text(), QStringLiteral("Копировать"));
        QCOMPARE(Copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        // Comparing the complete list also catches an additional entry in the menu.
        QCOMPARE(Find<QMenu>(*FForm, "PppMn")->actions(), QList<QAction*>{Copy});
    }

    // The order matters beyond appearance: when captions share a letter, the control created first
    // receives the focus. QObject lists its children in the order in which they were added, so the
    // list can be compared with the table's rows.
    void controlsAreCreatedInTheLayoutsOrder()
    {
        const QStringList Names = AllControlNames();
        for (const char* Parent : {"Frm", "GrpBxLoad", "GrpBxCable", "GrpBxLaying"})
        {
            QStringList Expected;
            for (const TControlRow& Row : ControlRows)
                if (qstrcmp(Row.Parent, Parent) == 0)
                    Expected.append(QString::fromLatin1(Row.Name));
            // The form itself is not among its own descendants, so a search by name cannot return
            // it and it is taken directly.
            QObject* Container = qstrcmp(Parent, "Frm") == 0 ? static_cast<QObject*>(FForm.get())
                                                             : Find<QObject>(*FForm, Parent);
            QStringList Actual;
            // Children without a known name, such as parts that Qt adds, are passed over. For
            // GrpBxLaying the result has to be LblEnvTemp, LblLoadRegime, RdGrpHeavyLaying,
            // CmbBxLoadRegime, CmbBxEnvTemp.
            for (const QObject* Child : Container->children())
                if (Names.contains(Child->objectName()))
                    Actual.append(Child->objectName());
            QCOMPARE(Actual, Expected);
        }
    }

    void editableAndListStyles()
    {
        const QStringList Editable = {"CmbBxVoltage", "CmbBxPF", "CmbBxMaxCoreTemp",
                                      "CmbBxEnvTemp"};
        // The comparison works in both directions: a listed combo box that cannot be edited fails,
        // and so does an unlisted one that can.
        for (auto* Combo : FForm->findChildren<TComboBox*>())
            QCOMPARE(Combo->isEditable(), Editable.contains(Combo->objectName()));
    }

    void fixedListItems()
    {
        // One table serves combo boxes and radio groups, because both are reduced to a list of
        // texts in order. The radio items keep their accelerator marks, so a moved mark fails as
        // well.
        struct TListRow
        {
            const char* Name;
            QStringList Items;
        };
        const TListRow Rows[] = {
            {"CmbBxVoltage", {"12", "24", "127", "220", "380"}},
            {"CmbBxPF", {"0,8", "1"}},
            {"RdGrpRegister", {"Ре&чной", "&Морской"}},
            {"RdGrpPhaseCount", {"1 фаз&а", "3 фаз&ы"}},
            {"RdGrpCurrentSort", {"посто&янный", "пе&ременный"}},
            {"RdGrpNumOfCores", {"&1", "&2", "&3 или 4"}},
            {"RdGrpHeavyLaying", {"&легкая", "тяж&елая"}},
            {"CmbBxLoadRegime",
             {"Длительная нагрузка", "Повторно-кратковременный ПВ40%",
              "Кратковременная работа 30 мин", "Кратковременная работа 60 мин"}},
            {"CmbBxIsolMaterial",
             {"Неопределенный", "Поливинилхлорид", "Резина", "Поливинилхлорид теплостойкий",
              "Резина теплостойкая", "Бутиловая резина", "Лакоткань", "Асбестоткань", "Лакостекло",
              "Этиленпропиленовая резина", "Полиэтилен сетчатой структуры", "Минеральная изоляция",
              "Силиконовая резина", "Кремнийорганическая резина", "Полиэтиленовая изоляция"}},
        };
        for (const TListRow& Row : Rows)
        {
            // Find gives null when no object of the asked type has the name, which selects the
            // branch. If neither type matches, the list stays empty and the comparison fails,
            // since no row expects an empty list.
            QStringList Items;
            if (auto* Combo = Find<TComboBox>(*FForm, Row.Name))
                for (int Index = 0; Index < Combo->count(); ++Index)
                    Items.append(Combo->itemText(Index));
            else if (auto* Group = Find<TRadioGroup>(*FForm, Row.Name))
                for (int Index = 0; Index < Group->ItemCount(); ++Index)
                    Items.append(Group->Item(Index)->text());
            QVERIFY2(Items == Row.Items, Row.Name);
        }
    }

    // Inside a group box at the group's client origin; a radio group's items where the
    // layout's one formula puts them, as in the Windows window.
    void groupContentsSitWhereTheLayoutPutsThem()
    {
        QVERIFY(ShowAndActivate(*FForm));
        for (const TLayoutRow& Row : FormLayout)
        {
            // The name is copied into a std::string because Find needs a terminated C string; the
            // temporary lives until the end of the whole expression.
            const QWidget* Control = Find<QWidget>(*FForm, std::string(Row.ObjectName).c_str());
            // Positions are compared for the contents of group boxes only. The test on the kind
            // also protects the call of pos(): a menu item is no widget, so Control is null for
            // it. Rows that follow another control's text are left out, as their place is not
            // given by the bounds alone.
            if (Row.Parent != TControl::Frm && Row.Kind != TControlKind::MenuItem &&
                Row.FollowsText == TControl::None)
                QCOMPARE(Control->pos(), QPoint(GroupFrame.Left + Row.Bounds.Left,
                                                GroupFrame.Top + Row.Bounds.Top));
            // The cast yields null for anything but a radio group, and for a null Control too; the
            // loop condition tests that first, so the body is then never entered.
            const auto* Group = qobject_cast<const TRadioGroup*>(Control);
            for (int Index = 0; Group != nullptr && Index < Group->ItemCount(); ++Index)
            {
                // The item's place is computed from the bounds of the group, the index and the
                // number of items, and then compared exactly in position and size.
                const TBounds At = RadioItemBounds(Row.Bounds, Index, Group->ItemCount());
                QCOMPARE(Group->Item(Index)->geometry(),
                         QRect(At.Left, At.Top, At.Width, At.Height));
            }
        }
    }

    void tabSequenceFollowsTheLayout()
    {
        QVERIFY(ShowAndActivate(*FForm));
        const QStringList Names = AllControlNames();
        // The first entry is the control focused at the start, so twenty stops need nineteen key
        // presses. That is why the loop begins at 1.
        QStringList Forward{FocusedControl(Names)};
        for (qsizetype Step = 1; Step < TabSequence.size(); ++Step)
        {
            // The focus widget is asked for anew at every step, because the key has to go to the
            // control that the previous step reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Forward.append(FocusedControl(Names));
        }
        QCOMPARE(Forward, TabSequence);

        // The way back starts on the last stop and puts each name in front, so the result reads in
        // the same order as TabSequence and can be compared with it directly.
        QStringList Backward{FocusedControl(Names)};
        for (qsizetype Step = 1; Step < TabSequence.size(); ++Step)
        {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            Backward.prepend(FocusedControl(Names));
        }
        QCOMPARE(Backward, TabSequence);
    }

    void spinnersAreNoTabStops()
    {
        for (const char* Name : {"UpDwnDigits", "UpDwnCableCount"})
            for (const QWidget* Part : Find<QWidget>(*FForm, Name)->findChildren<QWidget*>())
                QCOMPARE(Part->focusPolicy(), Qt::NoFocus);
    }

    void tooltipsOnlyWhereShown()
    {
        // These have a hint text that is stored but must not pop up.
        const QStringList Silent = {"CmbBxSection", "LblWeb", "LblEMail"};
        for (const QString& Name : AllControlNames())
        {
            auto* Control = Find<QWidget>(*FForm, Name.toLatin1().constData());
            // Menus are skipped, as is a name that belongs to no widget.
            if (Control == nullptr || qobject_cast<QMenu*>(Control) != nullptr)
                continue;
            // Three outcomes follow. EdtPower is a tab stop: it has a hint and shows it as its
            // tooltip. LblWeb is silent: the hint exists, but the tooltip is empty. LblPower is
            // neither: it has no hint at all. CmbBxSection is a tab stop and silent, and the
            // second condition decides.
            const bool Shown = TabSequence.contains(Name) && !Silent.contains(Name);
            QVERIFY2(!Hint(*Control).isEmpty() == (Shown || Silent.contains(Name)),
                     qPrintable(Name));
            QVERIFY2(ShowHint(*Control) == Shown, qPrintable(Name));
            QVERIFY2(Control->toolTip() == (Shown ? Hint(*Control) : QString()), qPrintable(Name));
        }
        QCOMPARE(Hint(*Find<QWidget>(*FForm, "CmbBxSection")), QStringLiteral("Сечение жилы"));
        QVERIFY(Hint(*Find<QWidget>(*FForm, "LblWeb")).startsWith("Перейти по адресу "));
        QVERIFY(Hint(*Find<QWidget>(*FForm, "LblEMail")).startsWith("Написать письмо на e-mail "));
    }

    // What Qt itself shows when the mouse rests on a control.
    void pointingShowsTheHintOrNothing()
    {
        QVERIFY(ShowAndActivate(*FForm));
        // Sends the tooltip event directly instead of moving the mouse and waiting for the delay.
        // The event carries the same point twice, in the control's coordinates and in those of the
        // screen.
        const auto Point = [](QWidget* Control)
        {
            QHelpEvent Pointing(QEvent::ToolTip, QPoint(2, 2), Control->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(Control, &Pointing);
        };
        auto* Power = Find<QWidget>(*FForm, "EdtPower");
        Point(Power);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Активная мощность в килоВаттах"));
        for (const char* Name : {"CmbBxSection", "LblWeb", "LblEMail"})
        {
            // The tooltip of the previous control may linger for a moment after hideText, so its
            // disappearance is awaited; otherwise it could be taken for one of the next control.
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
            Point(Find<QWidget>(*FForm, Name));
            QVERIFY2(!QToolTip::isVisible(), Name);
        }
    }

    void windowHasAFixedSizeAndNoMaximise()
    {
        QVERIFY(ShowAndActivate(*FForm));
        QCOMPARE(FForm->size(), QSize(433, 348));
        // Equal limits are what fix the size: the attempts below to resize and to maximise must
        // both end at 433 by 348.
        QCOMPARE(FForm->minimumSize(), FForm->maximumSize());
        QVERIFY(!FForm->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(FForm->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        FForm->resize(600, 500);
        QCOMPARE(FForm->size(), QSize(433, 348));
        // Taking away the button does not stop a program or window manager from asking for the
        // maximised state, so that way is tried too.
        FForm->showMaximized();
        QCOMPARE(FForm->size(), QSize(433, 348));
        // A size grip would offer a resizing that the window does not allow.
        QVERIFY(!Find<QStatusBar>(*FForm, "SttsBr")->isSizeGripEnabled());
    }

    void windowIsCentredWithThePowerFocused()
    {
        QVERIFY(ShowAndActivate(*FForm));
        // Centred up to the width of the frame, which is known only once shown.
        const QPoint Centre = FForm->screen()->availableGeometry().center();
        const QPoint Offset = FForm->frameGeometry().center() - Centre;
        // Three pixels are allowed on each axis, in either direction.
        QVERIFY(qAbs(Offset.x()) <= 3 && qAbs(Offset.y()) <= 3);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(*FForm, "EdtPower"));
    }

    // The letters are Qt key codes, which for Cyrillic are the Unicode values of the capitals.
    // "&cos" is marked with a Latin c and therefore uses Key_C. "&Рабочий &ток" has two marks, and
    // the row tries the second.
    void altAcceleratorMovesTheFocus_data()
    {
        QTest::addColumn<int>("Letter");
        QTest::addColumn<QString>("Control");
        QTest::newRow("Мо&щность") << 0x0429 << "EdtPower";
        QTest::newRow("&Рабочий &ток: т") << 0x0422 << "EdtCurrent";
        QTest::newRow("На&пряжение") << 0x041F << "CmbBxVoltage";
        QTest::newRow("&cos") << int(Qt::Key_C) << "CmbBxPF";
        QTest::newRow("Материал &изоляции") << 0x0418 << "CmbBxIsolMaterial";
        QTest::newRow("Кабеле&й") << 0x0419 << "EdtCableCount";
        QTest::newRow("Режим &нагрузки") << 0x041D << "CmbBxLoadRegime";
        QTest::newRow("&знаков") << 0x0417 << "EdtDigits";
        QTest::newRow("Число &фаз") << 0x0424 << "RdGrpPhaseCount";
        QTest::newRow("Число &жил") << 0x0416 << "RdGrpNumOfCores";
    }

    void altAcceleratorMovesTheFocus()
    {
        QFETCH(int, Letter);
        QFETCH(QString, Control);
        QVERIFY(ShowAndActivate(*FForm));
        // The focus must start somewhere other than the target, or a key that does nothing would
        // pass. EdtDigits is the usual start, and EdtPower takes over when EdtDigits is the
        // target.
        auto* Start = Find<QWidget>(*FForm, Control == "EdtDigits" ? "EdtPower" : "EdtDigits");
        Start->setFocus();
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(Letter), QString(),
                            Qt::AltModifier);
        // FocusedControl answers with a name from the list, so a focused radio item is reported as
        // its group, as the rows for RdGrpPhaseCount and RdGrpNumOfCores expect.
        QCOMPARE(FocusedControl(AllControlNames()), Control);
    }

    // Shared letters go to the control created first, then on in turn; a button that
    // shares its letter is focused, not pressed. A key with no caption's letter counts as
    // the same key in the Russian layout (its X key code is the scan code plus 8).
    void sharedLettersAndEitherLayout_data()
    {
        QTest::addColumn<QString>("Start");
        QTest::addColumn<int>("Key");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("ScanCode");
        QTest::addColumn<QString>("Control");
        QTest::newRow("щ: Мо&щность before Помо&щь")
            << "CmbBxVoltage" << 0x0429 << "" << 0 << "EdtPower";
        // Same key as in the row before, but the focus is already on the first holder of the
        // letter, so the turn passes to the next one.
        QTest::newRow("щ again: Помо&щь focused") << "EdtPower" << 0x0429 << "" << 0 << "BtnHelp";
        QTest::newRow("М: &Марка before те&мп.") << "EdtPower" << 0x041C << "" << 0 << "CmbBxCable";
        QTest::newRow("м again: те&мп.")
            << "CmbBxCable" << 0x041C << "м" << 0 << "CmbBxMaxCoreTemp";
        // The text carries the small letter while the key code stays that of the capital; both
        // must lead to the same caption.
        QTest::newRow("т typed small") << "EdtPower" << 0x0422 << "т" << 0 << "EdtCurrent";
        QTest::newRow("з: &знаков before &Закрыть")
            << "EdtPower" << 0x0417 << "" << 0 << "EdtDigits";
        // The Latin letter o marks no caption, so the position of the key decides: in the Russian
        // layout the same key gives щ.
        QTest::newRow("English layout: o on the key of щ")
            << "CmbBxVoltage" << int(Qt::Key_O) << "o" << 0x18 << "EdtPower";
        QTest::newRow("English layout: g on the key of п")
            << "EdtPower" << int(Qt::Key_G) << "g" << 0x22 << "CmbBxVoltage";
        QTest::newRow("English layout: ; on the key of ж")
            << "EdtPower" << int(Qt::Key_Semicolon) << ";" << 0x27 << "RdGrpNumOfCores";
        // Here the Latin letter does mark a caption, so it must win over the Cyrillic с on the
        // same key, which would lead to "&Сечение" or "&среды".
        QTest::newRow("English layout: c of &cos")
            << "EdtPower" << int(Qt::Key_C) << "c" << 0x2E << "CmbBxPF";
    }

    void sharedLettersAndEitherLayout()
    {
        QFETCH(QString, Start);
        QFETCH(int, Key);
        QFETCH(QString, Text);
        QFETCH(int, ScanCode);
        QFETCH(QString, Control);
        // Records opened links from before the key press, so that the last check can tell a button
        // that was focused from one that was pressed.
        TUrlRecorder Recorder;
        QVERIFY(ShowAndActivate(*FForm));
        Find<QWidget>(*FForm, qPrintable(Start))->setFocus();
        QWidget* Focus = QApplication::focusWidget();
        // A scan code of 0 marks the rows in which the key code or text is enough. The others need
        // events built by hand, because the helper in QTest offers no way to pass a native scan
        // code.
        if (ScanCode == 0)
            QTest::sendKeyEvent(QTest::Click, Focus, Qt::Key(Key), Text, Qt::AltModifier);
        else
        {
            // For the key of щ this gives 0x18 + 8 = 24 + 8 = 32.
            const auto Native = static_cast<quint32>(ScanCode + 8);
            // Qt offers a key as a ShortcutOverride before the key press itself. Accepting it
            // claims the key, so that it arrives as an ordinary press and is not used up as a
            // shortcut; the test repeats both steps in that order and requires the claim.
            QKeyEvent Override(QEvent::ShortcutOverride, Key, Qt::AltModifier, Native, 0, 0, Text);
            QApplication::sendEvent(Focus, &Override);
            QVERIFY(Override.isAccepted());
            QKeyEvent Press(QEvent::KeyPress, Key, Qt::AltModifier, Native, 0, 0, Text);
            QApplication::sendEvent(Focus, &Press);
        }
        QCOMPARE(FocusedControl(AllControlNames()), Control);
        QVERIFY(Recorder.Opened.isEmpty());
    }

    // Measures texts with the font really in use, so a wider font or a longer caption shows up
    // here before a user sees it cut off. The form is shown first, so that sizes and styles are
    // final.
    void captionsAreReadableInFull()
    {
        QVERIFY(ShowAndActivate(*FForm));
        for (const QWidget* Control : FForm->findChildren<QWidget*>())
        {
            const QString Name = Control->objectName();
            if (auto* Label = qobject_cast<const QLabel*>(Control))
            {
                // The mark & is not drawn, so counting it would make a caption seem too wide.
                const int Width =
                    Label->fontMetrics().horizontalAdvance(WithoutAccelerators(Label->text()));
                QVERIFY2(Width <= Label->contentsRect().width(), qPrintable(Name));
                // One pixel of excess height is tolerated.
                QVERIFY2(Label->fontMetrics().height() <= Label->height() + 1, qPrintable(Name));
            }
            else if (qobject_cast<const QRadioButton*>(Control) != nullptr ||
                     qobject_cast<const QCheckBox*>(Control) != nullptr)
            {
                // The size hint includes the round or square indicator and its gap, which the
                // width of the text alone would miss.
                QVERIFY2(Control->sizeHint().width() <= Control->width(),
                         qPrintable(static_cast<const QAbstractButton*>(Control)->text()));
            }
            else if (auto* Group = qobject_cast<const QGroupBox*>(Control))
            {
                QStyleOptionGroupBox Option;
                Option.initFrom(Group);
                // The style places the title according to its text, so the text and the wanted
                // parts are set before the rectangle is asked for.
                Option.text = Group->title();
                Option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                const QRect Title = Group->style()->subControlRect(QStyle::CC_GroupBox, &Option,
                                                                   QStyle::SC_GroupBoxLabel, Group);
                const int TitleWidth =
                    Group->fontMetrics().horizontalAdvance(WithoutAccelerators(Group->title()));
                // Only the left edge is taken from the style; the width is measured separately,
                // because a style may shorten the title's rectangle to fit, and that would hide
                // the very overflow being looked for.
                QVERIFY2(Title.left() + TitleWidth <= Group->width(), qPrintable(Name));
            }
            else if (auto* Combo = qobject_cast<const QComboBox*>(Control))
            {
                // Every item is measured, not just the current one, since any of them may be
                // chosen. The message gives the text of the item that does not fit.
                for (int Index = 0; Index < Combo->count(); ++Index)
                    QVERIFY2(Combo->fontMetrics().horizontalAdvance(Combo->itemText(Index)) <=
                                 ComboTextWidth(*Combo),
                             qPrintable(Combo->itemText(Index)));
            }
        }
    }

private:
    // Declared before the form: members are destroyed in reverse order, so the directory outlives
    // the form even without cleanup.
    std::unique_ptr<TCatalogueDir> FCatalogue;
    std::unique_ptr<TFrm> FForm;
};

// Supplies main with a QApplication; the moc output follows because the test class is declared in
// this source file.
QTEST_MAIN(TKorvelLayoutTest)
#include "KorvelLayoutTest.moc"

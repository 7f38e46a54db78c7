// The window as a user meets it with keyboard, mouse and screen reader: where the
// focus lands and what it selects, what Escape closes, how often a link opens, the
// language of Qt's own texts and the names a screen reader hears.

#include "UiFixture.h"
#include "UrlRecorder.h"

#include "AppIdentity.h"
#include "ComboBox.h"
#include "LinkLabel.h"
#include "QtTranslations.h"
#include "RadioGroup.h"
#include "UpDown.h"

#include <memory>

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolButton>

namespace
{
QString AccessibleText(QObject* Object, QAccessible::Text Kind)
{
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Object);
    return Interface != nullptr ? Interface->text(Kind) : QStringLiteral("<none>");
}

// The names of the labels of a control, in order, apart from its enclosing group.
QString LabelCaptions(QWidget* Control)
{
    QStringList Names;
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Control);
    // The relations hold pairs of a related interface and its relation flags. The parent's entry
    // is skipped so that an enclosing group box does not mix its title into the result.
    for (const auto& [Label, Relation] : Interface->relations(QAccessible::Label))
        if (Label->object() != Control->parentWidget())
            Names.append(Label->text(QAccessible::Name));
    // A control with two labels gets both captions separated by a space: CmbBxPF is labelled by
    // "cos" and "φ", and the result is "cos φ".
    return Names.join(u' ');
}

// Finds the text field whose selection can be inspected: the inner one of a combo box, or the
// control itself when it is a line edit. The result is null for a combo box that is not editable
// and for other kinds of control.
QLineEdit* EditOf(QWidget* Control)
{
    if (auto* Combo = qobject_cast<TComboBox*>(Control))
        return Combo->lineEdit();
    return qobject_cast<QLineEdit*>(Control);
}
} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so every case begins
// with a newly started form and nothing typed or focused in one case reaches the next.
class TKorvelKeyboardMouseTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        FStarted = std::make_unique<TStartedForm>();
        // Borrowed from FStarted, which owns the form; the pointer is valid until cleanup.
        FForm = &FStarted->Form;
        QVERIFY(ShowAndActivate(*FForm));
    }
    void cleanup()
    {
        // Cleared before the owner is destroyed, so that the borrowed pointer never refers to a
        // form that is gone.
        FForm = nullptr;
        FStarted.reset();
    }

    void typingRightAfterStartReplacesThePower()
    {
        auto* Power = Find<QLineEdit>(*FForm, "EdtPower");
        QCOMPARE(QApplication::focusWidget(), Power);
        // The whole initial value has to be selected, since that is what makes the first typed key
        // replace it. With nothing selected, the "10" typed below would be inserted into "0,000".
        QCOMPARE(Power->selectedText(), QStringLiteral("0,000"));
        QTest::keyClicks(Power, "10");
        QCOMPARE(Power->text(), QStringLiteral("10"));
        // The typed power is also calculated at once: 10 kW at 380 V in three phases gives 10000 /
        // (1.732 * 380) = 15.193 A with a power factor of 1, shown with a decimal comma and three
        // places.
        QCOMPARE(Find<QLineEdit>(*FForm, "EdtCurrent")->text(), QStringLiteral("15,193"));
    }

    // Each row names the control to start from, the key with its modifiers, the control that must
    // receive the focus and the text that must then be selected. Keys and modifiers travel as int
    // and are cast back in the test.
    void keyboardFocusSelectsTheWholeText_data()
    {
        QTest::addColumn<QString>("From");
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        QTest::addColumn<QString>("Control");
        QTest::addColumn<QString>("Text");
        const int Alt = Qt::AltModifier;
        QTest::newRow("Tab to an edit") << "CmbBxVoltage" << int(Qt::Key_Tab) << 0 << "EdtCurrent"
                                        << "0,000";
        QTest::newRow("Tab to an editable list")
            << "EdtPower" << int(Qt::Key_Tab) << 0 << "CmbBxVoltage"
            << "380";
        // Qt reports Shift+Tab as the separate key Backtab with the Shift modifier still set, so
        // the row supplies both.
        QTest::newRow("Shift+Tab to an editable list")
            << "EdtDigits" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "CmbBxEnvTemp"
            << "45";
        // For a Cyrillic letter the Qt key code is the Unicode value of the capital, so small щ in
        // the row's name goes with the code of Щ.
        QTest::newRow("Alt+щ") << "EdtDigits" << 0x0429 << Alt << "EdtPower"
                               << "0,000";
        QTest::newRow("Alt+т") << "EdtPower" << 0x0422 << Alt << "EdtCurrent"
                               << "0,000";
        QTest::newRow("Alt+п to an editable list") << "EdtPower" << 0x041F << Alt << "CmbBxVoltage"
                                                   << "380";
        QTest::newRow("Alt+з") << "EdtPower" << 0x0417 << Alt << "EdtDigits"
                               << "3";
    }

    void keyboardFocusSelectsTheWholeText()
    {
        QFETCH(QString, From);
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        QFETCH(QString, Control);
        QFETCH(QString, Text);
        // A mouse reason puts the focus on the starting control without the select-all that a line
        // edit performs for Tab or a shortcut.
        Find<QWidget>(*FForm, qPrintable(From))->setFocus(Qt::MouseFocusReason);
        // The event goes to the widget that really has the focus, which may be a part of the named
        // control. sendKeyEvent takes the key code and the text separately; the text stays empty
        // here, so the accelerators must work from the code alone.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(Key), QString(),
                            Qt::KeyboardModifiers(Modifiers));
        QWidget* Target = Find<QWidget>(*FForm, qPrintable(Control));
        // For an editable list either the combo box or its inner text field may be reported as the
        // focus widget, and both count as having arrived.
        QVERIFY(QApplication::focusWidget() == Target ||
                QApplication::focusWidget() == EditOf(Target));
        // Comparing with the full text, not merely asking for some selection, catches a partial
        // one. EditOf is not null here because the rows name only line edits and editable lists.
        QCOMPARE(EditOf(Target)->selectedText(), Text);
    }

    void aClickPlacesTheCaretWithoutSelecting()
    {
        auto* Current = Find<QLineEdit>(*FForm, "EdtCurrent");
        // Four pixels from the left edge lies ahead of the first digit, so the caret belongs at
        // position 0. The check fails if a click selects the text as Tab does or leaves the caret
        // at the end.
        QTest::mouseClick(Current, Qt::LeftButton, {}, QPoint(4, Current->height() / 2));
        QCOMPARE(QApplication::focusWidget(), Current);
        QVERIFY(!Current->hasSelectedText());
        QCOMPARE(Current->cursorPosition(), 0);
    }

    void escapeClosesAnOpenListOnly_data()
    {
        QTest::addColumn<QString>("List");
        QTest::newRow("drop-down list") << "CmbBxCable";
        QTest::newRow("editable list") << "CmbBxVoltage";
    }

    // Escape has two meanings that must not run together: the first press closes the list and
    // leaves the window, the second closes the window. A press that did both would end the program
    // when a user only wanted to leave a list.
    void escapeClosesAnOpenListOnly()
    {
        QFETCH(QString, List);
        auto* Combo = Find<TComboBox>(*FForm, qPrintable(List));
        Combo->setFocus(Qt::TabFocusReason);
        Combo->showPopup();
        // The popup may become visible or disappear only after events are processed, so both
        // states are waited for with QTRY_VERIFY.
        QTRY_VERIFY(Combo->view()->isVisible());
        // While the list is open its view takes the keys, so Escape is sent there and not to the
        // combo box.
        QTest::keyClick(Combo->view(), Qt::Key_Escape);
        QTRY_VERIFY(!Combo->view()->isVisible());
        // Both the window and its calculator must have survived the first Escape.
        QVERIFY(FForm->isVisible());
        QVERIFY(FForm->Calculator() != nullptr);
        // Now nothing in the focused control has a use for Escape: it closes the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The key went to the focused control, so this also shows that the control passes an
        // unused Escape on to the window.
        QVERIFY(!FForm->isVisible());
    }

    void aDoubleClickOpensALinkOnce()
    {
        // Created before the first click, so that the opened links are counted from the start.
        TUrlRecorder Recorder;
        auto* Web = Find<TLinkLabel>(*FForm, "LblWeb");
        // What the window system delivers for a double click.
        QTest::mousePress(Web, Qt::LeftButton);
        QTest::mouseRelease(Web, Qt::LeftButton);
        QTest::mousePress(Web, Qt::LeftButton);
        QTest::mouseDClick(Web, Qt::LeftButton);
        QTest::mouseRelease(Web, Qt::LeftButton);
        // The sequence above contains two releases, yet one link is expected: the second half of a
        // double click must not open it again.
        QCOMPARE(Recorder.Opened.size(), 1);
        // A later separate click has to count again, which brings the total to 2; suppressing the
        // double click must not leave the link dead.
        QTest::mouseClick(Web, Qt::LeftButton);
        QCOMPARE(Recorder.Opened.size(), 2);
    }

    // Checked is the zero-based index of the item that is chosen at the start and must take the
    // focus. Two rows enter RdGrpCurrentSort from opposite sides, since entering backwards must
    // not land on the group's last item merely because it comes first.
    void tabLandsOnTheCheckedRadio_data()
    {
        QTest::addColumn<QString>("From");
        QTest::addColumn<bool>("Backwards");
        QTest::addColumn<QString>("Group");
        QTest::addColumn<int>("Checked");
        QTest::newRow("Tab into the phases") << "CmbBxPF" << false << "RdGrpPhaseCount" << 1;
        QTest::newRow("Tab from group to group")
            << "RdGrpPhaseCount" << false << "RdGrpCurrentSort" << 1;
        QTest::newRow("Shift+Tab into the current sort")
            << "CmbBxIsolMaterial" << true << "RdGrpCurrentSort" << 1;
        QTest::newRow("Tab into the cores")
            << "CmbBxMaxCoreTemp" << false << "RdGrpNumOfCores" << 2;
        QTest::newRow("Tab into the register") << "EdtDigits" << false << "RdGrpRegister" << 1;
    }

    void tabLandsOnTheCheckedRadio()
    {
        QFETCH(QString, From);
        QFETCH(bool, Backwards);
        QFETCH(QString, Group);
        QFETCH(int, Checked);
        QWidget* Start = Find<QWidget>(*FForm, qPrintable(From));
        // When the starting control is itself a radio group, the focus is set on its chosen item,
        // as it would be after tabbing there. For RdGrpPhaseCount that is item 1.
        if (auto* StartGroup = qobject_cast<TRadioGroup*>(Start))
            Start = StartGroup->Item(StartGroup->ItemIndex());
        Start->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        Backwards ? Qt::ShiftModifier : Qt::NoModifier);
        auto* Radios = Find<TRadioGroup>(*FForm, qPrintable(Group));
        QCOMPARE(QApplication::focusWidget(), Radios->Item(Checked));
        // Moving through with Tab must leave the choice as it was; a changed index would silently
        // alter the input of the calculation.
        QCOMPARE(Radios->ItemIndex(), Checked);
    }

    void arrowKeysMoveWithinTheRadioGroup()
    {
        auto* Phases = Find<TRadioGroup>(*FForm, "RdGrpPhaseCount");
        Phases->Item(1)->setFocus(Qt::TabFocusReason);
        // Unlike Tab, an arrow key moves the focus and the choice together, from item 1 to item 0.
        QTest::keyClick(Phases->Item(1), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), Phases->Item(0));
        QCOMPARE(Phases->ItemIndex(), 0);
        // The new choice must reach the calculator too, not just the picture on the screen.
        QCOMPARE(FForm->Calculator()->GetPhaseCount(), pcSingle);
    }

    void theCaptionIsTheWindowsOwn()
    {
        SetApplicationIdentity();
        QCOMPARE(QGuiApplication::applicationDisplayName(),
                 QStringLiteral("Выбор кабеля по нагрузке"));
        // Qt appends the display name to every caption only when it is set apart
        // from the application name; then it no longer follows that name.
        const QString Title = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        const QString Followed = QGuiApplication::applicationDisplayName();
        QCoreApplication::setApplicationName(Title);
        QCOMPARE(Followed, QStringLiteral("probe"));
        // The caption differs from the display name and must carry no suffix made from it.
        QCOMPARE(FForm->windowTitle(), QStringLiteral("Нагрузка на кабель"));
    }

    void qtsOwnTextsAreRussian()
    {
        // Loaded before the menu is made, because Qt translates the texts of the menu's actions
        // when it creates them.
        LoadQtTranslations();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        // createStandardContextMenu hands the ownership of the menu to the caller, hence the
        // unique_ptr.
        const std::unique_ptr<QMenu> Menu(
            Find<QLineEdit>(*FForm, "EdtPower")->createStandardContextMenu());
        QStringList Texts;
        for (const QAction* Action : Menu->actions())
            if (!Action->isSeparator())
                Texts.append(Action->text());
        // Guards the loop below, which would pass without checking anything on an empty menu.
        QVERIFY(Texts.size() >= 6);
        // One Cyrillic letter is enough, since a menu text may also carry a shortcut such as
        // Ctrl+C in Latin letters. On failure the message lists the whole menu.
        for (const QString& Text : Texts)
            QVERIFY2(Text.contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))),
                     qPrintable(Texts.join(u'|')));
    }

    void everyControlIsNamedByItsCaption_data()
    {
        QTest::addColumn<QString>("Control");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Description");
        // The object name serves both as the row's name and as the search key. The expected texts
        // are Russian and therefore decoded as UTF-8. They are written without the accelerator
        // mark: "Мо&щность, кВт" must be heard as "Мощность, кВт".
        const auto Row = [](const char* Control, const char* Name, const char* Description)
        {
            QTest::newRow(Control) << QString::fromLatin1(Control) << QString::fromUtf8(Name)
                                   << QString::fromUtf8(Description);
        };
        Row("EdtPower", "Мощность, кВт", "Активная мощность в килоВаттах");
        Row("CmbBxVoltage", "Напряжение, В", "Линейное напряжение в Вольтах");
        Row("EdtCurrent", "Рабочий ток, А", "Фазный ток в Амперах");
        Row("CmbBxPF", "cos φ", "Коэффициент мощности");
        Row("RdGrpPhaseCount", "Число фаз", "Однофазный или трехфазный ток");
        Row("RdGrpCurrentSort", "Род тока", "Переменный или постоянный ток");
        Row("CmbBxIsolMaterial", "Материал изоляции", "Материал изоляции кабеля или провода");
        Row("CmbBxCable", "Марка", "Марка кабеля");
        Row("CmbBxSection", "Сечение, мм", "Сечение жилы");
        Row("ChckBxMtlCover", "Металлической оболочка", "Наличие металлической оболочки кабеля");
        Row("CmbBxMaxCoreTemp", "Макс. темп.,°C:", "Максимально допустимая температура жилы, °C");
        Row("RdGrpNumOfCores", "Число жил", "Количество кабелей в питающем фидере потребителя");
        Row("EdtCableCount",
            "Кабелей в фидере:", "Количество кабелей в питающем фидере потребителя");
        Row("UpDwnCableCount",
            "Кабелей в фидере:", "Количество кабелей в питающем фидере потребителя");
        Row("RdGrpHeavyLaying", "Прокладка", "Условия прокладки кабеля (см. справку)");
        Row("CmbBxLoadRegime", "Режим нагрузки", "Режим нагрузки");
        Row("CmbBxEnvTemp", "Темп. среды, °C", "Температура окружающей среды, °C");
        Row("EdtDigits", "знаков после запятой", "Число знаков после запятой");
        Row("UpDwnDigits", "знаков после запятой", "Число знаков после запятой");
        Row("RdGrpRegister", "Регистр", "Правила, по которым рассчитываются нагрузки на кабель");
        Row("BtnHelp", "Помощь", "Справка");
        Row("BtnClose", "Закрыть", "Закрыть");
        // A group box and a plain label have a name but no description, so an empty text is
        // expected.
        Row("GrpBxLoad", "Нагрузка", "");
        Row("LblCurrent", "Рабочий ток, А", "");
    }

    void everyControlIsNamedByItsCaption()
    {
        QFETCH(QString, Control);
        QFETCH(QString, Name);
        QFETCH(QString, Description);
        QWidget* Widget = Find<QWidget>(*FForm, qPrintable(Control));
        if (qobject_cast<TComboBox*>(Widget) != nullptr)
            // On Linux Qt names a list by its text and tells its caption by the
            // labels it relates to; the group box around it is not one of them.
            QCOMPARE(LabelCaptions(Widget), Name);
        else
            QCOMPARE(AccessibleText(Widget, QAccessible::Name), Name);
        QCOMPARE(AccessibleText(Widget, QAccessible::Description), Description);
        // The text field of an editable list is what takes the focus.
        if (auto* Combo = qobject_cast<TComboBox*>(Widget); Combo && Combo->isEditable())
            QCOMPARE(AccessibleText(Combo->lineEdit(), QAccessible::Name), Name);
        // A radio group or a spinner is not labelled by the group box around it.
        if (qobject_cast<TRadioGroup*>(Widget) || qobject_cast<TUpDown*>(Widget))
        {
            QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Widget);
            // Having no label relation at all is accepted. If there is one, it must give the
            // control's own caption: UpDwnCableCount stands in the group "Кабель", and that title
            // would fail here.
            for (const auto& [Label, Relation] : Interface->relations(QAccessible::Label))
                QCOMPARE(Label->text(QAccessible::Name), Name);
        }
    }

    void radioItemsAndSpinnerArrowsAreNamed()
    {
        auto* Phases = Find<TRadioGroup>(*FForm, "RdGrpPhaseCount");
        // The item's text is "1 фаз&а"; the name read aloud must have lost the mark.
        QCOMPARE(AccessibleText(Phases->Item(0), QAccessible::Name), QStringLiteral("1 фаза"));
        QCOMPARE(AccessibleText(Phases->Item(1), QAccessible::Name), QStringLiteral("3 фазы"));
        for (const char* Spinner : {"UpDwnDigits", "UpDwnCableCount"})
        {
            const auto Arrows = Find<TUpDown>(*FForm, Spinner)->findChildren<QToolButton*>();
            // The count is checked before the two buttons are indexed. findChildren returns them
            // in the order of the parent's children, so the increasing arrow is expected first and
            // the decreasing one second.
            QCOMPARE(Arrows.size(), 2);
            QCOMPARE(AccessibleText(Arrows[0], QAccessible::Name), QStringLiteral("Больше"));
            QCOMPARE(AccessibleText(Arrows[1], QAccessible::Name), QStringLiteral("Меньше"));
        }
    }

    void theStatusBarIsNamedAndReadsTheError()
    {
        auto* Status = Find<QStatusBar>(*FForm, "SttsBr");
        const QString Name = QStringLiteral("Строка состояния");
        QCOMPARE(AccessibleText(Status, QAccessible::Name), Name);

        // Qt sends the announcement (an alert) only to an active screen reader, which
        // an offscreen test has not; what it reads then is checked here.
        Retype(Find<QLineEdit>(*FForm, "EdtPower"), QStringLiteral("x"));

        const QString Error = QStringLiteral("Ошибка: Введенное значение не является числом");
        QCOMPARE(Status->currentMessage(), Error);
        // The name stays fixed while the message comes and goes in the description, so a listener
        // can still tell which control is speaking.
        QCOMPARE(AccessibleText(Status, QAccessible::Name), Name);
        QCOMPARE(AccessibleText(Status, QAccessible::Description), Error);
        // A valid number must also take the error away, leaving an empty description and not the
        // stale message.
        Retype(Find<QLineEdit>(*FForm, "EdtPower"), QStringLiteral("1"));
        QCOMPARE(AccessibleText(Status, QAccessible::Name), Name);
        QCOMPARE(AccessibleText(Status, QAccessible::Description), QString());
    }

private:
    // Owns the form together with whatever TStartedForm needs to start it.
    std::unique_ptr<TStartedForm> FStarted;
    TFrm* FForm = nullptr;
};

// Generates a main function that creates the QApplication and runs the slots. The moc output is
// included afterwards because the Q_OBJECT class is defined in this source file and has no header.
QTEST_MAIN(TKorvelKeyboardMouseTest)
#include "KorvelKeyboardMouseTest.moc"

/*
 * Gives a window's controls the names and descriptions that assistive tools read. Labels name
 * their buddies first, then groups and buttons take their own captions, and spinners copy the name
 * of their edit, which must be set by then. An accessibility factory, installed once for the
 * process, keeps a surrounding group box from naming radio groups and spinners. Descriptions of
 * spinners are copied in a separate call, after the edits have theirs.
 */
#include "AccessibleNames.h"

#include "RadioGroup.h"
#include "UpDown.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

namespace
{

// Qt reads the caption of the group box around a control as that control's label;
// a radio group or a spinner has a name of its own, which that label would hide.
class TAccessibleOwnCaption final : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation Match) const override
    {
        auto Relations = QAccessibleWidget::relations(Match);
        // The relation is a set of flags, so Label is tested as a bit. Just the label that comes
        // from the parent widget is removed; a real label's relation stays.
        Relations.removeIf(
            [this](const QPair<QAccessibleInterface*, QAccessible::Relation>& Relation)
            {
                return (Relation.second & QAccessible::Label) != 0 &&
                       Relation.first->object() == widget()->parentWidget();
            });
        return Relations;
    }
};

// Returning null leaves the object to Qt's other factories. The widget test comes first, as it
// makes the static_cast below valid.
QAccessibleInterface* OwnCaptionInterface(const QString& ClassName, QObject* Object)
{
    if (Object == nullptr || !Object->isWidgetType())
        return nullptr;
    auto* Widget = static_cast<QWidget*>(Object);
    if (ClassName == QLatin1String(TRadioGroup::staticMetaObject.className()))
        return new TAccessibleOwnCaption(Widget, QAccessible::Grouping);
    if (ClassName == QLatin1String(TUpDown::staticMetaObject.className()))
        return new TAccessibleOwnCaption(Widget, QAccessible::SpinBox);
    return nullptr;
}

void SetName(QWidget* Control, const QString& Name)
{
    Control->setAccessibleName(Name);
    // The text field of an editable list is what takes the focus.
    if (auto* Combo = qobject_cast<QComboBox*>(Control); Combo && Combo->lineEdit())
        Combo->lineEdit()->setAccessibleName(Name);
}

void NameByLabels(QWidget& Window)
{
    // Two labels may serve one control ("cos" and "φ"); their captions join in order.
    QHash<QWidget*, QStringList> Captions;
    // QHash keeps no order, so Order lists each buddy once, as first met.
    QList<QWidget*> Order;
    for (QLabel* Label : Window.findChildren<QLabel*>())
    {
        const QString Caption = WithoutAccelerators(Label->text());
        Label->setAccessibleName(Caption);
        if (QWidget* Buddy = Label->buddy())
        {
            // Tested before the append, since operator[] inserts the missing key.
            if (!Captions.contains(Buddy))
                Order.append(Buddy);
            Captions[Buddy].append(Caption);
        }
    }
    for (QWidget* Control : Order)
        SetName(Control, Captions[Control].join(u' '));
}

void AnnounceMessages(QStatusBar* Bar)
{
    Bar->setAccessibleName(QStringLiteral("Строка состояния"));
    // A second call for the same bar would connect again and announce each message twice. Bar is
    // also the context object, so the connection ends with it.
    QObject::connect(Bar, &QStatusBar::messageChanged, Bar,
                     [Bar](const QString& Message)
                     {
                         // Set before the alert, so a reader that reacts to the event finds the
                         // new text. An empty message clears the description without an alert.
                         Bar->setAccessibleDescription(Message);
                         if (Message.isEmpty())
                             return;
                         QAccessibleEvent Alert(Bar, QAccessible::Alert);
                         QAccessible::updateAccessibility(&Alert);
                     });
}

} // namespace

QString WithoutAccelerators(const QString& Caption)
{
    QString Text;
    for (qsizetype Index = 0; Index < Caption.size(); ++Index)
    {
        // Skips the mark and takes the next character as it is: "R&&D &x" becomes "R&D x". A lone
        // "&" at the very end has nothing to mark and is kept.
        if (Caption[Index] == u'&' && Index + 1 < Caption.size())
            ++Index;
        Text.append(Caption[Index]);
    }
    return Text;
}

void NameControlsForAccessibility(QWidget& Window)
{
    // A static's initializer runs once, so naming further windows does not install the factory
    // again.
    static const bool FactoryInstalled = []
    {
        QAccessible::installFactory(OwnCaptionInterface);
        return true;
    }();
    Q_UNUSED(FactoryInstalled);

    NameByLabels(Window);
    for (QGroupBox* Group : Window.findChildren<QGroupBox*>())
        Group->setAccessibleName(WithoutAccelerators(Group->title()));
    // A button without text keeps the name it has, rather than getting an empty one.
    for (QAbstractButton* Button : Window.findChildren<QAbstractButton*>())
        if (!Button->text().isEmpty())
            Button->setAccessibleName(WithoutAccelerators(Button->text()));
    // Runs after NameByLabels, which names the edits. Each spinner must have its associate by now,
    // as it is dereferenced.
    for (TUpDown* Spinner : Window.findChildren<TUpDown*>())
        Spinner->setAccessibleName(Spinner->Associate()->accessibleName());
    for (QStatusBar* Bar : Window.findChildren<QStatusBar*>())
        AnnounceMessages(Bar);
}

void DescribeSpinnersByTheirEdits(QWidget& Window)
{
    // Copies the text as it stands now; a hint changed later does not reach the spinner until this
    // runs again.
    for (TUpDown* Spinner : Window.findChildren<TUpDown*>())
        Spinner->setAccessibleDescription(Spinner->Associate()->accessibleDescription());
}

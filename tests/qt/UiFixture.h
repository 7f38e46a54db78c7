#pragma once

// What the window's tests share: a catalogue in a temporary working directory, the
// decimal separator set for one test, and typing as a user does.

#include "KorvelFrm.h"
#include "NumberText.h"
#include "../DecimalSeparatorGuard.h"

#include <string>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// Windows-1251 bytes of a text made of ASCII and Russian letters.
inline QByteArray Cp1251(const QString& Text)
{
    QByteArray Bytes;
    for (const QChar Char : Text)
    {
        const char16_t Code = Char.unicode();
        if (Code < 0x80)
            Bytes.append(static_cast<char>(Code));
        else if (Code >= 0x0410 && Code <= 0x044F)
            Bytes.append(static_cast<char>(0xC0 + (Code - 0x0410)));
        else if (Code == 0x0401)
            Bytes.append(static_cast<char>(0xA8));
        else if (Code == 0x0451)
            Bytes.append(static_cast<char>(0xB8));
        else
            Bytes.append('?');
    }
    return Bytes;
}

// A catalogue for the tests: a "ПВ" wire, standard and non-standard materials.
inline const QStringList TestCatalogue = {
    QStringLiteral("ПВ-3;Поливинилхлорид;70"),   QStringLiteral("КНР;Резина;65"),
    QStringLiteral("КГ;Резина теплостойкая;75"), QStringLiteral("НРШМ;резина;65"),
    QStringLiteral("МГ;Бутиловая резина;80"),
};

// A temporary working directory holding Cables.csv (Windows-1251, CR LF); the
// previous working directory comes back when the guard ends.
class TCatalogueDir
{
public:
    explicit TCatalogueDir(const QStringList& Lines = TestCatalogue)
        : FPrevious(QDir::currentPath())
    {
        Write(Cp1251(Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        QDir::setCurrent(FDir.path());
    }
    ~TCatalogueDir() { QDir::setCurrent(FPrevious); }
    TCatalogueDir(const TCatalogueDir&) = delete;
    TCatalogueDir& operator=(const TCatalogueDir&) = delete;

    QString Path() const { return FDir.path(); }
    void Write(const QByteArray& Bytes) const
    {
        QFile File(FDir.filePath(QStringLiteral("Cables.csv")));
        if (File.open(QIODevice::WriteOnly))
            File.write(Bytes);
    }

private:
    QTemporaryDir FDir;
    QString FPrevious;
};

template <class TControl> TControl* Find(const QWidget& Form, const char* Name)
{
    return Form.findChild<TControl*>(QString::fromLatin1(Name));
}

// The window as a user meets it: the separator ",", the test catalogue in a working
// directory of its own, and the form started there. Torn down in reverse order.
struct TStartedForm
{
    TDecimalSeparatorGuard Separator{","};
    TCatalogueDir Catalogue;
    TFrm Form;
};

// Shows the window and waits until it is active and its first control has the focus.
inline bool ShowAndActivate(QWidget& Form)
{
    Form.show();
    Form.activateWindow();
    return QTest::qWaitForWindowActive(&Form);
}

// Types a text one character at a time, which works for Cyrillic too (keyClicks
// passes characters through Latin-1).
inline void TypeText(QWidget* Target, const QString& Text)
{
    for (const QChar Char : Text)
        QTest::sendKeyEvent(QTest::Click, Target, Qt::Key_unknown, QString(Char), Qt::NoModifier);
}

// The control (by object name) that holds the focus: the nearest named ancestor
// of the focus widget that the window's tables list.
inline QString FocusedControl(const QStringList& Names)
{
    for (QWidget* Widget = QApplication::focusWidget(); Widget != nullptr;
         Widget = Widget->parentWidget())
        if (Names.contains(Widget->objectName()))
            return Widget->objectName();
    return QString();
}

// Gives a field the focus as a user does and replaces its text by typing.
inline void Retype(QWidget* Field, const QString& Text)
{
    Field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
    TypeText(Field, Text);
}

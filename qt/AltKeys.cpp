/*
 * Reduces a Qt key event to its letter, scan code and Alt state, keeping nothing between calls.
 */
#include "AltKeys.h"

QString TypedLetter(const QKeyEvent& Key)
{
    if (!Key.text().isEmpty())
        return Key.text();
    const int Code = Key.key();
    // Codes above 0xFFFF, such as Qt::Key_Escape, are no characters; Qt::Key_A (0x41) gives "a".
    if (Code > 0x20 && Code <= 0xFFFF && QChar(Code).isPrint())
        return QChar(Code).toLower();
    return {};
}

unsigned ScanCodeOf(const QKeyEvent& Key)
{
#if defined(Q_OS_LINUX)
    return Key.nativeScanCode() >= 8 ? Key.nativeScanCode() - 8 : 0;
#else
    Q_UNUSED(Key);
    return 0;
#endif
}

bool IsAltLetter(const QKeyEvent& Key)
{
    const QString Letter = TypedLetter(Key);
    return (Key.modifiers() & Chords) == Qt::AltModifier && !Letter.isEmpty() &&
           Letter != QLatin1String(" ");
}

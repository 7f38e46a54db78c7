#include "AppIdentity.h"

#include <QGuiApplication>

QString ApplicationTitle()
{
    return QStringLiteral("Выбор кабеля по нагрузке");
}

void SetApplicationIdentity()
{
    // As the application name, not as the display name: Qt appends a display name
    // that is set apart to every window's caption.
    QCoreApplication::setApplicationName(ApplicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("korvel"));
}

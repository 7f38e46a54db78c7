#include "AppIdentity.h"

#include "FormLayout.h"
#include "QtText.h"

#include <QGuiApplication>

void SetApplicationIdentity()
{
    // As the application name, not as the display name: Qt appends a display name
    // that is set apart to every window's caption.
    QCoreApplication::setApplicationName(Utf8(ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("korvel"));
}

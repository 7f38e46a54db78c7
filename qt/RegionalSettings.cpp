/*
 * Hands the first character of the system's decimal point, or ".", to SetDecimalSeparator.
 */
#include "RegionalSettings.h"

#include "NumberText.h"

#include <QLocale>

void ApplyRegionalDecimalSeparator()
{
    const QString Point = QLocale::system().decimalPoint();
    SetDecimalSeparator(Point.isEmpty() ? std::string(".") : Point.left(1).toStdString());
}

#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool LoadQtTranslations()
{
    // Owned by the application, which uses it to the end of the run.
    auto* Translator = new QTranslator(QCoreApplication::instance());
    if (!Translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        delete Translator;
        return false;
    }
    return QCoreApplication::installTranslator(Translator);
}

#include "app/idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstalarIdioma() {
    // The standard dialogs' numbers and dates follow Spanish rules whatever the machine's
    // locale; a Spanish locale of the user's own is kept.
    QLocale local = QLocale::system();
    if (local.language() != QLocale::Spanish) local = QLocale(QLocale::Spanish, QLocale::CostaRica);
    QLocale::setDefault(local);
    auto* traductor = new QTranslator(QCoreApplication::instance());
    if (traductor->load(local, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traductor);
    else
        delete traductor;
}

/*
 * Sets the translator's language for a command and returns the matching QLocale. An empty request
 * takes the startup language from the settings file. A code the translator refuses is looked up
 * among the built-in catalogue files.
 */
#include "language.h"

#include "base/global.h"
#include "base/inifile.h"
#include "base/translator.h"
#include "picture.h"

#include <QDir>

namespace cli {

bool chooseLanguage(quenlap::Translator &translator, const QString &command,
                    const QString &language, QLocale &locale)
{
    QString code = language;
    if (code.isEmpty()) {
        code = translator.useStartupLanguage(quenlap::IniFile(quenlap::RutaTarvelIni()));
    } else if (!translator.useLanguage(code) && code != QLatin1String("es")) {
        const QStringList catalogues =
            QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("quenlap_%1_*.qm").arg(code)});
        // mid(8) drops "quenlap_" and chopped(3) drops ".qm", so quenlap_de_DE.qm gives de_DE; the
        // first match is used.
        if (catalogues.isEmpty() || !translator.useLanguage(catalogues.first().mid(8).chopped(3))) {
            reportError(QStringLiteral("%1: no catalogue for language \"%2\"").arg(command, code));
            return false;
        }
        code = translator.language();
    }
    locale = QLocale(code);
    return true;
}

} // namespace cli

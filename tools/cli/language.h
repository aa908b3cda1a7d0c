#pragma once

#include <QLocale>
#include <QString>

namespace quenlap {
class Translator;
}

namespace cli {

// Switches `translator` to `language`, or to the interface language of the settings folder's
// "tarvel.ini" when it is empty; a language alone ("de") takes its country's catalogue
// ("de_DE"). False, with a message naming `command`, when no catalogue has the language.
bool chooseLanguage(quenlap::Translator &translator, const QString &command,
                    const QString &language, QLocale &locale);

} // namespace cli

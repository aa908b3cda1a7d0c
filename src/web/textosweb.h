#pragma once

#include <QByteArray>

namespace quenlap {

// The pages' own texts, written in Spanish in the pages and translated by the program's
// catalogues like every other text. The pages load the result as static/texts.js before
// quenlap.js: it defines QuenlapTexts = {"lang": the pages' language as HTML names it,
// "texts": {Spanish text: its translation}} in the interface language of the moment, so a page
// loaded after the user switches language speaks the new one.
QByteArray ScriptTextosWeb();

} // namespace quenlap

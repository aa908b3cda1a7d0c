#pragma once

#include <QString>
#include <QStringList>

namespace quenlap {

class TDatosRejilla;
class TModeloCoches;

// What the race window copies to the clipboard: plain text, each line ended by CR LF.
namespace Portapapeles {

// Empties the clipboard and puts the text on it.
void Copiar(const QString &texto);
// Every line followed by CR LF.
QString Lineas(const QStringList &lineas);

// The competitors table: the header line, then each row's export line in the order shown. A
// line that fails to build ends the table there; the lines before it are kept.
QString TextoCorredores(const TModeloCoches &filas);
// The lap grid, row by row from the header: every cell's text followed by a TAB. Characters
// Windows-1252 cannot hold become "?".
QString TextoRejilla(const TDatosRejilla &rejilla);

} // namespace Portapapeles

} // namespace quenlap

/*
 * Builds the race window's clipboard text. TextoCorredores and TextoRejilla turn a table into
 * lines, Lineas ends each line with CR LF, and Copiar puts the joined text on the system
 * clipboard.
 */
#include "racewindow/portapapeles.h"

#include "base/cp1252.h"
#include "model/coche.h"
#include "model/datosrejilla.h"
#include "racewindow/modelocoches.h"

#include <QClipboard>
#include <QGuiApplication>

#include <exception>

namespace quenlap::Portapapeles {

void Copiar(const QString &texto)
{
    QClipboard *portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    portapapeles->setText(texto);
}

QString Lineas(const QStringList &lineas)
{
    QString texto;
    for (const QString &linea : lineas)
        texto += linea + QStringLiteral("\r\n");
    return texto;
}

QString TextoCorredores(const TModeloCoches &filas)
{
    QStringList lineas = {
        QStringLiteral("Número\tPiloto\tVueltas\tAjuste Vueltas\tPosicion\tUltima\tTotal\tMejor\t"
                       "Media\tStop&Go")};
    try {
        for (int fila = 0; fila < filas.Filas(); ++fila) {
            // A row for which Coche returns null is skipped, not written as an empty line.
            if (const TCoche *coche = filas.Coche(fila))
                lineas.append(coche->LineaCoche());
        }
    } catch (const std::exception &) {
        // What was built goes to the clipboard all the same.
    }
    return Lineas(lineas);
}

QString TextoRejilla(const TDatosRejilla &rejilla)
{
    QStringList lineas;
    for (int fila = 0; fila < rejilla.Filas(); ++fila) {
        QString linea;
        for (int columna = 0; columna < rejilla.Columnas(); ++columna)
            linea += rejilla.Texto(columna, fila) + QLatin1Char('\t');
        // The Windows-1252 round trip is applied to each line before Lineas adds its CR LF.
        lineas.append(Cp1252ToString(StringToCp1252(linea)));
    }
    return Lineas(lineas);
}

} // namespace quenlap::Portapapeles

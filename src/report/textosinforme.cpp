/*
 * Turns race data into the texts and colours that every form of the report shares, with each text
 * passed through QCoreApplication::translate under the "textosinforme" context.
 * TitulosClasificacion and TextosClasificacion return ten entries each, one text per caption in
 * the same order, so a row lines up under its heading. TextoEstadisticas builds the lap statistics
 * sentence, and the class functions give each lap class a name and a cell colour pair.
 */
#include "report/textosinforme.h"

#include "displays/colorqt.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"
#include "model/textoscoche.h"
#include "report/datosinforme.h"
#include "report/estadisticasvueltas.h"

#include <QCoreApplication>

namespace quenlap {

namespace {} // namespace

QStringList TitulosClasificacion()
{
    return {QCoreApplication::translate("textosinforme", "Pos."),
            QCoreApplication::translate("textosinforme", "N.º"),
            QCoreApplication::translate("textosinforme", "Piloto"),
            QCoreApplication::translate("textosinforme", "Carril"),
            QCoreApplication::translate("textosinforme", "Vueltas"),
            QCoreApplication::translate("textosinforme", "Total"),
            QCoreApplication::translate("textosinforme", "Mejor vuelta"),
            QCoreApplication::translate("textosinforme", "Media"),
            QCoreApplication::translate("textosinforme", "Intervalo"),
            QCoreApplication::translate("textosinforme", "Diferencia")};
}

QStringList TextosClasificacion(const VistaClasificacion &vista, const TCoche &coche)
{
    return {vista.TextoLista(coche, ColPos),
            QString::number(coche.Numero),
            NombreVisible(coche.Nombre),
            QString::number(coche.Carril),
            vista.TextoLista(coche, ColV),
            TextoTiempoInforme(coche.TiempoTotal),
            vista.TextoLista(coche, ColMejor),
            vista.TextoLista(coche, ColMedia),
            coche.Diff,
            coche.Gap};
}

QString TextoEstadisticas(const TEstadisticasVueltas &e, int vueltaMejor)
{
    // With no laps there is nothing to report, so a single phrase stands in for the whole
    // sentence.
    if (e.Vueltas == 0)
        return QCoreApplication::translate("textosinforme", "Sin vueltas");
    // Each arg fills the lowest-numbered placeholder still left, and the three-string call fills
    // %3, %4 and %5 in one pass. A deviation of zero or less is written as a plain "0" rather than
    // going through the time formatter.
    return QCoreApplication::translate(
               "textosinforme",
               "Mejor %1 (vuelta %2)  ·  Media %3  ·  Mediana %4  ·  Desviación típica %5  ·  "
               "%6 de %7 vueltas a menos del 2 % de la mejor")
        .arg(TextoTiempoInforme(e.Mejor))
        .arg(vueltaMejor)
        .arg(TextoTiempoInforme(e.Media), TextoTiempoInforme(e.Mediana),
             e.Desviacion > 0 ? TextoTiempoInforme(e.Desviacion) : QStringLiteral("0"))
        .arg(e.CercaDeMejor)
        .arg(e.Vueltas);
}

QString NombreClase(TClaseVuelta clase)
{
    switch (clase) {
    case TClaseVuelta::MejorVuelta:
        return QCoreApplication::translate("textosinforme", "Mejor vuelta");
    case TClaseVuelta::MuyBuena:
        return QCoreApplication::translate("textosinforme", "Muy buena");
    case TClaseVuelta::Buena:
        return QCoreApplication::translate("textosinforme", "Buena");
    case TClaseVuelta::Normal:
        return QCoreApplication::translate("textosinforme", "Normal");
    case TClaseVuelta::Mala:
        return QCoreApplication::translate("textosinforme", "Mala");
    case TClaseVuelta::MuyMala:
        return QCoreApplication::translate("textosinforme", "Muy mala");
    case TClaseVuelta::SinTiempo:
        break;
    }
    // SinTiempo breaks out of the switch and lands here, as does any value the cases do not name.
    return QCoreApplication::translate("textosinforme", "Sin tiempo");
}

QColor FondoClase(TClaseVuelta clase)
{
    if (clase == TClaseVuelta::MejorVuelta)
        return ColorQt(ColorFondoClase(clase, 1));
    // Every class except the best lap takes its text colour and tints it toward white.
    const QColor color = ColorQt(ColorTextoClase(clase));
    // Keeps two fifths of each channel's distance from white, using integer division: 0 becomes
    // 255 - 102 = 153, and 200 becomes 255 - 110/5 = 233.
    const auto aclarar = [](int c) { return 255 - (255 - c) * 2 / 5; };
    return QColor(aclarar(color.red()), aclarar(color.green()), aclarar(color.blue()));
}

QColor TextoClase(TClaseVuelta clase)
{
    // Only the best lap keeps its class text colour; every tinted cell gets black text.
    return clase == TClaseVuelta::MejorVuelta ? ColorQt(ColorTextoClase(clase)) : QColor(Qt::black);
}

} // namespace quenlap

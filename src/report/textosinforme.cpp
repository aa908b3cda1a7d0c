#include "report/textosinforme.h"

#include "displays/colorqt.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"
#include "model/textoscoche.h"
#include "report/datosinforme.h"
#include "report/estadisticasvueltas.h"

#include <QCoreApplication>

namespace quenlap {

namespace {

const char *const Contexto = "textosinforme";

QString Tr(const char *texto)
{
    return QCoreApplication::translate(Contexto, texto);
}

} // namespace

QStringList TitulosClasificacion()
{
    return {Tr("Pos."),  Tr("N.º"),          Tr("Piloto"), Tr("Carril"),    Tr("Vueltas"),
            Tr("Total"), Tr("Mejor vuelta"), Tr("Media"),  Tr("Intervalo"), Tr("Diferencia")};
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
    if (e.Vueltas == 0)
        return Tr("Sin vueltas");
    return Tr("Mejor %1 (vuelta %2)  ·  Media %3  ·  Mediana %4  ·  Desviación típica %5  ·  "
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
        return Tr("Mejor vuelta");
    case TClaseVuelta::MuyBuena:
        return Tr("Muy buena");
    case TClaseVuelta::Buena:
        return Tr("Buena");
    case TClaseVuelta::Normal:
        return Tr("Normal");
    case TClaseVuelta::Mala:
        return Tr("Mala");
    case TClaseVuelta::MuyMala:
        return Tr("Muy mala");
    case TClaseVuelta::SinTiempo:
        break;
    }
    return Tr("Sin tiempo");
}

QColor FondoClase(TClaseVuelta clase)
{
    if (clase == TClaseVuelta::MejorVuelta)
        return ColorQt(ColorFondoClase(clase, 1));
    const QColor color = ColorQt(ColorTextoClase(clase));
    const auto aclarar = [](int c) { return 255 - (255 - c) * 2 / 5; };
    return QColor(aclarar(color.red()), aclarar(color.green()), aclarar(color.blue()));
}

QColor TextoClase(TClaseVuelta clase)
{
    return clase == TClaseVuelta::MejorVuelta ? ColorQt(ColorTextoClase(clase))
                                              : QColor(Qt::black);
}

} // namespace quenlap

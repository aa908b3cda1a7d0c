#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace quenlap {

// The copy a live race window keeps of its race, written as a race data file that can be opened
// again: a header when the race discards each competitor's first crossing, the lap lines, "-1",
// one result line per competitor.
//
// The window hands every write all the laps of the race, so a copy written at a lost connection
// and again later, after a catch-up snapshot, holds each lap once. A copy is written only when
// it has laps and something changed since its last write, and the copy of a race that is over
// stays as it was written at the end.
class TCopiaCarrera
{
public:
    // The first line of a copy whose race discards each competitor's first crossing; the reader
    // of race data files then counts its laps as the live window did.
    static QString CabeceraDescarte();

    // The laps of the race changed: a lap arrived, or a snapshot replaced them.
    void Cambio() { ++cambios; }
    // Whether a write to fichero is due: the race is not over (or its last write failed), it has
    // laps, and they changed since the copy was last written.
    bool Pendiente(const QString &fichero, int vueltas) const;
    // Replaces fichero whole with the copy, when a write is due. Returns the reason of a failure
    // (the file is then left as it was); empty when written or when nothing was due.
    QString Guardar(const QString &fichero, const QStringList &lineasVuelta, bool descartarPrimera,
                    const QStringList &resultados);
    // The race copied to fichero is over: its copy stays as last written. When that write
    // failed, later writes try that same text again.
    void Terminar(const QString &fichero);

    // The whole text of a copy.
    static QString Texto(const QStringList &lineasVuelta, bool descartarPrimera,
                         const QStringList &resultados);

    // Makes the folder of the copies when missing; false when it cannot be made.
    static bool CrearCarpeta(const QString &carpetaDatos);
    // The copy's path: "<folder>/<label>-<yyyymmdd-hhnnss>.dat". The label is made safe first,
    // so no race name can lead the file out of the folder.
    static QString RutaFichero(const QString &carpetaDatos, const QString &etiqueta,
                               const QDateTime &inicio);
    // The path of a new race's copy: RutaFichero, with "-2", "-3", ... before ".dat" when that
    // name is the previous race's copy (a restart within the same second) or is taken.
    static QString RutaNueva(const QString &carpetaDatos, const QString &etiqueta,
                             const QDateTime &inicio, const QString &anterior);
    // A label with every character a file name may not hold replaced by "_", cut to a length
    // every file system accepts.
    static QString EtiquetaSegura(const QString &etiqueta);

    // "Tarvel-" + race name for race server windows, "DSRouter" for DS Router windows.
    static QString EtiquetaTarvel(const QString &carrera);
    static QString EtiquetaDSRouter();

    // One result line: position, TAB, (number), TAB, name in 20 columns, TAB, laps, TAB, total
    // "hh.nn.ss.zz", TAB, best lap "nn.ss.zz".
    static QString LineaResultado(int posicion, int numero, const QString &nombre, int vueltas,
                                  double tiempoTotal, double mejorVuelta);

private:
    QString Escribir(const QString &fichero, const QByteArray &bytes);

    int cambios = 0;
    int cambiosEscritos = 0;
    QString ficheroEscrito;
    QString ficheroTerminado;
    // The text of the last write that failed, kept while its race is over.
    QByteArray bytesFallidos;
    QString ficheroFallido;
};

} // namespace quenlap

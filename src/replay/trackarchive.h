#pragma once

#include "replay/trackpath.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>

#include <atomic>
#include <vector>

namespace quenlap {

// A track archive ("*.tvs"): 8-bit lines, a header, the picture's file name, the track width and
// length in path units as hexadecimal doubles, then the path block.
struct TArchivoPista
{
    QByteArray Imagen;
    double Wide = 0;
    double Long = 0;
    QList<QByteArray> Ruta;
};

inline constexpr char CabeceraArchivoPista[] = "Tarvel Track Simulator#1.0";

// Lines ended by CR LF, LF or CR.
QList<QByteArray> LineasArchivo(QByteArrayView texto);

// Throws quenlap::Error when the lines are not an archive, and when its width is not above 0
// (a path cannot be scaled onto the picture then).
TArchivoPista LeerArchivoPista(const QList<QByteArray> &lineas);

// The archive's text for a picture name, the two dimensions and the points, CR LF ended.
QByteArray EscribirArchivoPista(const QByteArray &imagen, double wide, double lng,
                                const std::vector<TTrackPoint> &puntos);

// Where the picture of an archive is: beside a local archive ("file://" sources) or beside the
// archive's address.
bool EsFuenteLocal(const QString &fuente);
QString RutaImagenLocal(const QString &fuente, const QByteArray &imagen);
QByteArray DireccionImagen(const QByteArray &direccion, const QByteArray &imagen);

// The content at an address, under the agent name given (blocking; see THttpDownload for
// cancelada). Throws quenlap::Error.
QByteArray DescargarBytes(const QByteArray &agente, const QByteArray &direccion,
                          const std::atomic<bool> *cancelada = nullptr);

// Throws quenlap::Error when the picture cannot be read.
QImage LeerImagenLocal(const QString &ruta);
QImage LeerImagenBmp(const QByteArray &bytes, const QByteArray &direccion);

// Every pure white pixel becomes fully transparent.
void BlancoTransparente(QImage &imagen);

} // namespace quenlap

#include "replay/trackarchive.h"

#include "base/error.h"
#include "base/hex.h"
#include "net/httpdownload.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace quenlap {

QList<QByteArray> LineasArchivo(QByteArrayView texto)
{
    QList<QByteArray> lineas;
    qsizetype inicio = 0;
    qsizetype i = 0;
    const qsizetype tam = texto.size();
    while (i < tam) {
        const char c = texto[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lineas.append(texto.sliced(inicio, i - inicio).toByteArray());
        ++i;
        if (c == '\r' && i < tam && texto[i] == '\n')
            ++i;
        inicio = i;
    }
    if (inicio < tam)
        lineas.append(texto.sliced(inicio).toByteArray());
    return lineas;
}

TArchivoPista LeerArchivoPista(const QList<QByteArray> &lineas)
{
    if (lineas.size() < 4 || lineas.first() != CabeceraArchivoPista)
        throw Error(
            QStringLiteral("This file doesn't like to be a Tarvel Track Simulator archive"));
    TArchivoPista archivo;
    archivo.Imagen = lineas[1];
    archivo.Wide = HexToDouble(QByteArrayView(lineas[2]));
    archivo.Long = HexToDouble(QByteArrayView(lineas[3]));
    if (!(archivo.Wide > 0) || !std::isfinite(archivo.Wide))
        throw Error(QStringLiteral("The track width of this archive is not a number above 0, so "
                                   "its path cannot be placed on the picture"));
    archivo.Ruta = lineas.mid(4);
    return archivo;
}

QByteArray EscribirArchivoPista(const QByteArray &imagen, double wide, double lng,
                                const std::vector<TTrackPoint> &puntos)
{
    const QByteArray fin = "\r\n";
    QByteArray texto = QByteArray(CabeceraArchivoPista) + fin + imagen + fin +
                       DoubleToHex(wide).toLatin1() + fin + DoubleToHex(lng).toLatin1() + fin +
                       QByteArray::number(qsizetype(puntos.size()) + 1) + fin;
    for (const TTrackPoint &punto : puntos) {
        for (const double valor : {punto.X, punto.Y, punto.SegmentLength, punto.Distance})
            texto += DoubleToHex(valor).toLatin1();
        texto += fin;
    }
    return texto;
}

bool EsFuenteLocal(const QString &fuente)
{
    return fuente.left(7).compare(QLatin1String("file://"), Qt::CaseInsensitive) == 0;
}

QString RutaImagenLocal(const QString &fuente, const QByteArray &imagen)
{
    const QString archivo = fuente.mid(7);
    return QFileInfo(archivo).dir().filePath(QString::fromLocal8Bit(imagen));
}

QByteArray DireccionImagen(const QByteArray &direccion, const QByteArray &imagen)
{
    return UrlBase(direccion) + imagen;
}

QByteArray DescargarBytes(const QByteArray &agente, const QByteArray &direccion,
                          const std::atomic<bool> *cancelada)
{
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::ReadWrite);
    THttpDownload(agente, cancelada).Descargar(direccion, destino);
    return bytes;
}

QImage LeerImagenLocal(const QString &ruta)
{
    QImageReader lector(ruta);
    QImage imagen = lector.read();
    if (imagen.isNull())
        throw Error(
            QStringLiteral("Cannot load the picture %1: %2").arg(ruta, lector.errorString()));
    return imagen;
}

QImage LeerImagenBmp(const QByteArray &bytes, const QByteArray &direccion)
{
    QImage imagen = QImage::fromData(bytes, "BMP");
    if (imagen.isNull())
        throw Error(QStringLiteral("The picture at URL %1 is not a Windows bitmap")
                        .arg(QString::fromLatin1(direccion)));
    return imagen;
}

void BlancoTransparente(QImage &imagen)
{
    imagen = imagen.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < imagen.height(); ++y) {
        auto *fila = reinterpret_cast<QRgb *>(imagen.scanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            if ((fila[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                fila[x] = 0;
        }
    }
}

} // namespace quenlap

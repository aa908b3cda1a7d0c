/*
 * Reads and writes track archives and fetches their pictures. Text is split into lines, checked
 * for the header and parsed into a picture name, two hexadecimal dimensions and the path lines;
 * writing produces the same layout. A picture comes either from a file beside a local archive or
 * by download from beside the archive's address, and it is accepted only when decoded whole.
 */
#include "replay/trackarchive.h"

#include "base/cp1252.h"
#include "base/error.h"
#include "base/hex.h"
#include "net/httpdownload.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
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
        // Each CR or LF ends a line, and a CR directly followed by LF counts once, so "a\r\n\nb"
        // gives "a", "" and "b".
        lineas.append(texto.sliced(inicio, i - inicio).toByteArray());
        ++i;
        if (c == '\r' && i < tam && texto[i] == '\n')
            ++i;
        inicio = i;
    }
    // A final line without an ending is kept; text that ends in a break adds no empty line.
    if (inicio < tam)
        lineas.append(texto.sliced(inicio).toByteArray());
    return lineas;
}

TArchivoPista LeerArchivoPista(const QList<QByteArray> &lineas)
{
    // Four lines is the minimum: header, picture name, width and length; the path block may be
    // empty.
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
        // Each point is one line of four hexadecimal fields with no separator, which the reader
        // splits at every 16 characters.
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
    const QDir carpeta = QFileInfo(fuente.mid(7)).dir();
    const QString local = carpeta.filePath(QString::fromLocal8Bit(imagen));
    // Archives written on Windows name their pictures in its 8-bit code page ("pista_\xF1.png").
    const QString windows = carpeta.filePath(Cp1252ToString(imagen));
    // The local 8-bit name wins when it exists, or when the code-page name does not exist either.
    return QFileInfo::exists(local) || !QFileInfo::exists(windows) ? local : windows;
}

QByteArray DireccionImagen(const QByteArray &direccion, const QByteArray &imagen)
{
    // UrlBase is applied to the archive's address, and the picture name is appended unchanged.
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

namespace {

// Decodes the picture into memory filled beforehand with the given byte. A reader that stops
// early (a cut bitmap) leaves pixels as they were and still reports success.
QImage Decodificar(const QByteArray &bytes, const char *formato, int relleno, QString &error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer, formato);
    // The image is allocated at the header's size first, so the fill is what remains wherever
    // decoding stopped.
    QImage imagen(lector.size(), lector.imageFormat());
    if (!imagen.isNull())
        imagen.fill(relleno);
    if (!lector.read(&imagen)) {
        error = lector.errorString();
        return QImage();
    }
    return imagen;
}

// The picture, when every pixel of it was decoded; else a null image and the reason.
QImage DecodificarEntera(const QByteArray &bytes, const char *formato, QString &error)
{
    const QImage negra = Decodificar(bytes, formato, 0, error);
    if (negra.isNull())
        return negra;
    // Filled twice with different bytes: only a picture written whole comes out the same.
    if (Decodificar(bytes, formato, 0xFF, error) != negra) {
        error = QStringLiteral("the picture is incomplete");
        return QImage();
    }
    return negra;
}

} // namespace

QImage LeerImagenLocal(const QString &ruta)
{
    QFile fichero(ruta);
    QString error;
    QImage imagen;
    // A null format lets the reader pick the kind of picture from its content.
    if (fichero.open(QIODevice::ReadOnly))
        imagen = DecodificarEntera(fichero.readAll(), nullptr, error);
    else
        error = fichero.errorString();
    if (imagen.isNull())
        throw Error(QStringLiteral("Cannot load the picture %1: %2").arg(ruta, error));
    return imagen;
}

QImage LeerImagenBmp(const QByteArray &bytes, const QByteArray &direccion)
{
    QString error;
    QImage imagen = DecodificarEntera(bytes, "BMP", error);
    if (imagen.isNull())
        throw Error(QStringLiteral("The picture at URL %1 is not a whole Windows bitmap: %2")
                        .arg(QString::fromLatin1(direccion), error));
    return imagen;
}

void BlancoTransparente(QImage &imagen)
{
    // Converted to non-premultiplied ARGB first, so every pixel is a 32-bit QRgb that can be
    // tested and zeroed.
    imagen = imagen.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < imagen.height(); ++y) {
        auto *fila = reinterpret_cast<QRgb *>(imagen.scanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            // Only the colour bits are compared, so white of any alpha becomes transparent black
            // (0).
            if ((fila[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                fila[x] = 0;
        }
    }
}

} // namespace quenlap

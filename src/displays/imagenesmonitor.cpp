/*
 * Builds the Monitor page's pictures in code: the page background, the strip background, and a
 * rounded plate in blue, red or green for the clock and for the lap counter. NombreEstado gives
 * each plate a name. Recurso looks a bundled picture up under ":/monitor" by that kind of name,
 * with case ignored. Every picture is RGB32, so what it is painted on fills it entirely.
 */
#include "displays/imagenesmonitor.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// Resources of a static library are only linked when something asks for them by name.
static void CargarRecursosMonitor()
{
    // Qt's resource macro has to be called outside any namespace, which is why this wrapper lives
    // at file scope.
    Q_INIT_RESOURCE(monitor);
}

namespace quenlap::ImagenesMonitor {

namespace {

struct Tonos
{
    QColor claro;
    QColor oscuro;
};

Tonos TonosEstado(Estado estado)
{
    switch (estado) {
    case Estado::Azul:
        return {QColor(40, 110, 235), QColor(8, 34, 120)};
    case Estado::Rojo:
        return {QColor(235, 45, 40), QColor(120, 8, 8)};
    case Estado::Verde:
        return {QColor(40, 190, 70), QColor(8, 95, 25)};
    }
    // A value outside the three states gets two default, invalid colours.
    return {};
}

// Thin diagonal bands, faint, that suggest speed without competing with the text.
void PintarBandas(QPainter &p, QSize tamano, int paso, int alfa)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 130, 220, alfa));
    const int alto = tamano.height();
    // Each band leans left by the full height, so the loop starts at mid-width and runs to width
    // plus height; that way the bands reach the right edge at every height. A band is a third of
    // the step wide.
    for (int x = tamano.width() / 2; x < tamano.width() + alto; x += paso) {
        QPainterPath banda;
        banda.moveTo(x, 0);
        banda.lineTo(x + paso / 3, 0);
        banda.lineTo(x + paso / 3 - alto, alto);
        banda.lineTo(x - alto, alto);
        banda.closeSubpath();
        p.drawPath(banda);
    }
    p.restore();
}

// A chequered strip along the bottom edge, the finish line's pattern.
void PintarCuadros(QPainter &p, QSize tamano, int lado, int alfa)
{
    const int filas = 2;
    // Two rows of squares sit on the bottom edge. The last column may pass the right edge, and the
    // image cuts it off there.
    const int y0 = tamano.height() - filas * lado;
    for (int fila = 0; fila < filas; ++fila) {
        for (int x = 0, col = 0; x < tamano.width(); x += lado, ++col) {
            const bool claro = (fila + col) % 2 == 0;
            p.fillRect(x, y0 + fila * lado, lado, lado,
                       claro ? QColor(255, 255, 255, alfa) : QColor(0, 0, 0, alfa));
        }
    }
}

} // namespace

QImage DibujarFondo(QSize tamano)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    QPainter p(&imagen);
    QLinearGradient vertical(0, 0, 0, tamano.height());
    vertical.setColorAt(0.0, QColor(16, 26, 58));
    vertical.setColorAt(0.55, QColor(7, 12, 30));
    vertical.setColorAt(1.0, QColor(3, 5, 14));
    p.fillRect(imagen.rect(), vertical);
    QRadialGradient brillo(tamano.width() * 0.2, tamano.height() * 0.1, tamano.width() * 0.6);
    brillo.setColorAt(0.0, QColor(60, 90, 170, 70));
    brillo.setColorAt(1.0, QColor(60, 90, 170, 0));
    p.fillRect(imagen.rect(), brillo);
    // The band step is a 24th of the width and the squares are a 60th of the height: at 1920 x
    // 1080 that is 80 and 18 px, with floors of 24 and 6.
    PintarBandas(p, tamano, std::max(24, tamano.width() / 24), 14);
    PintarCuadros(p, tamano, std::max(6, tamano.height() / 60), 28);
    return imagen;
}

QImage DibujarFondoFranja(QSize tamano)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    QPainter p(&imagen);
    QLinearGradient vertical(0, 0, 0, tamano.height());
    vertical.setColorAt(0.0, QColor(10, 40, 90));
    vertical.setColorAt(1.0, QColor(2, 10, 30));
    p.fillRect(imagen.rect(), vertical);
    PintarBandas(p, tamano, 36, 18);
    // A bright rule along the top parts the strip from the table.
    p.fillRect(0, 0, tamano.width(), 3, QColor(230, 190, 40));
    return imagen;
}

QImage DibujarEstado(Estado estado, bool crono)
{
    // The clock and the lap counter each have their own plate size.
    const QSize tamano = crono ? TamanoCrono : TamanoVueltas;
    QImage imagen(tamano, QImage::Format_RGB32);
    // The strip's own colour behind the rounded corners.
    imagen.fill(QColor(4, 16, 44));
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing, true);
    const Tonos tonos = TonosEstado(estado);
    // The box is inset by 1.5 px so the whole 3 px outline lands inside the image.
    const QRectF caja = QRectF(imagen.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient relleno(0, 0, 0, tamano.height());
    relleno.setColorAt(0.0, tonos.claro);
    relleno.setColorAt(1.0, tonos.oscuro);
    p.setPen(QPen(QColor(0, 0, 0), 3));
    p.setBrush(relleno);
    p.drawRoundedRect(caja, 14, 14);
    // A soft sheen over the upper half.
    QLinearGradient brillo(0, 0, 0, tamano.height() / 2.0);
    brillo.setColorAt(0.0, QColor(255, 255, 255, 90));
    brillo.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(brillo);
    // The sheen covers the box's upper half, 4 px in from its edges.
    p.drawRoundedRect(caja.adjusted(4, 4, -4, -caja.height() / 2.0), 10, 10);
    p.setPen(QPen(QColor(255, 255, 255, 170), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(caja.adjusted(2, 2, -2, -2), 12, 12);
    return imagen;
}

QString NombreEstado(Estado estado, bool crono)
{
    // The part name plus the colour: the clock's red plate is "CronoRojo".
    QString nombre = crono ? QStringLiteral("Crono") : QStringLiteral("Vueltas");
    switch (estado) {
    case Estado::Azul:
        return nombre + QStringLiteral("Azul");
    case Estado::Rojo:
        return nombre + QStringLiteral("Rojo");
    case Estado::Verde:
        return nombre + QStringLiteral("Verde");
    }
    return nombre;
}

std::optional<QImage> Recurso(const QString &nombre)
{
    CargarRecursosMonitor();
    // Walks every file under ":/monitor" and takes the first one whose name, with its final
    // extension removed, matches nombre with case ignored.
    QDirIterator recursos(QStringLiteral(":/monitor"), QDir::Files);
    while (recursos.hasNext()) {
        const QString ruta = recursos.next();
        if (QFileInfo(ruta).completeBaseName().compare(nombre, Qt::CaseInsensitive) != 0)
            continue;
        QImage imagen(ruta);
        // A match that does not load as an image ends the search; later files are not tried.
        if (imagen.isNull())
            return std::nullopt;
        return imagen;
    }
    return std::nullopt;
}

} // namespace quenlap::ImagenesMonitor

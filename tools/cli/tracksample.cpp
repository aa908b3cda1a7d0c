// Our sample tracks, drawn here: a four-lane oval and a four-lane figure of eight whose crossover
// is a bridge. Their centre lines are sampled from the very curves the pictures are drawn along.
#include "picture.h"
#include "track.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

namespace cli {

namespace {

constexpr int Ancho = 1000;
constexpr int Alto = 600;
constexpr int Carriles = 4;
constexpr double AnchoCarril = 24;
constexpr double AnchoPista = Carriles * AnchoCarril;
constexpr int Muestras = 1200;

using Curva = std::function<QPointF(double)>;

// A stadium: two straights joined by half circles, started mid-way along the lower straight
// and driven anticlockwise on the picture.
QPointF Ovalo(double t)
{
    const double radio = 190;
    const double recta = 500;
    const double cx = Ancho / 2.0, cy = Alto / 2.0;
    const double largo = 2 * recta + 2 * std::numbers::pi * radio;
    double s = std::fmod(t, 1.0) * largo;
    if (s < recta / 2)
        return {cx + s, cy + radio};
    s -= recta / 2;
    if (s < std::numbers::pi * radio) {
        const double a = std::numbers::pi / 2 - s / radio;
        return {cx + recta / 2 + radio * std::cos(a), cy + radio * std::sin(a)};
    }
    s -= std::numbers::pi * radio;
    if (s < recta)
        return {cx + recta / 2 - s, cy - radio};
    s -= recta;
    if (s < std::numbers::pi * radio) {
        const double a = -std::numbers::pi / 2 - s / radio;
        return {cx - recta / 2 + radio * std::cos(a), cy + radio * std::sin(a)};
    }
    s -= std::numbers::pi * radio;
    return {cx - recta / 2 + s, cy + radio};
}

// A lemniscate of Gerono: the line crosses itself once in the middle of the picture.
QPointF Ocho(double t)
{
    const double a = 2 * std::numbers::pi * (t + 0.04);
    return {Ancho / 2.0 + 400 * std::cos(a), Alto / 2.0 + 230 * std::sin(2 * a)};
}

QPainterPath Trazo(const Curva &curva, double desde, double hasta)
{
    QPainterPath trazo(curva(desde));
    const int pasos = int(Muestras * (hasta - desde)) + 1;
    for (int i = 1; i <= pasos; ++i)
        trazo.lineTo(curva(desde + (hasta - desde) * i / pasos));
    return trazo;
}

// The line at a distance to the side of the curve (positive to its left).
QPainterPath Paralela(const Curva &curva, double desde, double hasta, double lado)
{
    const int pasos = int(Muestras * (hasta - desde)) + 1;
    QPainterPath trazo;
    for (int i = 0; i <= pasos; ++i) {
        const double t = desde + (hasta - desde) * i / pasos;
        const QPointF a = curva(t - 1e-4), b = curva(t + 1e-4);
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double n = std::hypot(dx, dy);
        const QPointF p = curva(t) + QPointF(dy / n, -dx / n) * lado;
        if (i == 0)
            trazo.moveTo(p);
        else
            trazo.lineTo(p);
    }
    return trazo;
}

// One stretch of track: kerbs, asphalt, the guide slot of each lane with its two braids.
void PintarTramo(QPainter &p, const Curva &curva, double desde, double hasta, bool puente)
{
    const QPainterPath centro = Trazo(curva, desde, hasta);
    if (puente) {
        p.setPen(QPen(QColor(0, 0, 0, 70), AnchoPista + 30, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(centro.translated(8, 10));
    }
    p.setPen(QPen(puente ? QColor(150, 40, 40) : QColor(235, 235, 235), AnchoPista + 14,
                  Qt::SolidLine, puente ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(centro);
    p.setPen(QPen(QColor(64, 64, 68), AnchoPista, Qt::SolidLine,
                  puente ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(centro);
    for (int carril = 0; carril < Carriles; ++carril) {
        const double lado = (carril - (Carriles - 1) / 2.0) * AnchoCarril;
        p.setPen(QPen(QColor(170, 170, 175), 5));
        p.drawPath(Paralela(curva, desde, hasta, lado));
        p.setPen(QPen(QColor(15, 15, 15), 2));
        p.drawPath(Paralela(curva, desde, hasta, lado));
    }
}

void PintarMeta(QPainter &p, const Curva &curva)
{
    const QPointF a = curva(0), b = curva(1e-3);
    const double angulo = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / std::numbers::pi;
    p.save();
    p.translate(a);
    p.rotate(angulo);
    const double cuadro = AnchoPista / 8;
    for (int fila = 0; fila < 2; ++fila) {
        for (int i = 0; i < 8; ++i) {
            p.fillRect(QRectF(fila * cuadro - cuadro, -AnchoPista / 2 + i * cuadro, cuadro, cuadro),
                       (i + fila) % 2 ? Qt::black : Qt::white);
        }
    }
    p.restore();
}

QImage Dibujar(const Curva &curva, bool cruce)
{
    QImage imagen(Ancho, Alto, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    PintarTramo(p, curva, 0, 1, false);
    PintarMeta(p, curva);
    // The stretch through the middle is drawn again on top: it runs over a bridge.
    if (cruce)
        PintarTramo(p, curva, 0.21 - 0.06, 0.21 + 0.06, true);
    return imagen;
}

} // namespace

int DibujarMuestra(const QStringList &arguments)
{
    const QString tipo = arguments.value(0);
    QString picture, points;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--picture"))
            picture = arguments[i + 1];
        else if (arguments[i] == QLatin1String("--points"))
            points = arguments[i + 1];
    }
    if ((tipo != QLatin1String("oval") && tipo != QLatin1String("eight")) || picture.isEmpty() ||
        points.isEmpty() || arguments.size() != 5) {
        reportError(QStringLiteral("track sample takes oval|eight --picture PNG --points CSV"));
        return 2;
    }
    const Curva curva = tipo == QLatin1String("oval") ? Curva(Ovalo) : Curva(Ocho);
    if (writePicture(Dibujar(curva, tipo == QLatin1String("eight")), picture) != 0)
        return 1;
    QFile salida(points);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        reportError(points + QStringLiteral(": ") + salida.errorString());
        return 1;
    }
    // The picture is 1000 pixels wide and the track 1000 units: units are pixels here.
    for (int i = 0; i < Muestras; ++i) {
        const QPointF punto = curva(double(i) / Muestras);
        salida.write(QByteArray::number(punto.x(), 'f', 2) + ',' +
                     QByteArray::number(punto.y(), 'f', 2) + '\n');
    }
    return 0;
}

} // namespace cli

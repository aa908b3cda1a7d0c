#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <map>

namespace quenlap {

// What the scoreboard page takes from the scoreboard window: its pictures as PNG, painted at the
// size the page shows them, as the window paints them into its cells (the logo: the file named in
// [VideoBanner] "Logo", else the built-in one; the plate of the stopped clock), and its measures
// for a font, so that the page's cells and lines are the window's to the pixel whatever the
// browser makes of the font's line spacing. Each answer is made once and kept.
class MarcadorWeb
{
public:
    static constexpr int MaxAncho = 2000;
    static constexpr int MaxAlto = 500;
    static constexpr int MaxPuntos = 200;
    static constexpr int MaxNombreFuente = 64;

    // "logo" or "clock" at that size in pixels; empty for any other name or a size out of bounds.
    QByteArray Png(const QString &nombre, QSize tamano);
    // The size the window shows it at with its settings' font.
    static QSize TamanoPropio(const QString &nombre);
    // {"font", "size", "column", "line", "legend", "box", "fonts": {"text", "clock", "title":
    // {"ascent", "height"}}} in pixels for that font name and size in points; empty when out of
    // bounds.
    QByteArray Medidas(const QString &fuente, int puntos);

private:
    // Kept answers; a few sizes and fonts are asked for in an evening, beyond that it starts again.
    QByteArray Guardar(const QString &clave, const QByteArray &respuesta);

    std::map<QString, QByteArray> hechas;
};

} // namespace quenlap

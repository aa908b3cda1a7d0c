#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QImage;

namespace quenlap {

struct TAjustesMonitor;

// The Monitor page's look for the monitor page in a browser: its columns, colours and pictures
// as a new race window reads them from "quenlap.ini". The settings are read again at every
// request, as every new window reads them; a picture is encoded once and kept until the setting
// it comes from changes, so a wall of TVs costs no encoding.
class MonitorWeb final
{
public:
    // The columns shown (caption, alignment, width sample and the competitor field each shows),
    // the colours as "#rrggbb", whether there is a background picture, and the time texts' parts.
    QString Json();
    // The script the monitor page loads first: window.QuenlapMonitor = {"look": Json(),
    // "pictures": the folder of the pictures, "extension": what follows a picture's name}.
    QByteArray Script(const QString &carpetaImagenes, const QString &extension);
    // A picture as PNG by its name under /api/monitor/: "background" (the table's), "strip",
    // "clock/STATE" and "laps/STATE" for the boxes of the clock states "running", "paused" and
    // "stopped". Empty when there is no such picture.
    QByteArray Imagen(const QString &nombre);
    // Every name Imagen knows, for a copy of the pages that a host without the viewer serves.
    static QStringList NombresImagenes();

private:
    // The table's background or the strip's picture, from settings already read.
    QByteArray Fondo(const QString &nombre, const TAjustesMonitor &ajustes);
    // The picture kept under nombre while it comes from the same origen, else drawn again.
    QByteArray PngGuardado(const QString &nombre, const QString &origen,
                           const std::function<QImage()> &dibujar);

    struct ImagenGuardada
    {
        // What the picture was made from; another value makes it again.
        QString origen;
        QByteArray png;
    };
    std::map<QString, ImagenGuardada> guardadas;
};

} // namespace quenlap

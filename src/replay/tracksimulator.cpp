/*
 * Loads a track archive from a file or an address, reads or downloads its picture, and passes both
 * to Aplicar. Aplicar stores the track's dimensions and picture, sets the path's scale, loads the
 * path points and renders. Render fits the picture into the parent size of the layered image while
 * keeping its aspect, records the fitted size and offsets, rescales and redraws the path, and has
 * each car update its layer to the new mapping. The play controls forward to the lap simulator
 * that the path owns. ComputeScale reads ImgW and Wide, so it must run again after either changes.
 */
#include "replay/tracksimulator.h"

#include "base/error.h"
#include "base/racetime.h"
#include "replay/imagencapas.h"
#include "replay/lapsimulator.h"
#include "replay/trackarchive.h"
#include "replay/trackpath.h"

#include <QFile>
#include <QPainter>

#include <cmath>

namespace quenlap {

TTrackSimulator::TTrackSimulator(TImagenCapas &image_, const Clock &clock) : image(image_)
{
    Path = std::make_unique<TTrackPath>(image, clock);
    // The path gets no margin or spacing of its own; Render places it through OffsetX and OffsetY
    // instead.
    Path->Spacing = 0;
    Path->Margin = 0;
}

TTrackSimulator::~TTrackSimulator() = default;

TLapSimulator &TTrackSimulator::Animacion() const
{
    return *Path->Simulator;
}

void TTrackSimulator::LoadFromFile(const QString &name)
{
    if (name.isEmpty())
        return;
    QFile fichero(name);
    if (!fichero.exists())
        throw Error(QStringLiteral("File doesn't exist ") + name);
    if (!fichero.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot read %1: %2").arg(name, fichero.errorString()));
    // Source is set only after LoadArchive returns, so a load that throws leaves the previous
    // Source in place.
    LoadArchive(LineasArchivo(fichero.readAll()), QStringLiteral("file://") + name);
    Source = name;
}

void TTrackSimulator::LoadFromUrl(const QByteArray &address)
{
    LoadArchive(LineasArchivo(DescargarBytes("Quenlap", address)), QString::fromLatin1(address));
    Source = QString::fromLatin1(address);
}

void TTrackSimulator::LoadArchive(const QList<QByteArray> &lines, const QString &source)
{
    const TArchivoPista archivo = LeerArchivoPista(lines);
    QImage picture;
    if (EsFuenteLocal(source)) {
        picture = LeerImagenLocal(RutaImagenLocal(source, archivo.Imagen));
    } else {
        const QByteArray direccion = DireccionImagen(source.toLatin1(), archivo.Imagen);
        picture = LeerImagenBmp(DescargarBytes("QuenlapBMP", direccion), direccion);
    }
    Aplicar(archivo, std::move(picture));
}

void TTrackSimulator::Aplicar(const TArchivoPista &archivo, QImage picture)
{
    Wide = archivo.Wide;
    Long = archivo.Long;
    // The picture is altered before it is stored, so Picture and the first background both hold
    // the altered copy.
    BlancoTransparente(picture);
    Picture = std::move(picture);
    image.Bitmap = Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.CambioFondo();
    ImgW = Picture.width();
    ImgH = Picture.height();
    // Aspect is height over width; it stays 0 for an empty picture, and Render then does nothing.
    Aspect = ImgW > 0 ? double(ImgH) / ImgW : 0;
    // This first scale uses the picture's own width. Render replaces it with the fitted width, but
    // only when the parent has a size.
    ComputeScale();
    Path->Scale = TrackScale;
    Path->LoadPath(archivo.Ruta);
    Render();
}

void TTrackSimulator::ComputeScale()
{
    // A width so small that the scale would not fit an int draws no path either.
    const double escala = Wide > 0 ? ImgW / (Wide / 50) : 0;
    // Example: a picture 1000 px wide and Wide 500 give 1000 / (500 / 50) = 100 pixels per 50 path
    // units. A non-finite or huge quotient gives 0.
    TrackScale = std::isfinite(escala) && escala < 1e6 ? int(Round(escala)) : 0;
}

void TTrackSimulator::Render()
{
    const QSize padre = image.TamanoPadre;
    if (Aspect == 0 || padre.width() < 1 || padre.height() < 1)
        return;
    image.Bitmap = QImage(padre, QImage::Format_ARGB32_Premultiplied);
    image.Bitmap.fill(Qt::white);
    const int ancho = padre.width();
    const int alto = padre.height();
    // The picture fills the width when the parent is tall enough; otherwise it fills the height.
    // Example: parent 800×600 with Aspect 0.5 gives 600 ≥ 400, so ImgW 800, ImgH 400 and OffsetY
    // (600 − 400) / 2 = 100.
    if (alto >= ancho * Aspect) {
        ImgW = ancho;
        ImgH = int(Round(ancho * Aspect));
        Path->OffsetX = 0;
        Path->OffsetY = (alto - ImgH) / 2;
    } else {
        ImgW = int(Round(alto / Aspect));
        Path->OffsetX = (ancho - ImgW) / 2;
        Path->OffsetY = 0;
        ImgH = alto;
    }
    {
        QPainter painter(&image.Bitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(Path->OffsetX, Path->OffsetY, ImgW, ImgH), Picture);
    }
    // ImgW now holds the fitted width, so the path scale follows the picture's size on screen.
    ComputeScale();
    Path->Scale = TrackScale;
    Path->DrawPath(TrackScale, 0, 0);
    // The marks follow the new mapping at once, not only at the next tick.
    for (const std::unique_ptr<TCarSimulation> &car : Path->Simulator->Cars)
        car->UpdateLayer();
    image.CambioFondo();
    image.Invalidar();
}

void TTrackSimulator::SetShowPath(bool flag)
{
    Path->ShowPath = flag;
    Render();
}

int TTrackSimulator::GetState() const
{
    return Path->Simulator->State;
}

void TTrackSimulator::Pause()
{
    Path->Simulator->Pause();
}

void TTrackSimulator::Resume()
{
    Path->Simulator->Resume();
}

void TTrackSimulator::Stop()
{
    Path->Simulator->Stop(true);
}

void TTrackSimulator::StartReplay(bool forget)
{
    // Without path points there is nothing to follow, so the replay does not start.
    if (Path->Count() == 0)
        return;
    // With forget set, the cars are reset before the animation starts.
    if (forget)
        Path->Simulator->ResetCars();
    Path->Simulator->Start();
}

} // namespace quenlap

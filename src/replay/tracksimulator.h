#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

namespace quenlap {

class Clock;
class TImagenCapas;
class TLapSimulator;
class TTrackPath;
struct TArchivoPista;

// The track replay as the race window sees it: a track archive's picture fitted into the replay
// image, its path scaled onto the picture, and the play controls of the lap animation.
class TTrackSimulator
{
public:
    TTrackSimulator(TImagenCapas &image, const Clock &clock);
    ~TTrackSimulator();
    TTrackSimulator(const TTrackSimulator &) = delete;
    TTrackSimulator &operator=(const TTrackSimulator &) = delete;

    // Nothing for an empty name. Throws quenlap::Error when the file is missing or is not an
    // archive, and when its picture cannot be read.
    void LoadFromFile(const QString &name);
    // Downloads the archive and its bitmap picture, blocking the calling thread (see
    // TCargaPista for the download that does not).
    void LoadFromUrl(const QByteArray &address);
    void LoadArchive(const QList<QByteArray> &lines, const QString &source);
    // An archive read with its picture: replaces picture, dimensions and path at once.
    void Aplicar(const TArchivoPista &archivo, QImage picture);

    void Render();
    void ComputeScale();
    void SetShowPath(bool flag);
    int GetState() const;
    void Pause();
    void Resume();
    void Stop();
    void StartReplay(bool forget);

    TTrackPath &Trazado() const { return *Path; }
    TLapSimulator &Animacion() const;
    TImagenCapas &Imagen() const { return image; }

    double Wide = 0;
    double Long = 0;
    int ImgW = 0;
    int ImgH = 0;
    int TrackScale = 0;
    double Aspect = 0;
    QImage Picture;
    std::unique_ptr<TTrackPath> Path;
    QString Source;

private:
    TImagenCapas &image;
};

} // namespace quenlap

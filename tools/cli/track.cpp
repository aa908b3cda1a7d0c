// track make: a track archive from a picture and a centre line; track render: the replay drawn
// headless, with a race's cars where the replay shows them after some seconds.
#include "track.h"

#include "base/clock.h"
#include "base/error.h"
#include "commands.h"
#include "exportrace.h"
#include "model/coche.h"
#include "model/vueltacorredor.h"
#include "picture.h"
#include "replay/colorescoche.h"
#include "replay/imagencapas.h"
#include "replay/lapsimulator.h"
#include "replay/trackarchive.h"
#include "replay/trackpath.h"
#include "replay/tracksimulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPointF>

#include <cmath>
#include <vector>

namespace cli {

namespace {

using namespace quenlap;

// A lap is cut into at least this many equal steps, more when the line given has more points.
constexpr int MinimoPasos = 500;
// The replay's frame rate when nothing sets it (the viewer's default setting).
constexpr int FpsRender = 30;

// Options of track make; wide stays 0 until given and lng stays empty when --long is absent.
struct OpcionesMake
{
    QString picture;
    QString points;
    QString output;
    double wide = 0;
    std::optional<double> lng;
};

bool LeerNumero(const QString &opcion, const QString &texto, double &valor)
{
    bool ok = false;
    // valor is written even when the text is not a number; callers use it only after a true
    // return.
    valor = texto.toDouble(&ok);
    if (!ok || !std::isfinite(valor)) {
        reportError(opcion + QStringLiteral(" takes a number, not ") + texto);
        return false;
    }
    return true;
}

bool LeerOpcionesMake(const QStringList &arguments, OpcionesMake &opciones)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &opcion = arguments[i];
        // Every option of track make takes a value, so a last argument on its own is either a
        // value missing or a stray word.
        if (i + 1 == arguments.size()) {
            reportError(opcion.startsWith(QLatin1String("--"))
                            ? opcion + QStringLiteral(" needs a value")
                            : QStringLiteral("unexpected ") + opcion);
            return false;
        }
        const QString &valor = arguments[++i];
        if (opcion == QLatin1String("--picture")) {
            opciones.picture = valor;
        } else if (opcion == QLatin1String("--points")) {
            opciones.points = valor;
        } else if (opcion == QLatin1String("--output")) {
            opciones.output = valor;
        } else if (opcion == QLatin1String("--wide")) {
            if (!LeerNumero(opcion, valor, opciones.wide))
                return false;
        } else if (opcion == QLatin1String("--long")) {
            double lng = 0;
            if (!LeerNumero(opcion, valor, lng))
                return false;
            opciones.lng = lng;
        } else {
            reportError(QStringLiteral("unknown option ") + opcion);
            return false;
        }
    }
    // A wide of 0 counts as missing, so "--wide 0" gets the missing-options message.
    if (opciones.picture.isEmpty() || opciones.points.isEmpty() || opciones.output.isEmpty() ||
        opciones.wide == 0) {
        reportError(QStringLiteral("track make needs --picture, --wide, --points and --output"));
        return false;
    }
    // Catches negative widths; values that are not finite were already refused by LeerNumero.
    if (!(opciones.wide > 0)) {
        reportError(QStringLiteral("--wide must be above 0"));
        return false;
    }
    return true;
}

// "x,y" lines; blank lines and lines starting with "#" are skipped.
std::vector<QPointF> LeerPuntos(const QString &fichero)
{
    QFile entrada(fichero);
    if (!entrada.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(fichero + QStringLiteral(": ") + entrada.errorString());
    std::vector<QPointF> puntos;
    int numero = 0;
    while (!entrada.atEnd()) {
        const QString linea = QString::fromUtf8(entrada.readLine()).trimmed();
        // Counts every line read, skipped ones too, so the number in an error matches the line in
        // the file.
        ++numero;
        if (linea.isEmpty() || linea.startsWith(QLatin1Char('#')))
            continue;
        const QStringList campos = linea.split(QLatin1Char(','));
        bool okX = false, okY = false;
        const double x = campos.value(0).trimmed().toDouble(&okX);
        const double y = campos.value(1).trimmed().toDouble(&okY);
        if (campos.size() != 2 || !okX || !okY || !std::isfinite(x) || !std::isfinite(y))
            throw Error(
                QStringLiteral("%1 line %2: not \"x,y\": %3").arg(fichero).arg(numero).arg(linea));
        puntos.emplace_back(x, y);
    }
    return puntos;
}

double Largo(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

} // namespace

// Closes the line into a loop and measures the cumulative length at each point. It then places
// pasos+1 points at equal distances along it, with the first and last both at the start. For
// example, the square 0,0 10,0 10,10 0,10 closes to five points and a length of 40, so 500 steps
// of 0.08 follow its edges.
std::vector<TTrackPoint> RemuestrearLinea(std::vector<QPointF> linea)
{
    // An empty line stays empty, leaving a length of 0, which throws below.
    if (!linea.empty() && linea.back() != linea.front())
        linea.push_back(linea.front());
    std::vector<double> acumulado{0};
    for (std::size_t i = 1; i < linea.size(); ++i)
        acumulado.push_back(acumulado.back() + Largo(linea[i - 1], linea[i]));
    const double total = acumulado.empty() ? 0 : acumulado.back();
    if (!(total > 0))
        throw Error(QStringLiteral("the centre line needs at least two different points"));
    // For example 800 points once closed give 799 segments and so 799 steps; fewer segments give
    // 500.
    const int pasos = std::max(MinimoPasos, int(linea.size()) - 1);
    std::vector<TTrackPoint> puntos;
    std::size_t tramo = 1;
    for (int k = 0; k <= pasos; ++k) {
        // The last point takes total itself, so rounding in total * k / pasos cannot leave the
        // loop short of closing.
        const double d = k == pasos ? total : total * k / pasos;
        // d only grows, so the segment search only moves forward through the line.
        while (tramo + 1 < linea.size() && acumulado[tramo] < d)
            ++tramo;
        const double largoTramo = acumulado[tramo] - acumulado[tramo - 1];
        // A repeated point gives a zero-length segment, and f is 0 instead of a division by zero.
        const double f = largoTramo > 0 ? (d - acumulado[tramo - 1]) / largoTramo : 0;
        const QPointF p = linea[tramo - 1] + (linea[tramo] - linea[tramo - 1]) * f;
        TTrackPoint punto{p.x(), p.y(), 0, 0};
        if (!puntos.empty()) {
            // Chords, so that the distances match the straight steps a car is drawn along.
            punto.SegmentLength = Largo(QPointF(puntos.back().X, puntos.back().Y), p);
            punto.Distance = puntos.back().Distance + punto.SegmentLength;
        }
        puntos.push_back(punto);
    }
    return puntos;
}

namespace {

int Make(const QStringList &arguments)
{
    OpcionesMake opciones;
    if (!LeerOpcionesMake(arguments, opciones))
        return 2;
    try {
        QImageReader lector(opciones.picture);
        const QSize tamano = lector.size();
        if (!lector.canRead() || tamano.isEmpty())
            throw Error(QStringLiteral("Cannot load the picture %1: %2")
                            .arg(opciones.picture, lector.errorString()));
        const std::vector<TTrackPoint> puntos = RemuestrearLinea(LeerPuntos(opciones.points));
        // Without --long, the length follows the picture's proportions; for example wide 20 on a
        // 1000x500 picture gives 10.
        const double lng = opciones.lng.value_or(opciones.wide * tamano.height() / tamano.width());
        const QString carpeta = QFileInfo(opciones.output).absolutePath();
        // The picture is stored as a path relative to the archive's folder, in local 8-bit
        // encoding.
        const QByteArray imagen =
            QDir(carpeta)
                .relativeFilePath(QFileInfo(opciones.picture).absoluteFilePath())
                .toLocal8Bit();
        QFile salida(opciones.output);
        // A failed open, write or flush raises an Error with the file's error text, which the
        // catch below prints with status 1.
        if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            salida.write(EscribirArchivoPista(imagen, opciones.wide, lng, puntos)) < 0 ||
            !salida.flush())
            throw Error(opciones.output + QStringLiteral(": ") + salida.errorString());
    } catch (const Error &error) {
        reportError(error.message());
        return 1;
    }
    return 0;
}

// The cars of a race, coloured by their standings rows, with every counted lap.
void AnadirCarrera(const LoadedRace &race, TLapSimulator &animacion)
{
    // Rows count in standings order, so each car's colour matches its row in the standings.
    int fila = 0;
    for (const std::unique_ptr<TCoche> &coche : race.coches)
        animacion.AddCar(ColorCoche(fila++), coche->Carril, coche->Nombre);
    for (const std::unique_ptr<TVueltaCorredor> &vuelta : race.vueltas) {
        // Lap 0 and laps without a competitor are not given to the animation.
        if (vuelta->Vuelta != 0 && vuelta->Coche)
            animacion.AddLap(vuelta->Coche->Carril, vuelta->TiempoVuelta);
    }
}

int Render(const QStringList &arguments)
{
    PictureArguments args;
    // The parser is told no file is required so that a missing archive gets the track-specific
    // message below.
    if (!parsePictureArguments(arguments, {QStringLiteral("--race"), QStringLiteral("--at")}, {},
                               false, args))
        return 2;
    if (args.file.isEmpty()) {
        reportError(QStringLiteral("a track archive is required"));
        return 2;
    }
    LoadedRace race;
    double segundos = 0;
    // Own options come as pairs, and any of them that is not --race is --at.
    for (qsizetype i = 0; i + 1 < args.own.size(); i += 2) {
        if (args.own[i] == QLatin1String("--race"))
            race.file = args.own[i + 1];
        else if (!LeerNumero(args.own[i], args.own[i + 1], segundos))
            return 2;
    }
    if (segundos < 0) {
        reportError(QStringLiteral("--at takes 0 or more seconds"));
        return 2;
    }
    ManualClock reloj;
    TImagenCapas imagen;
    // The picture is 1280x720 unless --size was given.
    imagen.TamanoPadre = args.size.isValid() ? args.size : QSize(1280, 720);
    TTrackSimulator simulador(imagen, reloj);
    try {
        simulador.LoadFromFile(args.file);
    } catch (const Error &error) {
        reportError(error.message());
        return 1;
    }
    // Without --race, only the track is drawn.
    if (!race.file.isEmpty()) {
        if (const int estado = loadRaceForPicture(race); estado != 0)
            return estado;
        TLapSimulator &animacion = simulador.Animacion();
        AnadirCarrera(race, animacion);
        animacion.SetFps(FpsRender);
        simulador.StartReplay(false);
        // Seconds become whole milliseconds, for example 2.5 gives 2500.
        const qint64 total = qint64(std::llround(segundos * 1000));
        const int paso = animacion.Intervalo();
        // The loop also stops early once the animation's State reaches 0.
        for (qint64 hecho = 0; hecho < total && animacion.State != 0; hecho += paso) {
            // The clock moves one interval per tick, and the last step is cut short so the clock
            // stops exactly at the asked time; for example 100 ms at an interval of 33 advances
            // 33, 33, 33 and 1.
            reloj.advanceMs(std::min<qint64>(paso, total - hecho));
            animacion.Tick();
        }
    }
    return writePicture(imagen.Componer(), args.output);
}

} // namespace

int runTrack(const QStringList &arguments)
{
    // value(0) gives an empty string for no arguments, which selects the "needs make, render or
    // sample" message.
    const QString sub = arguments.value(0);
    if (sub == QLatin1String("make"))
        return Make(arguments.mid(1));
    if (sub == QLatin1String("render"))
        return Render(arguments.mid(1));
    if (sub == QLatin1String("sample"))
        return DibujarMuestra(arguments.mid(1));
    reportError(sub.isEmpty() ? QStringLiteral("track needs make, render or sample")
                              : QStringLiteral("unknown track command ") + sub);
    return 2;
}

} // namespace cli

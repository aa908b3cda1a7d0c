/*
 * Tests run the quenlap-cli "track make" and "track render" commands as child processes and check
 * what they leave behind: the track archive's lines and points, PNG pixels, exit codes and error
 * text. Pista owns a temporary folder holding a grey picture and a CSV point list, and its Make
 * runs "track make" on them with fixed options plus any extras. Render runs "track render" with
 * whatever arguments a test passes. Most tests call Make first, then read the archive it wrote or
 * render it. One test also loads the archive into TTrackSimulator to check that the simulator
 * reads the same points.
 */
#include "base/clock.h"
#include "common/testsupport.h"
#include "replay/imagencapas.h"
#include "replay/trackarchive.h"
#include "replay/trackpath.h"
#include "replay/tracksimulator.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;
using namespace quenlap::test;

namespace {

// Time limit passed to every runProgram call in this file.
constexpr int Espera = 60000;

// A 400 × 200 grey picture, 200 units wide, and a rectangle round it from (0, 0) to (100, 50).
struct Pista
{
    // Declared first on purpose: members are initialised in declaration order, so the folder
    // exists before the three paths below call its filePath.
    QTemporaryDir carpeta;
    // The picture sits in a subfolder, so the archive is expected to record it as the relative
    // path "fotos/pista.png" rather than an absolute one.
    QString imagen = carpeta.filePath(QStringLiteral("fotos/pista.png"));
    QString puntos = carpeta.filePath(QStringLiteral("linea.csv"));
    QString archivo = carpeta.filePath(QStringLiteral("pista.tvs"));

    // The default list mixes in a comment line and a blank line, which "track make" has to skip.
    // It leaves the rectangle open: its last point (0, 50) is not its first.
    explicit Pista(const QByteArray &linea = "0,0\n100,0\n# corner\n\n100,50\n0,50\n")
    {
        // QImage::save does not create missing folders, so "fotos" must exist before the save
        // below.
        QDir(carpeta.path()).mkdir(QStringLiteral("fotos"));
        // 400 pixels across for the 200 units given by --wide, which is 2 pixels per unit.
        QImage gris(400, 200, QImage::Format_RGB32);
        gris.fill(QColor(80, 80, 80));
        gris.save(imagen);
        writeFile(puntos, linea);
    }

    // The extra arguments come after the fixed ones, so a test can add options such as --long
    // without rebuilding the list.
    ProgramRun Make(const QStringList &extra = {}) const
    {
        return runProgram(QStringLiteral("quenlap-cli"),
                          QStringList{QStringLiteral("track"), QStringLiteral("make"),
                                      QStringLiteral("--picture"), imagen, QStringLiteral("--wide"),
                                      QStringLiteral("200"), QStringLiteral("--points"), puntos,
                                      QStringLiteral("--output"), archivo} +
                              extra,
                          Espera);
    }
};

// Only the "track render" prefix is fixed here; the size, output, race and track file all come
// from the caller.
ProgramRun Render(const QStringList &arguments)
{
    return runProgram(QStringLiteral("quenlap-cli"),
                      QStringList{QStringLiteral("track"), QStringLiteral("render")} + arguments,
                      Espera);
}

} // namespace

class TestTrack : public QObject
{
    Q_OBJECT

private slots:
    // Both rows must give the same archive: the open list and one that already returns to (0, 0).
    void makeIdaYVuelta_data()
    {
        QTest::addColumn<QByteArray>("linea");
        QTest::newRow("open") << QByteArray("0,0\n100,0\n# corner\n\n100,50\n0,50\n");
        QTest::newRow("closed") << QByteArray("0,0\n100,0\n100,50\n0,50\n0,0\n");
    }
    void makeIdaYVuelta()
    {
        QFETCH(QByteArray, linea);
        const Pista pista(linea);
        const ProgramRun make = pista.Make({QStringLiteral("--long"), QStringLiteral("77.5")});
        QCOMPARE(make.exitCode, 0);
        // The archive's first line is the header constant and its second is the picture path;
        // LeerArchivoPista parses the rest.
        const QList<QByteArray> lineas = LineasArchivo(readFile(pista.archivo));
        QCOMPARE(lineas.value(0), QByteArray(CabeceraArchivoPista));
        QCOMPARE(lineas.value(1), QByteArray("fotos/pista.png"));
        const TArchivoPista archivo = LeerArchivoPista(lineas);
        QCOMPARE(archivo.Wide, 200.0);
        QCOMPARE(archivo.Long, 77.5);
        const std::vector<TTrackPoint> puntos = LeerBloqueRuta(archivo.Ruta);
        // The perimeter is 100 + 50 + 100 + 50 = 300 units, and 501 points give 500 steps.
        QCOMPARE(puntos.size(), std::size_t(501));
        QCOMPARE(archivo.Ruta.first(), QByteArray("502"));
        QCOMPARE(puntos.front().X, 0.0);
        // The path is expected to end back at (0, 0), closed by the tool even for the open row.
        QCOMPARE(puntos.back().X, 0.0);
        QCOMPARE(puntos.back().Y, 0.0);
        // Chords cut the three corners by a little.
        QVERIFY(puntos.back().Distance > 299.5 && puntos.back().Distance <= 300);
        // Equal steps along the line: a step that cuts a corner is a little shorter.
        QCOMPARE(puntos[1].SegmentLength, 0.6);
        // 100 steps × 0.6 = 60, still on the first side, before the first corner at distance 100,
        // so no chord has shortened it yet.
        QCOMPARE(puntos[100].Distance, 60.0);

        // The simulator needs an image and a clock, and a ManualClock keeps time from moving on
        // its own during the test.
        ManualClock reloj;
        TImagenCapas imagen;
        TTrackSimulator simulador(imagen, reloj);
        simulador.LoadFromFile(pista.archivo);
        QCOMPARE(simulador.Path->Count(), 501);
    }

    // Without --long, the archive's Long is expected to be 100.
    void makeLargoPorDefecto()
    {
        const Pista pista;
        QCOMPARE(pista.Make().exitCode, 0);
        QCOMPARE(LeerArchivoPista(LineasArchivo(readFile(pista.archivo))).Long, 100.0);
    }

    // The exit code is 2 for misuse of the options and 1 when the options are valid but a file
    // cannot be read.
    void makeMalUsado_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("salida");
        QTest::newRow("no wide") << QStringList{QStringLiteral("--output"), QStringLiteral("x")}
                                 << 2;
        QTest::newRow("wide 0") << QStringList{QStringLiteral("--wide"), QStringLiteral("0")} << 2;
        QTest::newRow("unknown") << QStringList{QStringLiteral("--size"), QStringLiteral("1")} << 2;
        QTest::newRow("picture missing")
            << QStringList{QStringLiteral("--picture"), QStringLiteral("/no/such.png")} << 1;
    }
    // Each row adds its arguments after a full valid set, so only that row's change can make the
    // run fail.
    void makeMalUsado()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, salida);
        const Pista pista;
        QStringList todos{QStringLiteral("--picture"), pista.imagen,
                          QStringLiteral("--wide"),    QStringLiteral("200"),
                          QStringLiteral("--points"),  pista.puntos,
                          QStringLiteral("--output"),  pista.archivo};
        todos += argumentos;
        // For the "no wide" row, the whole list is replaced by --points and the row's --output,
        // leaving out --picture and --wide. Every row has at least one argument, so first() always
        // has an element.
        if (salida == 2 && argumentos.first() == QLatin1String("--output"))
            todos = QStringList{QStringLiteral("--points"), pista.puntos} + argumentos;
        const ProgramRun run = runProgram(
            QStringLiteral("quenlap-cli"),
            QStringList{QStringLiteral("track"), QStringLiteral("make")} + todos, Espera);
        QCOMPARE(run.exitCode, salida);
        // Every failure, of either kind, must also write a message to the error output.
        QVERIFY(!run.errors.isEmpty());
    }

    void makeConLineaMala()
    {
        // The second point uses ';' instead of ',', and the error has to name its line.
        const Pista pista("0,0\n100;0\n");
        const ProgramRun run = pista.Make();
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.errors.contains("line 2"));
    }

    // The picture covers 200 × 100 units and the rectangle fills its top-left quarter. Rendered
    // 400 pixels wide at 2 pixels per unit, the picture is 200 pixels tall and centred in 300,
    // which puts its top 50 pixels down.
    void renderPintaElTrazado()
    {
        const Pista pista;
        QCOMPARE(pista.Make().exitCode, 0);
        const QString png = pista.carpeta.filePath(QStringLiteral("vista.png"));
        const ProgramRun run = Render({QStringLiteral("--size"), QStringLiteral("400x300"),
                                       QStringLiteral("--output"), png, pista.archivo});
        QCOMPARE(run.exitCode, 0);
        const QImage vista(png);
        QCOMPARE(vista.size(), QSize(400, 300));
        // Scale 100 pixels per 50 units, the picture 50 pixels down: (50, 0) is at (100, 50) and
        // (100, 25) at (200, 100).
        QCOMPARE(vista.pixelColor(100, 50), QColor(255, 255, 0));
        QCOMPARE(vista.pixelColor(200, 100), QColor(255, 255, 0));
        // (100, 150) is unit (50, 50), the middle of the rectangle's bottom side.
        QCOMPARE(vista.pixelColor(100, 150), QColor(255, 255, 0));
        // (150, 100) is unit (75, 25), inside the rectangle but away from its sides, so it shows
        // the picture's grey.
        QCOMPARE(vista.pixelColor(150, 100), QColor(80, 80, 80));
        // y = 20 is above the picture's top edge at 50, in the white margin.
        QCOMPARE(vista.pixelColor(200, 20), QColor(Qt::white));
    }

    // The race is generated with a fixed seed, so the car's position at 3.3 seconds is the same on
    // every run.
    void renderConCarrera()
    {
        const Pista pista;
        QCOMPARE(pista.Make().exitCode, 0);
        const QString carrera = pista.carpeta.filePath(QStringLiteral("carrera.dat"));
        QCOMPARE(runProgram(QStringLiteral("quenlap-cli"),
                            {QStringLiteral("generate"), QStringLiteral("--competitors"),
                             QStringLiteral("1"), QStringLiteral("--minutes"), QStringLiteral("2"),
                             QStringLiteral("--seed"), QStringLiteral("3"),
                             QStringLiteral("--output"), carrera},
                            Espera)
                     .exitCode,
                 0);
        const QString png = pista.carpeta.filePath(QStringLiteral("vista.png"));
        const ProgramRun run =
            Render({QStringLiteral("--size"), QStringLiteral("400x300"), QStringLiteral("--race"),
                    carrera, QStringLiteral("--at"), QStringLiteral("3.3"),
                    QStringLiteral("--output"), png, pista.archivo});
        QCOMPARE(run.exitCode, 0);
        // The one car is the first row's colour, (0, 255, 0), and sits on the path.
        const QImage vista(png);
        // Green pixels are summed to find the centre of the car's drawn mark; more than 50 of them
        // means a mark was drawn at all.
        QPoint suma;
        int cuantos = 0;
        for (int y = 0; y < vista.height(); ++y) {
            for (int x = 0; x < vista.width(); ++x) {
                if (vista.pixelColor(x, y) == QColor(0, 255, 0)) {
                    suma += QPoint(x, y);
                    ++cuantos;
                }
            }
        }
        QVERIFY(cuantos > 50);
        const QPoint centro = suma / cuantos;
        // Distance in pixels from the centre to the nearest of the rectangle's four sides as
        // drawn: x = 0, x = 200, y = 50 and y = 150.
        const int lejos = std::min({std::abs(centro.x()), std::abs(centro.x() - 200),
                                    std::abs(centro.y() - 50), std::abs(centro.y() - 150)});
        QVERIFY2(lejos <= 3, qPrintable(QStringLiteral("%1,%2").arg(centro.x()).arg(centro.y())));
    }

    // The "missing" row has empty content, so no file is written at all.
    void renderFallos_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("salida");
        QTest::addColumn<QByteArray>("mensaje");
        QTest::newRow("not an archive")
            << QByteArray("hola\n") << 1
            << QByteArray("This file doesn't like to be a Tarvel Track Simulator archive");
        QTest::newRow("missing") << QByteArray() << 1 << QByteArray("File doesn't exist ");
    }
    void renderFallos()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(int, salida);
        QFETCH(QByteArray, mensaje);
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath(QStringLiteral("a.tvs"));
        // Empty content means the path is left without a file, which gives the "File doesn't
        // exist" case.
        if (!contenido.isEmpty())
            writeFile(archivo, contenido);
        const ProgramRun run = Render(
            {QStringLiteral("--output"), carpeta.filePath(QStringLiteral("a.png")), archivo});
        QCOMPARE(run.exitCode, salida);
        QVERIFY2(run.errors.contains(mensaje), run.errors.constData());
        // With no track file argument, render must report misuse (2) and not a runtime failure.
        QCOMPARE(Render({QStringLiteral("--output"), QStringLiteral("x.png")}).exitCode, 2);
    }

    // A time before the start is refused with its reason, not only the usage.
    void renderAntesDeEmpezar()
    {
        const Pista pista;
        QCOMPARE(pista.Make().exitCode, 0);
        const ProgramRun run =
            Render({QStringLiteral("--at"), QStringLiteral("-1"), QStringLiteral("--output"),
                    pista.carpeta.filePath(QStringLiteral("a.png")), pista.archivo});
        // A negative --at value is misuse (2), and the message must give the rule for it.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains("--at takes 0 or more seconds"), run.errors.constData());
    }
};

QTEST_GUILESS_MAIN(TestTrack)
#include "test_track.moc"

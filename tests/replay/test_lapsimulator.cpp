/*
 * Tests TLapSimulator as driven by the TTrackPath that holds it, with a ManualClock so that time
 * moves only when a test advances it. Each test builds an Escena whose path is a straight line of
 * points 100 units apart. It adds cars and lap times, starts the simulator and then alternates 100
 * ms clock steps with Tick calls. It then checks each car's position, lap index and screen
 * rectangle, and the simulator's State and timer. As these tests use it, State 0 is stopped, 1 is
 * paused and 2 is running.
 */
#include "base/clock.h"
#include "base/error.h"
#include "base/hex.h"
#include "replay/imagencapas.h"
#include "replay/lapsimulator.h"
#include "replay/trackpath.h"

#include <QTest>
#include <QTimer>

using namespace quenlap;

namespace {

// One second as a fraction of a day, the unit AddLap takes here: 8 * Segundo is an eight second
// lap.
constexpr double Segundo = 1.0 / 86400;

// Four points on a horizontal line, 100 units apart: the distance tells where a car is.
QList<QByteArray> Recta(int puntos = 4)
{
    // The count line is one more than the point lines that follow. LoadPath reads at most count -
    // 1 points (see the trackpath test), so Recta(4) writes "5" and loads four points.
    QList<QByteArray> lineas{QByteArray::number(puntos + 1)};
    for (int i = 0; i < puntos; ++i) {
        QByteArray linea;
        // Each point line is four hex-encoded doubles: X, Y, the segment length from the previous
        // point (0 for the first) and the running distance. Recta(4) gives X = 0, 100, 200, 300
        // with Y = 0.
        for (const double v : {i * 100.0, 0.0, i == 0 ? 0.0 : 100.0, i * 100.0})
            linea += DoubleToHex(v).toLatin1();
        lineas << linea;
    }
    return lineas;
}

// Members are built in declaration order. The clock and image must exist before ruta takes them,
// and sim binds to ruta.Simulator, so it must come after ruta.
struct Escena
{
    ManualClock reloj;
    TImagenCapas imagen;
    TTrackPath ruta{imagen, reloj};
    TLapSimulator &sim = *ruta.Simulator;

    explicit Escena(int puntos = 4)
    {
        // Margin 0, Spacing 0 and Scale 50 make screen coordinates equal track coordinates. A car
        // at X 300 gets the 15x15 mark rectangle starting at 300 - 7 = 293.
        imagen.Bitmap = QImage(400, 100, QImage::Format_ARGB32_Premultiplied);
        ruta.Margin = 0;
        ruta.Spacing = 0;
        ruta.Scale = 50;
        ruta.LoadPath(Recta(puntos));
    }

    // Dereferences FindCar without a check, so the key must have been added first.
    TCarSimulation &Coche(int key = 1) { return *sim.FindCar(key); }

    // Ticks every 100 ms for the time given.
    void Pasar(double segundos)
    {
        // qRound(segundos * 10) steps: 1.5 s is 15 ticks and 19.9 s is 199. The clock moves before
        // each Tick, so every Tick sees 100 ms more.
        for (int paso = 0; paso < qRound(segundos * 10); ++paso) {
            reloj.advanceMs(100);
            sim.Tick();
        }
    }
};

} // namespace

class TestLapSimulator : public QObject
{
    Q_OBJECT

private slots:
    void creacion()
    {
        Escena escena;
        // 60 fps gives a 16 ms interval (1000 / 60 truncated), and the timer stays off until
        // Start.
        QCOMPARE(escena.sim.Fps, 60);
        QCOMPARE(escena.sim.Temporizador().interval(), 16);
        QCOMPARE(escena.sim.State, 0);
        QCOMPARE(escena.sim.Speed, 1);
        QVERIFY(!escena.sim.Temporizador().isActive());
    }

    void cuatroPuntosYVueltaDeOchoSegundos()
    {
        Escena escena;
        escena.sim.AddCar(Colores::clRed, 1, QStringLiteral("Ana"));
        escena.sim.AddLap(1, 8 * Segundo);
        escena.sim.Start();
        escena.Pasar(1);
        // The mark covers 50 units per second here: 50 after 1 s, 150 after 3 s, 250 after 5 s.
        QCOMPARE(escena.Coche().Position.X, 50.0);
        escena.Pasar(2);
        QCOMPARE(escena.Coche().Position.X, 150.0);
        escena.Pasar(2);
        QCOMPARE(escena.Coche().Position.X, 250.0);
        // The last 2 s on the last point.
        escena.Pasar(1.5);
        QCOMPARE(escena.Coche().Position.X, 300.0);
        // Y is 0, so the 15x15 mark centred on (300, 0) starts at (293, -7).
        QCOMPARE(escena.Coche().Layer->Rect, QRect(293, -7, 15, 15));
    }

    void dosVueltasYLuegoEspera()
    {
        Escena escena;
        escena.sim.AddCar(Colores::clRed, 1, QStringLiteral("Ana"));
        escena.sim.AddLap(1, 20 * Segundo);
        escena.sim.AddLap(1, 25 * Segundo);
        escena.sim.Start();
        // The first 20 s lap ends between 19.9 s and 20.1 s of ticks, which moves LapIndex from 0
        // to 1.
        escena.Pasar(19.9);
        QCOMPARE(escena.Coche().LapIndex, 0);
        escena.Pasar(0.2);
        QCOMPARE(escena.Coche().LapIndex, 1);
        // 44.7 s in total: the second 25 s lap ends at 45 s, so the car is still on lap 1 at the
        // last point.
        escena.Pasar(24.6);
        QCOMPARE(escena.Coche().LapIndex, 1);
        QCOMPARE(escena.Coche().Position.X, 300.0);
        // Both times used up: the mark waits where it is.
        escena.Pasar(10);
        QCOMPARE(escena.Coche().LapIndex, 2);
        QCOMPARE(escena.Coche().Position.X, 300.0);
        QCOMPARE(escena.Coche().ElapsedTotal, 0.0);
        // A third time starts the third lap from the first point.
        escena.sim.AddLap(1, 8 * Segundo);
        escena.Pasar(1);
        QCOMPARE(escena.Coche().LapIndex, 2);
        // The new lap runs at the same 50 units per second as the 8 s lap in the test above.
        QCOMPARE(escena.Coche().Position.X, 50.0);
    }

    void laPausaNoCuenta()
    {
        Escena escena;
        escena.sim.AddCar(Colores::clRed, 1, QStringLiteral("Ana"));
        escena.sim.AddLap(1, 8 * Segundo);
        escena.sim.Start();
        escena.Pasar(1);
        escena.sim.Pause();
        QCOMPARE(escena.sim.State, 1);
        QVERIFY(!escena.sim.Temporizador().isActive());
        // Ten seconds pass on the clock while paused. Afterwards the car is at 100, which is two
        // seconds of motion, so the paused time is not counted.
        escena.reloj.advanceMs(10000);
        escena.sim.Resume();
        QCOMPARE(escena.sim.State, 2);
        escena.Pasar(1);
        QCOMPARE(escena.Coche().Position.X, 100.0);
    }

    void velocidadTres()
    {
        Escena escena;
        escena.sim.AddCar(Colores::clRed, 1, QStringLiteral("Ana"));
        escena.sim.AddLap(1, 30 * Segundo);
        escena.sim.AddLap(1, 30 * Segundo);
        // Speed 3 runs laps three times as fast: the 30 s lap ends after 10 s of clock, between
        // 9.9 s and 10.1 s.
        escena.sim.Speed = 3;
        escena.sim.Start();
        escena.Pasar(9.9);
        QCOMPARE(escena.Coche().LapIndex, 0);
        escena.Pasar(0.2);
        QCOMPARE(escena.Coche().LapIndex, 1);
    }

    void trasElFinParaAlAcabarLaVuelta()
    {
        Escena escena;
        escena.sim.AddCar(Colores::clRed, 1, QStringLiteral("Ana"));
        escena.sim.AddCar(Colores::clBlue, 2, QStringLiteral("Luis"));
        escena.sim.AddLap(1, 8 * Segundo);
        escena.sim.AddLap(2, 6 * Segundo);
        escena.sim.AddLap(2, 6 * Segundo);
        escena.sim.Start();
        escena.Pasar(1);
        escena.sim.SetStopWhenDone(true);
        // Setting the flag does not stop the simulator while cars are still mid-lap.
        QCOMPARE(escena.sim.State, 2);
        // By 6.5 s car 2 has finished its first 6 s lap and car 1 is still inside its 8 s lap. The
        // simulator is stopped, and car 2 has not moved on to its second kept time.
        escena.Pasar(5.5);
        QCOMPARE(escena.sim.State, 0);
        QCOMPARE(escena.Coche(2).LapIndex, 0);
        // Stopped without reset: the marks keep their places.
        QVERIFY(escena.Coche(1).Position.X > 0);
    }

    void trasElFinSinCochesEnMarchaParaEnSeguida()
    {
        Escena escena;
        escena.sim.AddCar(Colores::clRed, 1, QStringLiteral("Ana"));
        // The car has no lap times, so nothing is running when the flag is set and the simulator
        // stops at once.
        escena.sim.Start();
        escena.Pasar(1);
        escena.sim.SetStopWhenDone(true);
        QCOMPARE(escena.sim.State, 0);
        // Start clears StopWhenDone, so a new run does not stop by itself.
        escena.sim.Start();
        QVERIFY(!escena.sim.StopWhenDone);
    }

    void tablaDeEstados()
    {
        Escena escena;
        // Pause and Resume change nothing from the stopped state. A repeated Resume or Pause keeps
        // the state it is already in.
        escena.sim.Pause();
        QCOMPARE(escena.sim.State, 0);
        escena.sim.Resume();
        QCOMPARE(escena.sim.State, 0);
        escena.sim.Start();
        escena.sim.Resume();
        QCOMPARE(escena.sim.State, 2);
        escena.sim.Pause();
        escena.sim.Pause();
        QCOMPARE(escena.sim.State, 1);
        escena.sim.Stop(true);
        QCOMPARE(escena.sim.State, 0);
        QVERIFY(!escena.sim.Temporizador().isActive());
    }

    void sinRutaNoArranca()
    {
        // Escena(0) writes only the count line "1", so the path has no points.
        Escena escena(0);
        QVERIFY_THROWS_EXCEPTION(Error, escena.sim.Start());
        // QVERIFY_THROWS_EXCEPTION does not hand over the exception, so Start is called again to
        // read the message.
        try {
            escena.sim.Start();
        } catch (const Error &error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Simulation cannot start. There is no path defined"));
        }
    }

    void fpsNuncaDaIntervaloCero_data()
    {
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("intervalo");
        // The interval is 1000 / fps truncated, 33 for 30 fps. Zero or negative fps gives 1000 ms,
        // and 5000 fps, whose quotient is 0, is raised to 1 ms. Fps itself keeps the value given.
        QTest::newRow("30") << 30 << 33;
        QTest::newRow("0") << 0 << 1000;
        QTest::newRow("-5") << -5 << 1000;
        QTest::newRow("5000") << 5000 << 1;
    }
    void fpsNuncaDaIntervaloCero()
    {
        QFETCH(int, fps);
        QFETCH(int, intervalo);
        Escena escena;
        escena.sim.SetFps(fps);
        QCOMPARE(escena.sim.Fps, fps);
        QCOMPARE(escena.sim.Temporizador().interval(), intervalo);
        escena.sim.Start();
        QCOMPARE(escena.sim.Temporizador().interval(), intervalo);
    }

    void setLap_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("lapIndex");
        // SetLap counts laps from 1: lap 3 is index 2. A number past the three kept times, 0, or a
        // negative number all give index 0.
        QTest::newRow("third") << 3 << 2;
        QTest::newRow("beyond the times kept") << 4 << 0;
        QTest::newRow("0 means the first") << 0 << 0;
        QTest::newRow("negative means the first") << -3 << 0;
    }
    void setLap()
    {
        QFETCH(int, n);
        QFETCH(int, lapIndex);
        Escena escena;
        escena.sim.AddCar(Colores::clRed, 1, QStringLiteral("Ana"));
        for (int i = 0; i < 3; ++i)
            escena.sim.AddLap(1, 8 * Segundo);
        escena.sim.SetLap(1, n);
        // Key 9 has no car, and the call must leave car 1 as the call before set it.
        escena.sim.SetLap(9, n);
        QCOMPARE(escena.Coche().LapIndex, lapIndex);
        // One Tick runs on the chosen lap while the simulator has never been started.
        escena.Pasar(0.1);
    }

    void cochesPorClave()
    {
        Escena escena;
        escena.sim.AddCar(Colores::clRed, 4, QStringLiteral("Ana"));
        // A second car with the same key is ignored, and the first name stays.
        escena.sim.AddCar(Colores::clBlue, 4, QStringLiteral("Otra"));
        QCOMPARE(escena.sim.Cars.size(), std::size_t(1));
        QCOMPARE(escena.Coche(4).Name, QStringLiteral("Ana"));
        // A car that has not moved yet waits on the first point.
        QCOMPARE(escena.Coche(4).Layer->Rect, QRect(-7, -7, 15, 15));
        // With no path points, the unmoved mark sits at (0, 0) instead of being centred on the
        // first point.
        Escena sinRuta(0);
        sinRuta.sim.AddCar(Colores::clRed, 4, QStringLiteral("Ana"));
        QCOMPARE(sinRuta.Coche(4).Layer->Rect, QRect(0, 0, 15, 15));
        // A lap for a key with no car is dropped.
        escena.sim.AddLap(7, Segundo);
        for (int i = 0; i < 250; ++i)
            escena.sim.AddLap(4, Segundo);
        QCOMPARE(escena.Coche(4).LapCount, 250);
        // After 250 laps, LapTimes holds 300 entries, so its size is not the lap count.
        QCOMPARE(escena.Coche(4).LapTimes.size(), std::size_t(300));
        escena.sim.ResetCars();
        QCOMPARE(escena.Coche(4).LapCount, 0);
    }

    void marcaDelCoche_data()
    {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QColor>("disco");
        QTest::addColumn<QColor>("numero");
        QTest::newRow("yellow") << quint32(Colores::clYellow) << QColor(255, 255, 0)
                                << QColor(Qt::black);
        // Black on a dark disc could not be read.
        QTest::newRow("blue") << quint32(Colores::clBlue) << QColor(0, 0, 255) << QColor(Qt::white);
    }
    void marcaDelCoche()
    {
        QFETCH(quint32, color);
        QFETCH(QColor, disco);
        QFETCH(QColor, numero);
        // Draws the mark for number 3: a 15x15 image with transparent corners and a disc of the
        // given colour, which pixel (2, 7) lies on.
        const QImage marca = MarcaCoche(color, 3);
        QCOMPARE(marca.size(), QSize(15, 15));
        QCOMPARE(marca.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(marca.pixelColor(2, 7), disco);
        bool hayNumero = false;
        // The number's pen colour is searched for in the middle of the disc, x 4 to 10 and y 3 to
        // 11.
        for (int x = 4; x < 11; ++x) {
            for (int y = 3; y < 12; ++y)
                hayNumero = hayNumero || marca.pixelColor(x, y) == numero;
        }
        QVERIFY(hayNumero);
    }

    void vueltaSinTiempoNoDivide()
    {
        Escena escena;
        escena.sim.AddCar(Colores::clRed, 1, QStringLiteral("Ana"));
        // Laps of 0 and negative time are skipped. One second later the car is on index 2, the 8 s
        // lap.
        escena.sim.AddLap(1, 0);
        escena.sim.AddLap(1, -1);
        escena.sim.AddLap(1, 8 * Segundo);
        escena.sim.Start();
        escena.Pasar(1);
        QCOMPARE(escena.Coche().LapIndex, 2);
    }
};

// The test class is declared in this .cpp file, so its moc output is included here for Q_OBJECT.
QTEST_MAIN(TestLapSimulator)
#include "test_lapsimulator.moc"

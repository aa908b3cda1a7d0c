/*
 * Tests how the race window handles a DS Router feed. LAP, ST1, ST2, ST3, END and UNK records are
 * passed straight to CarreraDS->Recibir, or sent over a loopback TCP connection. The checks cover
 * the cars, the lap list, the grid columns, the texts the speech engine recorded, the sound names
 * played, the race copy files and the track replay. Each case gets a fresh manual clock, race
 * window and speech window in init. That speech window is hooked in as the race voice and unhooked
 * in cleanup before anything is destroyed. Copy files are read back as UTF-16LE text split on
 * CRLF.
 */
#include "base/clock.h"
#include "base/global.h"
#include "base/racetime.h"
#include "common/testsupport.h"
#include "model/coche.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"
#include "model/vueltacorredor.h"
#include "net/dsrouter.h"
#include "racewindow/carreradsrouter.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/modelocoches.h"
#include "racewindow/panelpista.h"
#include "racewindow/sonidos.h"
#include "racewindow/vozcarrera.h"
#include "replay/lapsimulator.h"
#include "replay/tracksimulator.h"
#include "speech/frmsapi5.h"
#include "speech/recordingengine.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace quenlap;

namespace {

// Timeout in milliseconds for every wait on the loopback connection.
constexpr int Espera = 15000;
// One second as a fraction of a day: race times here are held in days, so 6 s is 6 * Segundo.
constexpr double Segundo = 1.0 / 86400.0;

// A LAP record: lane, lap number, lap time "h:m:s:t", first-position and fast-lap flags.
QByteArray Vuelta(int carril, int vuelta, const char *tiempo, bool primera = false,
                  bool rapida = false)
{
    // For example, Vuelta(1, 2, "0:00:05:0000", false, true) yields
    // "LAP#9#1#2#0:00:05:0000#0#1\r\n". The second field is always 9.
    return "LAP#9#" + QByteArray::number(carril) + '#' + QByteArray::number(vuelta) + '#' + tiempo +
           '#' + (primera ? "1" : "0") + '#' + (rapida ? "1" : "0") + "\r\n";
}

// Returns an empty list when the file cannot be opened, so a missing copy compares as zero lines.
QStringList LineasFichero(const QString &fichero)
{
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decodificador(QStringConverter::Utf16LE);
    // The first two bytes are dropped before decoding, and only the rest is split into lines.
    QStringList lineas =
        QString(decodificador.decode(f.readAll().mid(2))).split(QStringLiteral("\r\n"));
    // Drops the empty string left after the final CRLF. Line counts such as 7 for a copy depend on
    // this.
    lineas.removeAll(QString());
    return lineas;
}

// Car numbers in the list's own order; callers sort them when order does not matter.
QList<int> Numeros(const TListaCoches &coches)
{
    QList<int> numeros;
    for (const auto &coche : coches)
        numeros << coche->Numero;
    return numeros;
}

} // namespace

// Qt Test fixture in which every case drives a freshly built TFrmListaVueltas set to the DS Router
// origin and checks its cars, laps, speech, sounds and copy files.
class TestCarreraDSRouter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void vueltaDSRouter_data();
    void vueltaDSRouter();
    void carrilNuevo();
    void textoHablado_data();
    void textoHablado();
    void reinicioEnST2();
    void copiaAlFinal();
    void salidaSinFinGuardaLaAnterior();
    void unaLecturaTieneSuLimite();
    void reconexionEscribeOtraCopia();
    void replayEnST2();

private:
    // Holds quenlap.ini, tarvel.ini, the DS Router log and the copies for the whole run, since it
    // is also the current directory.
    QTemporaryDir carpeta;
    std::unique_ptr<ManualClock> reloj;
    std::unique_ptr<TFrmListaVueltas> ventana;
    // Handed to the speech window; kept here to read back what was begun and queued, and to clear
    // that record.
    RecordingEngine *motor = nullptr;
    std::unique_ptr<TFrmSAPI5> voz;
};

void TestCarreraDSRouter::initTestCase()
{
    QVERIFY(carpeta.isValid());
    FijarCarpetaConfiguracion(carpeta.path());
    // The DS Router log goes to the current directory.
    QDir::setCurrent(carpeta.path());
    // Sound names are recorded so cases can compare them with Sonidos::TomarGrabados.
    Sonidos::Grabar(true);
}

void TestCarreraDSRouter::init()
{
    // The speech window writes its boxes back when it goes: every case starts from scratch.
    QFile::remove(carpeta.filePath(QStringLiteral("quenlap.ini")));
    reloj = std::make_unique<ManualClock>();
    ventana = std::make_unique<TFrmListaVueltas>(*reloj);
    // The origin is set before any case feeds records to CarreraDS.
    ventana->Origen = TFrmListaVueltas::OrigenDSRouter;
    motor = new RecordingEngine();
    voz = std::make_unique<TFrmSAPI5>(motor, carpeta.filePath(QStringLiteral("quenlap.ini")),
                                      carpeta.filePath(QStringLiteral("tarvel.ini")));
    // Routes the window's spoken announcements to this case's speech window.
    FijarVozCarrera(voz.get());
    // Drains any sounds recorded before the case starts, so each case counts only its own.
    Sonidos::TomarGrabados();
}

void TestCarreraDSRouter::cleanup()
{
    // The race voice is unhooked before either object is destroyed, and the window goes before the
    // speech window.
    FijarVozCarrera(nullptr);
    ventana.reset();
    voz.reset();
}

void TestCarreraDSRouter::vueltaDSRouter_data()
{
    // Each entry of lecturas is one call to Recibir; a single entry may hold several records.
    QTest::addColumn<QByteArrayList>("lecturas");
    QTest::addColumn<bool>("activar");
    QTest::addColumn<QList<int>>("pistas");
    QTest::addColumn<bool>("soloUno");
    // dichos lists the expected spoken texts in order; coches lists the expected car numbers in
    // any order.
    QTest::addColumn<QStringList>("dichos");
    QTest::addColumn<QList<int>>("coches");

    const QByteArray salida1 = Vuelta(1, 1, "0:00:06:0000");
    const QByteArray salida2 = Vuelta(2, 1, "0:00:06:5000");
    const QByteArray rapida = Vuelta(1, 2, "0:00:05:0000", false, true);
    const QByteArray lenta = Vuelta(1, 3, "0:00:05:5000");
    const QStringList nada;

    // Lap 1 says nothing even with both the first-position and fast-lap flags set.
    QTest::newRow("lap 1 is neither announced nor a best")
        << QByteArrayList{Vuelta(1, 1, "0:00:06:0000", true, true)} << true << QList<int>{} << true
        << nada << QList<int>{1};
    QTest::newRow("fast lap, speech off, lane not chosen: silent")
        << QByteArrayList{salida1, salida2, rapida} << false << QList<int>{} << true << nada
        << QList<int>{1, 2};
    QTest::newRow("fast lap, lane box checked")
        << QByteArrayList{salida1, salida2, rapida} << false << QList<int>{1} << true
        << QStringList{QStringLiteral("Vuelta rápida: Pista 1 05,000")} << QList<int>{1, 2};
    QTest::newRow("fast lap, speech on")
        << QByteArrayList{salida1, salida2, rapida} << true << QList<int>{} << true
        << QStringList{QStringLiteral("Vuelta rápida: Pista 1 05,000")} << QList<int>{1, 2};
    QTest::newRow("personal best, speech on")
        << QByteArrayList{salida1, salida2, Vuelta(1, 2, "0:00:05:0000")} << true << QList<int>{}
        << true << QStringList{QStringLiteral("Pista 1 05,000")} << QList<int>{1, 2};
    QTest::newRow("ordinary lap, speech on, lane not chosen: silent")
        << QByteArrayList{salida1, salida2, rapida, lenta} << true << QList<int>{} << true
        << QStringList{QStringLiteral("Vuelta rápida: Pista 1 05,000")} << QList<int>{1, 2};
    QTest::newRow("ordinary lap of a chosen lane")
        << QByteArrayList{salida1, salida2, rapida, lenta} << false << QList<int>{1} << true
        << QStringList{QStringLiteral("Vuelta rápida: Pista 1 05,000"), QStringLiteral("05,500")}
        << QList<int>{1, 2};
    // Lane 8 uses the last lane box, at index 7. With soloUno off, only that box makes it speak.
    QTest::newRow("lane 8 with its box")
        << QByteArrayList{Vuelta(8, 1, "0:00:06:0000"), Vuelta(8, 2, "0:00:05:0000"),
                          Vuelta(8, 3, "0:00:05:5000"), salida2}
        << false << QList<int>{8} << false
        << QStringList{QStringLiteral("Pista 8 05,000"), QStringLiteral("05,500")}
        << QList<int>{8, 2};
    // With one car and ChkLeerTodasUnPiloto on, its laps are read with speech off and no lane box.
    QTest::newRow("the only car on the track is read")
        << QByteArrayList{salida1, Vuelta(1, 2, "0:00:05:0000"), lenta} << false << QList<int>{}
        << true << QStringList{QStringLiteral("Pista 1 05,000"), QStringLiteral("05,500")}
        << QList<int>{1};
    QTest::newRow("the only car, its box off: silent")
        << QByteArrayList{salida1, Vuelta(1, 2, "0:00:05:0000"), lenta} << false << QList<int>{}
        << false << nada << QList<int>{1};
    // Trace: lane 1's lap 2 is a personal best, then it leads. Its lap 3 keeps the lead silently.
    // Lane 2's best of 4 s takes the lead. Lane 1's lap 4 retakes it and is announced again.
    QTest::newRow("the leader is spoken once until another leads")
        << QByteArrayList{salida1,
                          salida2,
                          Vuelta(1, 2, "0:00:05:0000", true),
                          Vuelta(1, 3, "0:00:05:5000", true),
                          Vuelta(2, 2, "0:00:04:0000", true),
                          Vuelta(1, 4, "0:00:05:5000", true)}
        << true << QList<int>{} << false
        << QStringList{QStringLiteral("Pista 1 05,000"),
                       QStringLiteral("Primera posición: Pista 1"),
                       QStringLiteral("Pista 2 04,000"),
                       QStringLiteral("Primera posición: Pista 2"),
                       QStringLiteral("Primera posición: Pista 1")}
        << QList<int>{1, 2};
    QTest::newRow("two records in one read")
        << QByteArrayList{salida1 + salida2 + rapida} << true << QList<int>{} << true
        << QStringList{QStringLiteral("Vuelta rápida: Pista 1 05,000")} << QList<int>{1, 2};
    // No car is made, so the lap-count check below is skipped. Both records still play a lap
    // sound.
    QTest::newRow("lane 0 and lap 0 are ignored")
        << QByteArrayList{Vuelta(0, 2, "0:00:05:0000"), Vuelta(3, 0, "0:00:05:0000")} << true
        << QList<int>{} << true << nada << QList<int>{};
    // 65.25 s becomes "1:05,250": minutes appear only from 60 s up.
    QTest::newRow("a lap of over a minute is spoken with its minutes")
        << QByteArrayList{salida1, Vuelta(1, 2, "0:01:05:2500")} << true << QList<int>{} << true
        << QStringList{QStringLiteral("Pista 1 1:05,250")} << QList<int>{1};
}

void TestCarreraDSRouter::vueltaDSRouter()
{
    QFETCH(QByteArrayList, lecturas);
    QFETCH(bool, activar);
    QFETCH(QList<int>, pistas);
    QFETCH(bool, soloUno);
    QFETCH(QStringList, dichos);
    QFETCH(QList<int>, coches);

    const TFrmSAPI5::Controles &controles = voz->controles();
    controles.ChkSAPI5->setChecked(activar);
    for (int pista : pistas)
        controles.ChkPistas.at(pista - 1)->setChecked(true);
    controles.ChkLeerTodasUnPiloto->setChecked(soloUno);
    // Discards anything the engine recorded while the boxes were being set.
    motor->clearRecord();

    int vueltas = 0;
    for (const QByteArray &lectura : lecturas) {
        ventana->CarreraDS->Recibir(lectura);
        // Counts the LAP records in each read, since one read may carry several.
        vueltas += int(lectura.count("LAP#"));
    }
    // Texts already begun followed by those still waiting make up all that was asked to be spoken,
    // in order.
    QCOMPARE(motor->begun() + motor->waiting(), dichos);
    QList<int> numeros = Numeros(*ventana->Coches);
    std::sort(numeros.begin(), numeros.end());
    std::sort(coches.begin(), coches.end());
    QCOMPARE(numeros, coches);
    // Skipped when no car exists, as in the lane 0 / lap 0 case, whose records are not listed.
    if (!coches.isEmpty())
        QCOMPARE(ventana->ListaVueltas->Count(), vueltas);
    QCOMPARE(ventana->ModeloCoches().Filas(), coches.size());
    // Every LAP record plays one SonidoVuelta, ignored ones included.
    QCOMPARE(Sonidos::TomarGrabados(), QStringList(vueltas, QStringLiteral("SonidoVuelta")));
}

// A new lane becomes competitor "Pista n" with its row, grid column, chart point and colour; its
// race times add up its lap times, and lap 1 never counts as its best.
void TestCarreraDSRouter::carrilNuevo()
{
    ventana->CarreraDS->Recibir(Vuelta(3, 1, "0:00:06:0000") + Vuelta(3, 2, "0:00:05:5000"));
    QCOMPARE(ventana->Coches->Count(), 1);
    const TCoche &coche = (*ventana->Coches)[0];
    QCOMPARE(coche.Numero, 3);
    QCOMPARE(coche.Nombre, QStringLiteral("Pista 3"));
    QCOMPARE(coche.Serie.Leyenda, QStringLiteral("Pista 3"));
    // Carril is 1 for lane 3: it numbers cars as they appear, not by their lane.
    QCOMPARE(coche.Carril, 1);
    // The palette is indexed by the lane number.
    QCOMPARE(coche.Serie.ColorLinea, TCoche::Paleta[3]);
    QCOMPARE(coche.Serie.Puntos.size(), 2);
    // Point (lap 1, 6 s in days): lap 1 is charted even though it never counts as a best.
    QCOMPARE(coche.Serie.Puntos.first(), QPointF(1, 6 * Segundo));
    QCOMPARE(coche.Vueltas, 2);
    // The best is lap 2 at 5.5 s. Lap 1's 6 s is excluded, which also keeps lap 1 out of EsMejor
    // below.
    QVERIFY(qAbs(coche.MejorVuelta - 5.5 * Segundo) < 1e-12);
    QCOMPARE(coche.VueltaMejor, 2);
    QVERIFY(coche.UltimaRecepcion > 0);

    QCOMPARE(ventana->ListaVueltas->Count(), 2);
    const TVueltaCorredor &primera = (*ventana->ListaVueltas)[0];
    const TVueltaCorredor &segunda = (*ventana->ListaVueltas)[1];
    QVERIFY(!primera.EsMejor);
    QVERIFY(segunda.EsMejor);
    // Race time adds the lap times: 6 s + 5.5 s = 11.5 s.
    QVERIFY(qAbs(segunda.TiempoCarrera - 11.5 * Segundo) < 1e-12);
    QCOMPARE(ventana->ModeloCoches().Filas(), 1);
    QCOMPARE(ventana->ModeloCoches().ConImagen(), &coche);
    QCOMPARE(ventana->GridVueltas->model()->columnCount(), 1);
    // The column header is the number, a dash and the name.
    QCOMPARE(ventana->GridVueltas->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("3-Pista 3"));
    // Laps before the first start are kept but no copy file exists yet.
    QVERIFY(ventana->FicheroCopia.isEmpty());
    // No ST2 has arrived, so the race clock is still stopped.
    QVERIFY(!ventana->Reloj->isActive());
}

void TestCarreraDSRouter::textoHablado_data()
{
    QTest::addColumn<double>("ms");
    QTest::addColumn<QString>("texto");
    QTest::newRow("seconds") << 5250.0 << "05,250";
    QTest::newRow("just under a minute") << 59999.0 << "59,999";
    QTest::newRow("a minute and more") << 65250.0 << "1:05,250";
    QTest::newRow("ten minutes") << 600000.0 << "10:00,000";
    // 3723004 ms is 1 h, 2 min and 3.004 s.
    QTest::newRow("over an hour") << 3723004.0 << "1:02:03,004";
}

void TestCarreraDSRouter::textoHablado()
{
    QFETCH(double, ms);
    QFETCH(QString, texto);
    // TextoHablado takes a time in days, so the milliseconds are converted first.
    QCOMPARE(TCarreraDSRouter::TextoHablado(MsToDias(ms)), texto);
}

// ST2 starts a race from an empty window: competitors and laps dropped, clock running, a copy
// file named for the start, the start sound.
void TestCarreraDSRouter::reinicioEnST2()
{
    ventana->CarreraDS->Recibir(Vuelta(1, 1, "0:00:06:0000") + Vuelta(2, 1, "0:00:06:1000"));
    // Set by hand so the test can see ST2 clear it.
    ventana->LiderAnunciado = &(*ventana->Coches)[0];
    // Kept to confirm that the restart raises the generation.
    const int generacion = ventana->GeneracionCoches;
    Sonidos::TomarGrabados();

    // An ST1 comes before the ST2 in the same read; only one start sound is expected.
    ventana->CarreraDS->Recibir("ST1#1#4\r\nST2#2\r\n");
    QCOMPARE(ventana->Coches->Count(), 0);
    QCOMPARE(ventana->ListaVueltas->Count(), 0);
    QCOMPARE(ventana->ModeloCoches().Filas(), 0);
    QCOMPARE(ventana->GridVueltas->model()->columnCount(), 0);
    QVERIFY(!ventana->GridVueltas->isHidden());
    QVERIFY(ventana->GeneracionCoches > generacion);
    QCOMPARE(ventana->LiderAnunciado, nullptr);
    QCOMPARE(ventana->MejorCoche, nullptr);
    QVERIFY(ventana->Reloj->isActive());
    // The copy name is built from the manual clock's time at the start.
    QCOMPARE(QFileInfo(ventana->FicheroCopia).fileName(),
             QStringLiteral("DSRouter-20260101-120000.dat"));
    QCOMPARE(Sonidos::TomarGrabados(), QStringList{QStringLiteral("SonidoInicio")});

    ventana->CarreraDS->Recibir(Vuelta(4, 1, "0:00:06:0000"));
    QCOMPARE(Numeros(*ventana->Coches), QList<int>{4});
    // Car numbering restarts with the new race, so lane 4 is Carril 1.
    QCOMPARE((*ventana->Coches)[0].Carril, 1);
}

// END writes the race copy: the header of a race that discards the first crossing, the laps since
// the start, "-1", the results; the clock stops.
void TestCarreraDSRouter::copiaAlFinal()
{
    ventana->CarreraDS->Recibir("ST2#1\r\n" + Vuelta(3, 1, "0:00:06:0000") +
                                Vuelta(1, 1, "0:00:06:5000") + Vuelta(3, 2, "0:00:05:0000"));
    const QString copia = ventana->FicheroCopia;
    QVERIFY(!copia.isEmpty());
    // The copy is named at the start but written only when the race ends.
    QVERIFY(!QFile::exists(copia));
    ventana->CarreraDS->Recibir("END#5\r\n");
    QVERIFY(!ventana->Reloj->isActive());
    // The sequence is the start, three laps, then END, which plays the start sound again.
    QCOMPARE(Sonidos::TomarGrabados(),
             QStringList({QStringLiteral("SonidoInicio"), QStringLiteral("SonidoVuelta"),
                          QStringLiteral("SonidoVuelta"), QStringLiteral("SonidoVuelta"),
                          QStringLiteral("SonidoInicio")}));

    // Builds the expected line for a lap, given its race time and lap time in seconds. Lane 3's
    // lap 2 is race 11 s (6 + 5) and lap 5 s.
    const auto linea = [](int carril, int vuelta, double carrera, double tiempo) {
        return FormatearLineaVuelta(carril, QStringLiteral("Pista ") + QString::number(carril),
                                    vuelta, carrera * Segundo, tiempo * Segundo, QString(), 0);
    };
    const QStringList lineas = LineasFichero(copia);
    QCOMPARE(
        lineas.mid(0, 5),
        QStringList({QStringLiteral("RACE PARAMETERS: DISCARD FIRST TIME = 1"), linea(3, 1, 6, 6),
                     linea(1, 1, 6.5, 6.5), linea(3, 2, 11, 5), QStringLiteral("-1")}));
    // Seven lines: the header, three laps, "-1" and one result line per car.
    QCOMPARE(lineas.size(), 7);
    // Lane 3 with two laps ranks above lane 1 with one; the number appears zero-padded in
    // brackets.
    QVERIFY(lineas[5].startsWith(QStringLiteral("1\t(03)\tPista 3")));
    QVERIFY(lineas[6].startsWith(QStringLiteral("2\t(01)\tPista 1")));

    // UNK ends a race the same way.
    reloj->advanceMs(60000);
    // The clock was advanced a minute so the next start gets a different copy name.
    ventana->CarreraDS->Recibir("ST2#6\r\n" + Vuelta(2, 1, "0:00:06:0000") + "UNK#8\r\n");
    QVERIFY(ventana->FicheroCopia != copia);
    // Four lines: the header, one lap, "-1" and one result.
    QCOMPARE(LineasFichero(ventana->FicheroCopia).size(), 4);
    // Ending the second race leaves the first copy exactly as written.
    QCOMPARE(LineasFichero(copia), lineas);
}

// A start without the END of the race before writes that race's laps to its own copy first.
void TestCarreraDSRouter::salidaSinFinGuardaLaAnterior()
{
    ventana->CarreraDS->Recibir("ST2#1\r\n" + Vuelta(1, 1, "0:00:06:0000"));
    const QString primera = ventana->FicheroCopia;
    // A minute later, so the second start's copy gets another name.
    reloj->advanceMs(60000);
    ventana->CarreraDS->Recibir("ST2#3\r\n" + Vuelta(2, 1, "0:00:07:0000") + "END#5\r\n");
    QVERIFY(ventana->FicheroCopia != primera);
    const QStringList antes = LineasFichero(primera);
    // Four lines: the header, the single lap of lane 1, "-1" and its result.
    QCOMPARE(antes.size(), 4);
    QVERIFY(antes[1].contains(QStringLiteral("Pista 1")));
    const QStringList despues = LineasFichero(ventana->FicheroCopia);
    QCOMPARE(despues.size(), 4);
    QVERIFY(despues[1].contains(QStringLiteral("Pista 2")));
}

// One read notification asks the parser at most 1001 times; the rest is handled in a queued call,
// without waiting for the router to send more.
void TestCarreraDSRouter::unaLecturaTieneSuLimite()
{
    QByteArray registros;
    // 1005 records in one read; after the first 1001 are parsed, 4 are left pending.
    for (int i = 0; i < 1005; ++i)
        registros += "ST3#" + QByteArray::number(i) + "\r\n";
    ventana->CarreraDS->Recibir(registros);
    QCOMPARE(ventana->Router->Pendiente().count("\r\n"), 4);
    // The queued call must drain the remainder through the event loop, with no further data sent.
    QTRY_COMPARE(ventana->Router->Pendiente().count("\r\n"), 0);
}

// A race cut short by a lost connection is copied at the loss; after the reconnection the race
// that goes on is copied to another file, and the first copy stays as it was.
void TestCarreraDSRouter::reconexionEscribeOtraCopia()
{
    QTcpServer servidor;
    QVERIFY(servidor.listen(QHostAddress::LocalHost));
    // A short reconnection interval keeps the wait for the second connection brief.
    ventana->TimerConexion->setInterval(100);
    ventana->Reconectar = true;
    ventana->ConectarDSRouter(QStringLiteral("127.0.0.1"), servidor.serverPort());
    QVERIFY(servidor.waitForNewConnection(Espera));
    std::unique_ptr<QTcpSocket> par(servidor.nextPendingConnection());
    // The window title is the only connection state the test watches.
    QTRY_COMPARE_WITH_TIMEOUT(ventana->windowTitle(), QStringLiteral("Conectado a DSRouter"),
                              Espera);
    par->write("ST2#1\r\n" + Vuelta(1, 1, "0:00:06:0000") + Vuelta(2, 1, "0:00:06:5000"));
    QTRY_COMPARE_WITH_TIMEOUT(ventana->ListaVueltas->Count(), 2, Espera);
    const QString primera = ventana->FicheroCopia;

    par->disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(ventana->windowTitle(), QStringLiteral("Desconectado"), Espera);
    // Written at the loss: the header, two laps, "-1" and two results.
    QCOMPARE(LineasFichero(primera).size(), 6);
    // The raw bytes are kept to prove the first copy is never rewritten.
    const QByteArray escrita = test::readFile(primera);

    // The window reconnects through the event loop, which a blocking wait would hold up.
    QTRY_VERIFY_WITH_TIMEOUT(servidor.hasPendingConnections(), Espera);
    par.reset(servidor.nextPendingConnection());
    QTRY_COMPARE_WITH_TIMEOUT(ventana->windowTitle(), QStringLiteral("Conectado a DSRouter"),
                              Espera);
    // The reconnection starts from an empty car list with a fresh copy name.
    QCOMPARE(ventana->Coches->Count(), 0);
    const QString segunda = ventana->FicheroCopia;
    QVERIFY(!segunda.isEmpty());
    QVERIFY(segunda != primera);
    par->write(Vuelta(1, 2, "0:00:05:0000") + "END#4\r\n");
    // END writes the second copy; the test polls because the data arrives through the socket.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(segunda), Espera);
    // Four lines: the header, lane 1's lap 2, "-1" and one result.
    QCOMPARE(LineasFichero(segunda).size(), 4);
    QCOMPARE(test::readFile(primera), escrita);
    // Automatic reconnection is switched off before the local server and socket go away.
    ventana->Reconectar = false;
}

// The track replay starts with every race, as a race server's start starts it.
void TestCarreraDSRouter::replayEnST2()
{
    TTrackSimulator &pista = ventana->PanelPista->Simulador();
    // The sample track is loaded and stays stopped until a race starts.
    pista.LoadFromFile(QStringLiteral(QUENLAP_SAMPLES "/eight.tvs"));
    QCOMPARE(pista.GetState(), int(TLapSimulator::Stopped));
    ventana->CarreraDS->Recibir("ST2#1\r\n");
    QCOMPARE(pista.GetState(), int(TLapSimulator::Running));
}

// Generates main() to run every slot of the fixture in declaration order.
QTEST_MAIN(TestCarreraDSRouter)
#include "test_carreradsrouter.moc"

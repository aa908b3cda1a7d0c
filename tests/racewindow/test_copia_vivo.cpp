#include "base/clock.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "base/racetime.h"
#include "common/testsupport.h"
#include "model/coche.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"
#include "model/vueltacorredor.h"
#include "net/mensajestarvel.h"
#include "net/textoutf16.h"
#include "net/trama.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/modelolog.h"
#include "racewindow/paginalog.h"
#include "racewindow/sonidos.h"

#include <QDir>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>

using namespace quenlap;
using namespace quenlap::MensajesTarvel;

namespace {

constexpr int Espera = 20000;

// --- DS Router records -----------------------------------------------------------------------

QByteArray Lap(int carril, int vuelta, int milisegundos)
{
    const int segundos = milisegundos / 1000;
    return "LAP#1#" + QByteArray::number(carril) + '#' + QByteArray::number(vuelta) +
           "#0:" + QByteArray::number(segundos / 60) + ':' + QByteArray::number(segundos % 60) +
           ':' + QByteArray::number((milisegundos % 1000) * 10) + "#0#0\r\n";
}

// n laps over three lanes: each lane's first crossing (the run to the line) is the fastest, so
// a copy that counted it would show other best laps and means.
QByteArray Laps(int n)
{
    QByteArray texto;
    for (int i = 0; i < n; ++i) {
        const int vuelta = i / 3 + 1;
        texto += Lap(i % 3 + 1, vuelta, vuelta == 1 ? 2000 : 4000 + (i * 7 % 10) * 100);
    }
    return texto;
}

// The records that make the window play a sound: each one handled is heard.
int Sonoros(const QByteArray &texto)
{
    int n = 0;
    for (const QByteArray &linea : texto.split('\n')) {
        for (const char *tipo : {"ST2", "LAP", "END", "UNK"})
            n += linea.startsWith(tipo) ? 1 : 0;
    }
    return n;
}

// --- Race server messages --------------------------------------------------------------------

QByteArray Trama(const QString &mensaje)
{
    return CrearTrama(TextoAUtf16(mensaje));
}

const QStringList Competidores = {QStringLiteral("5\t1\tAna"), QStringLiteral("8\t2\tLuis")};

// Lap k of a race: competitors 5 and 8 in turn, 20 s the first lap, 18 to 19 s the others.
QString LineaTarvel(int k)
{
    const int numero = k % 2 == 0 ? 5 : 8;
    const int vuelta = k / 2 + 1;
    const auto tiempo = [](int v, int n) { return v == 1 ? 20.0 : 18.0 + (v * n % 7) / 10.0; };
    double total = 0;
    for (int v = 1; v <= vuelta; ++v)
        total += tiempo(v, numero);
    return FormatearLineaVuelta(
        numero, numero == 5 ? QStringLiteral("Ana") : QStringLiteral("Luis"), vuelta,
        total / 86400.0, tiempo(vuelta, numero) / 86400.0, QString(), 0);
}

QByteArray VueltasTarvel(int desde, int hasta)
{
    QByteArray tramas;
    for (int k = desde; k < hasta; ++k)
        tramas += Trama(CrearVuelta(LineaTarvel(k)));
    return tramas;
}

QStringList LineasTarvel(int desde, int hasta)
{
    QStringList lineas;
    for (int k = desde; k < hasta; ++k)
        lineas << LineaTarvel(k);
    return lineas;
}

QByteArray Carrera(const QStringList &vueltas = {})
{
    return Trama(CrearEstado(QStringLiteral("GP"), Competidores, vueltas)) +
           Trama(CrearInicio(QStringLiteral("GP"), 0));
}

// --- Copies ----------------------------------------------------------------------------------

QStringList LineasFichero(const QString &fichero)
{
    const QByteArray bytes = test::readFile(fichero);
    QStringDecoder decodificador(QStringConverter::Utf16LE);
    return QString(decodificador.decode(bytes.mid(2))).split(QStringLiteral("\r\n"));
}

// The race copies in the folder, in the order of their names (so of their races).
QStringList Copias()
{
    QDir datos(CarpetaDatos());
    QStringList rutas;
    for (const QString &nombre :
         datos.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name))
        rutas << datos.filePath(nombre);
    // "-2" follows its first race.
    std::sort(rutas.begin(), rutas.end(),
              [](const QString &a, const QString &b) { return a.chopped(4) < b.chopped(4); });
    return rutas;
}

// Lap lines of a copy: those before "-1", without the header.
QStringList VueltasCopia(const QString &fichero)
{
    QStringList lineas = LineasFichero(fichero);
    const qsizetype fin = lineas.indexOf(QStringLiteral("-1"));
    lineas = lineas.mid(0, fin < 0 ? 0 : fin);
    if (!lineas.isEmpty() && lineas.first().startsWith(QStringLiteral("RACE PARAMETERS:")))
        lineas.removeFirst();
    return lineas;
}

QList<int> VueltasPorCopia()
{
    QList<int> vueltas;
    for (const QString &copia : Copias())
        vueltas << int(VueltasCopia(copia).size());
    return vueltas;
}

// A copy opened again shows the best laps and means the live window showed.
void CompararConLaVentana(const QString &copia, const TListaCoches &enVivo)
{
    TListaCoches coches;
    TListaVueltas vueltas;
    vueltas.CargarFichero(copia, coches);
    QCOMPARE(coches.Count(), enVivo.Count());
    for (const std::unique_ptr<TCoche> &coche : enVivo) {
        const TCoche *leido = TCoche::BuscarCoche(coches, coche->Numero);
        QVERIFY(leido);
        QCOMPARE(leido->Vueltas, coche->Vueltas);
        QCOMPARE(leido->MejorVuelta, coche->MejorVuelta);
        QCOMPARE(leido->Media, coche->Media);
    }
}

// The server's end of a window's connection.
class Par
{
public:
    explicit Par(QTcpServer &servidor) : servidor(servidor) {}

    // The window connects from this same thread: its timers must run meanwhile.
    bool Aceptar()
    {
        if (!QTest::qWaitFor([this] { return servidor.hasPendingConnections(); }, Espera))
            return false;
        socket.reset(servidor.nextPendingConnection());
        return socket != nullptr;
    }
    void Enviar(const QByteArray &datos)
    {
        socket->write(datos);
        socket->flush();
    }
    void Cerrar()
    {
        socket->disconnectFromHost();
        socket.reset();
    }

private:
    QTcpServer &servidor;
    std::unique_ptr<QTcpSocket> socket;
};

bool Esperar(const std::function<bool()> &condicion)
{
    return QTest::qWaitFor(condicion, Espera);
}

// A race window following a scripted source on loopback, and the source's end of it.
struct EnVivo
{
    QTcpServer servidor;
    ManualClock reloj;
    TFrmListaVueltas ventana{reloj};
    Par par{servidor};

    bool ConectarDSRouter()
    {
        if (!servidor.listen(QHostAddress::LocalHost))
            return false;
        ventana.ConectarDSRouter(QStringLiteral("127.0.0.1"), servidor.serverPort());
        return par.Aceptar() && Esperar([this] {
                   return ventana.windowTitle() == QStringLiteral("Conectado a DSRouter");
               });
    }
    bool ConectarTarvel()
    {
        if (!servidor.isListening() && !servidor.listen(QHostAddress::LocalHost))
            return false;
        ventana.ConectarTarvel(QStringLiteral("127.0.0.1"), servidor.serverPort(), "orvek",
                               "qamitul");
        return par.Aceptar();
    }
};

// Waits until the window has played n more sounds: one per record it handled.
bool Oidos(int n)
{
    int oidos = 0;
    return Esperar([&] {
        oidos += int(Sonidos::TomarGrabados().size());
        return oidos >= n;
    });
}

} // namespace

// The race copy is the record of a race: it never changes after the finish and never misses a
// lap. Live windows follow a scripted DS Router and race server on loopback.
class TestCopiaVivo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dsRouter_data();
    void dsRouter();
    void vueltaFueraDeLimite();
    void copiaQueNoSePuedeEscribir();
    void logQueNoSePuedeEscribir();
    void tarvel_data();
    void tarvel();
    void tarvelReconexion();
    void cerrarSinPoderGuardarAjustes();

private:
    std::unique_ptr<QTemporaryDir> carpeta;
};

void TestCopiaVivo::initTestCase()
{
    Sonidos::Grabar(true);
    // A live feed never opens a box: every report would stop it.
    ErrorReporter::setHandler(
        [](const QString &mensaje) { QFAIL(qPrintable(QStringLiteral("box: ") + mensaje)); });
}

void TestCopiaVivo::init()
{
    carpeta = std::make_unique<QTemporaryDir>();
    QVERIFY(carpeta->isValid());
    FijarCarpetaConfiguracion(carpeta->path());
    QDir::setCurrent(carpeta->path());
    Sonidos::TomarGrabados();
}

void TestCopiaVivo::dsRouter_data()
{
    QTest::addColumn<QList<QByteArray>>("piezas");
    QTest::addColumn<QList<int>>("copias");

    const QByteArray st2 = "ST2#1\r\n";
    const QByteArray end = "END#1\r\n";
    QTest::newRow("1500 laps and END in one piece, then silence")
        << QList<QByteArray>{st2 + Laps(1500) + end} << QList<int>{1500};
    QTest::newRow("1500 laps and END in one piece, then the connection is lost")
        << QList<QByteArray>{st2 + Laps(1500) + end, QByteArray()} << QList<int>{1500};
    QTest::newRow("the next race in the same piece as END, in the same second")
        << QList<QByteArray>{st2 + Laps(3) + end + st2 + Laps(2)} << QList<int>{3, 2};
    QTest::newRow("after UNK") << QList<QByteArray>{st2 + Laps(4) + "UNK#1\r\n" + st2 + Laps(5)}
                               << QList<int>{4, 5};
    QTest::newRow("crossings after END")
        << QList<QByteArray>{st2 + Laps(6) + end, Laps(9).mid(Laps(6).size()), st2 + Laps(1)}
        << QList<int>{6, 1};
    QTest::newRow("behind an unknown and a blank record")
        << QList<QByteArray>{st2 + Laps(1) + "XYZ#1\r\n" + Laps(2).mid(Laps(1).size()) + "\r\n" +
                             Laps(3).mid(Laps(2).size()) + end}
        << QList<int>{3};
    QTest::newRow("a race without laps leaves no file")
        << QList<QByteArray>{st2 + end, st2 + end} << QList<int>{};
}

void TestCopiaVivo::dsRouter()
{
    QFETCH(QList<QByteArray>, piezas);
    QFETCH(QList<int>, copias);

    EnVivo vivo;
    QVERIFY(vivo.ConectarDSRouter());
    TFrmListaVueltas &ventana = vivo.ventana;
    Par &par = vivo.par;

    for (qsizetype i = 0; i < piezas.size(); ++i) {
        // An empty piece: the router goes away right after the piece before it, before the
        // window has read what it sent.
        if (piezas[i].isEmpty())
            continue;
        par.Enviar(piezas[i]);
        if (i + 1 < piezas.size() && piezas[i + 1].isEmpty())
            par.Cerrar();
        // The router stays silent: nothing but the window's own calls may handle the rest.
        QVERIFY(Oidos(Sonoros(piezas[i])));
    }
    if (!piezas.last().endsWith("\r\n") || piezas.last().endsWith("END#1\r\n"))
        QVERIFY(!ventana.Reloj->isActive());
    ventana.close();
    QCOMPARE(VueltasPorCopia(), copias);
    if (!copias.isEmpty() && copias.last() > 0)
        CompararConLaVentana(Copias().last(), *ventana.Coches);
}

// A lap number past any race is named on the Log page; the lane's later race times stay.
void TestCopiaVivo::vueltaFueraDeLimite()
{
    EnVivo vivo;
    QVERIFY(vivo.ConectarDSRouter());
    TFrmListaVueltas &ventana = vivo.ventana;
    Par &par = vivo.par;
    const QByteArray pieza =
        "ST2#1\r\n" + Lap(1, 1, 5000) + Lap(1, 2147483647, 6000) + Lap(1, 2, 7000) + "END#1\r\n";
    par.Enviar(pieza);
    QVERIFY(Oidos(Sonoros(pieza)));

    QCOMPARE(ventana.ListaVueltas->Count(), 2);
    QCOMPARE(DiasToMs((*ventana.ListaVueltas)[1].TiempoCarrera), 18000.0);
    const std::vector<LineaLog> &log = ventana.PanelLog->Modelo->Lineas();
    QVERIFY(!log.empty());
    QVERIFY2(log.back().texto.contains(QStringLiteral("2147483647")), qPrintable(log.back().texto));
    QVERIFY(ventana.EstadoConexion->toolTip().contains(QStringLiteral("2147483647")));
}

// A copy that cannot be written is told once, on the Log page and in the status bar, however
// often it is tried again; the feed reads on.
void TestCopiaVivo::copiaQueNoSePuedeEscribir()
{
    QVERIFY(test::writeFile(CarpetaDatos(), "no es una carpeta"));
    EnVivo vivo;
    QVERIFY(vivo.ConectarDSRouter());
    TFrmListaVueltas &ventana = vivo.ventana;
    Par &par = vivo.par;
    const QByteArray pieza = "ST2#1\r\n" + Laps(3) + "END#1\r\nST2#1\r\n" + Laps(4);
    par.Enviar(pieza);
    QVERIFY(Oidos(Sonoros(pieza)));
    par.Cerrar();
    QVERIFY(Esperar([&] { return ventana.windowTitle() == QStringLiteral("Desconectado"); }));
    ventana.close();

    QCOMPARE(ventana.ListaVueltas->Count(), 4);
    int avisos = 0;
    for (const LineaLog &linea : ventana.PanelLog->Modelo->Lineas())
        avisos += linea.texto.contains(QStringLiteral("No se puede guardar la copia")) ? 1 : 0;
    QCOMPARE(avisos, 2);
    QVERIFY(ventana.EstadoConexion->toolTip().contains(QStringLiteral("No se puede guardar")));
}

// A DS Router log that fails to write (a full disk) is told on the Log page, not in a box the feed
// would wait on; the race goes on.
void TestCopiaVivo::logQueNoSePuedeEscribir()
{
    EnVivo vivo;
    QVERIFY(vivo.ConectarDSRouter());
    const QStringList logs = QDir().entryList({QStringLiteral("Quenlap.dsrouter.*.log")});
    QCOMPARE(logs.size(), 1);
    const QByteArray pieza = "ST2#1\r\n" + Laps(3) + "END#1\r\n";
    {
        const test::FileSizeLimit lleno(QFileInfo(logs.first()).size() + 10);
        vivo.par.Enviar(pieza);
        QVERIFY(Oidos(Sonoros(pieza)));
    }
    QCOMPARE(vivo.ventana.ListaVueltas->Count(), 3);
    const std::vector<LineaLog> &log = vivo.ventana.PanelLog->Modelo->Lineas();
    QVERIFY(std::any_of(log.begin(), log.end(), [&logs](const LineaLog &linea) {
        return linea.texto.contains(QStringLiteral("Error de E/S")) &&
               linea.texto.contains(logs.first());
    }));
}

void TestCopiaVivo::tarvel_data()
{
    QTest::addColumn<QByteArray>("tramas");
    QTest::addColumn<QList<int>>("copias");

    const QByteArray fin = Trama(CrearFin());
    QTest::newRow("crossings after the end")
        << Carrera() + VueltasTarvel(0, 6) + fin + VueltasTarvel(6, 9) << QList<int>{6};
    QTest::newRow("a heat restarted without its end, in the same second")
        << Carrera() + VueltasTarvel(0, 5) + Carrera() + VueltasTarvel(0, 3) + fin
        << QList<int>{5, 3};
    QTest::newRow("another heat already under way in a snapshot")
        << Carrera() + VueltasTarvel(0, 5) +
               Trama(CrearEstado(QStringLiteral("GP"), Competidores, LineasTarvel(0, 3))) +
               VueltasTarvel(3, 5) + fin
        << QList<int>{5, 5};
    QTest::newRow("discarding the first lap")
        << Carrera() + Trama(CrearDescartarPrimeraVuelta(true)) + VueltasTarvel(0, 8) + fin
        << QList<int>{8};
    // The same bound as the DS Router's; that lap and a message that does not decode are told
    // on the Log page, and the feed reads on without a box.
    QTest::newRow("an absurd lap number and a broken message")
        << Carrera() + VueltasTarvel(0, 2) +
               Trama(CrearVuelta(FormatearLineaVuelta(5, QStringLiteral("Ana"), 100000000, 0.001,
                                                      0.0002, QString(), 0))) +
               Trama(QStringLiteral("0004ZZZZ")) + VueltasTarvel(2, 4) + fin
        << QList<int>{4};
}

void TestCopiaVivo::tarvel()
{
    QFETCH(QByteArray, tramas);
    QFETCH(QList<int>, copias);

    EnVivo vivo;
    QVERIFY(vivo.ConectarTarvel());
    TFrmListaVueltas &ventana = vivo.ventana;
    Par &par = vivo.par;
    // The last message says when all came through.
    par.Enviar(tramas + Trama(CrearDuracion(1, 77)));
    QVERIFY(Esperar([&] { return ventana.VueltasCarrera == 77; }));
    ventana.close();
    QCOMPARE(VueltasPorCopia(), copias);
    const QByteArray caso = QTest::currentDataTag();
    if (caso.startsWith("an absurd lap number")) {
        const std::vector<LineaLog> &log = ventana.PanelLog->Modelo->Lineas();
        QCOMPARE(log.size(), std::size_t(2));
        QVERIFY2(log.front().texto.contains(QStringLiteral("100000000")),
                 qPrintable(log.front().texto));
    }
    if (caso == "discarding the first lap") {
        QVERIFY(LineasFichero(Copias().last()).first().startsWith(u"RACE PARAMETERS:"));
        CompararConLaVentana(Copias().last(), *ventana.Coches);
    }
}

// The laps run while the viewer was away come in the snapshot of the reconnection; the copy
// holds every lap of the race once, and the failed attempts meanwhile write nothing.
void TestCopiaVivo::tarvelReconexion()
{
    EnVivo vivo;
    TFrmListaVueltas &ventana = vivo.ventana;
    Par &par = vivo.par;
    QTcpServer &servidor = vivo.servidor;
    ventana.TimerConexion->setInterval(50);
    ventana.TimerReintento->setInterval(50);
    ventana.Reconectar = true;
    QVERIFY(vivo.ConectarTarvel());
    const quint16 puerto = servidor.serverPort();
    par.Enviar(Carrera() + VueltasTarvel(0, 5));
    QVERIFY(Esperar([&] { return ventana.ListaVueltas->Count() == 5; }));

    servidor.close();
    par.Cerrar();
    QVERIFY(Esperar([&] { return Copias().size() == 1; }));
    const QString copia = Copias().first();
    QCOMPARE(VueltasCopia(copia).size(), 5);
    QVERIFY(QFile::remove(copia));
    QSignalSpy titulos(&ventana, &QWidget::windowTitleChanged);
    QVERIFY(Esperar([&] { return titulos.count() >= 6; }));
    QVERIFY2(Copias().isEmpty(), "a failed attempt wrote the copy again");

    QVERIFY(servidor.listen(QHostAddress::LocalHost, puerto));
    QVERIFY(par.Aceptar());
    par.Enviar(Trama(CrearEstado(QStringLiteral("GP"), Competidores, LineasTarvel(0, 9))) +
               VueltasTarvel(9, 12) + Trama(CrearFin()));
    QVERIFY(Esperar([&] { return !Copias().isEmpty(); }));
    ventana.close();
    QCOMPARE(Copias(), QStringList{copia});
    QCOMPARE(VueltasCopia(copia), LineasTarvel(0, 12));
}

// Closing windows with a settings folder that cannot be written opens no box while they go; each
// failure is told once, from the event loop.
void TestCopiaVivo::cerrarSinPoderGuardarAjustes()
{
    QStringList avisos;
    ErrorReporter::setHandler([&](const QString &mensaje) { avisos << mensaje; });
    QVERIFY(test::writeFile(carpeta->filePath(QStringLiteral("fichero")), "x"));
    FijarCarpetaConfiguracion(carpeta->filePath(QStringLiteral("fichero/ajustes")));
    {
        ManualClock reloj;
        auto primera = std::make_unique<TFrmListaVueltas>(reloj);
        auto segunda = std::make_unique<TFrmListaVueltas>(reloj);
        primera->close();
        primera.reset();
        segunda.reset();
    }
    QVERIFY(avisos.isEmpty());
    QCoreApplication::processEvents();
    QVERIFY(!avisos.isEmpty());
    QCOMPARE(QSet<QString>(avisos.begin(), avisos.end()).size(), avisos.size());
    initTestCase();
}

QTEST_MAIN(TestCopiaVivo)
#include "test_copia_vivo.moc"

/*
 * Tests ServidorWeb, the viewer's HTTP and WebSocket server, against a race published by a
 * TFrmListaVueltas window. Before each test, init builds a fresh RegistroCarreras, a server on it
 * bound to a free loopback port, and a window that publishes its race into the registry. Tests
 * drive the race through the window's Tarvel* calls or by opening a sample file, and move the
 * shared ManualClock by hand. Requests go out as raw bytes over QTcpSocket (Pedir, Get) or as live
 * pages over QWebSocket (Pagina). The checks cover JSON matching the CLI export, error statuses,
 * cached pictures, translated texts, live event order, a delayed server, connection limits, a page
 * that never reads, and closing the window.
 */
#include "base/clock.h"
#include "base/global.h"
#include "base/inifile.h"
#include "base/translator.h"
#include "common/testsupport.h"
#include "displays/registrocarreras.h"
#include "displays/videobanner.h"
#include "model/vueltacorredor.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/uiseams.h"
#include "web/servidorweb.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <algorithm>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace quenlap;

namespace {

// One second as a fraction of a day, which is how FormatearLineaVuelta takes its times. For
// example, 5 seconds becomes 5 / 86400.
constexpr double Segundo = 1.0 / 86400.0;
// Milliseconds given to each QTest::qWaitFor.
constexpr int Espera = 10000;

// Takes the race time and lap time in seconds and converts them with Segundo; the last two
// arguments are always empty and 0 here.
QString Linea(int numero, const QString &nombre, int vuelta, double carrera, double tiempo)
{
    return FormatearLineaVuelta(numero, nombre, vuelta, carrera * Segundo, tiempo * Segundo,
                                QString(), 0);
}

// estado stays 0 when no connection was made or nothing usable arrived.
struct Respuesta
{
    int estado = 0;
    QByteArray cuerpo;
};

// One request as raw bytes; the answer once the server closes.
Respuesta Pedir(quint16 puerto, const QByteArray &peticion)
{
    QTcpSocket socket;
    QByteArray recibido;
    // Bytes are collected as they arrive, because the server may send them before it closes.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { recibido += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, puerto);
    // If no connection is made in time, the empty Respuesta is returned with estado 0.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, Espera))
        return {};
    socket.write(peticion);
    (void)QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; },
                          Espera);
    recibido += socket.readAll();
    Respuesta respuesta;
    // The status code is at bytes 9 to 11 of the status line. For example, "HTTP/1.1 404 Not
    // Found" gives "404", and an empty reply gives 0.
    respuesta.estado = recibido.mid(9, 3).toInt();
    // The body is everything after the blank line that ends the headers.
    respuesta.cuerpo = recibido.mid(recibido.indexOf("\r\n\r\n") + 4);
    return respuesta;
}

Respuesta Get(quint16 puerto, const QByteArray &ruta)
{
    // Depends on the server closing after each answer, since Pedir only returns once the
    // connection is closed or the wait runs out.
    return Pedir(puerto, "GET " + ruta + " HTTP/1.1\r\nHost: x\r\n\r\n");
}

QJsonValue Json(const QByteArray &texto)
{
    // The reply is parsed as an array when it is one, and as an object otherwise; text that is not
    // JSON gives an empty object.
    return QJsonDocument::fromJson(texto).isArray()
               ? QJsonValue(QJsonDocument::fromJson(texto).array())
               : QJsonValue(QJsonDocument::fromJson(texto).object());
}

// A page's live connection: every message it got.
struct Pagina
{
    QWebSocket socket;
    QList<QJsonObject> mensajes;
    QString motivoCierre;
    bool cerrado = false;

    explicit Pagina(const QUrl &url)
    {
        // Every text message is kept as a JSON object, in order of arrival; text that is not an
        // object is stored as an empty object.
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString &m) {
            mensajes << QJsonDocument::fromJson(m.toUtf8()).object();
        });
        // The close reason is saved on disconnect, so a test can check why the server ended the
        // page.
        QObject::connect(&socket, &QWebSocket::disconnected, [this] {
            cerrado = true;
            motivoCierre = socket.closeReason();
        });
        // The connection opens asynchronously, so tests wait until mensajes fills up.
        socket.open(url);
    }
    QStringList Eventos() const
    {
        QStringList nombres;
        for (const QJsonObject &m : mensajes)
            nombres << m.value(u"event").toString();
        return nombres;
    }
};

} // namespace

class TestServidorWeb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void apiComoLaExportacion();
    void peticionesMalas_data();
    void peticionesMalas();
    void vueltasDesde();
    void imagenesDelMarcador_data();
    void imagenesDelMarcador();
    void logoDeLosAjustes();
    void medidasDelMarcador();
    void recepcionYMomentoDelReloj();
    void textosEnElIdiomaDelVisor_data();
    void textosEnElIdiomaDelVisor();
    void enVivoSinHuecosNiRepetidas();
    void retrasoMuestraLaCarreraDeAntes();
    void demasiadasConexionesOciosas();
    void muchasPaginasSiguenTrasElPlazoDePeticion();
    void unaPaginaQueNoLeeSeCae();
    void cerrarLaVentanaTerminaLasPaginas();
    void monitorComoLosAjustes();
    void imagenesDelMonitor_data();
    void imagenesDelMonitor();

private:
    AjustesWeb Ajustes(int retraso = 0) const;
    // Ajustes asks for port 0, so the actual port is read back from the running server.
    quint16 Puerto() const { return servidor->Puerto(); }
    // Live endpoint of the race held in id, on the main server.
    QUrl Vivo() const
    {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1/api/race/%2/live").arg(Puerto()).arg(id));
    }

    // Temporary configuration folder, made the settings folder in initTestCase, so ini files
    // written by tests stay inside it.
    QTemporaryDir ajustes;
    // Fixed start time. Tests call advanceMs to move it, and nothing else makes it move.
    ManualClock reloj{QDateTime(QDate(2026, 5, 1), QTime(10, 0))};
    // Created in init and destroyed in cleanup in reverse order, so the registry outlives the
    // server built on it.
    std::unique_ptr<RegistroCarreras> registro;
    std::unique_ptr<ServidorWeb> servidor;
    std::unique_ptr<TFrmListaVueltas> ventana;
    // Id of the race the window published in init; requests and live URLs are built from it.
    int id = 0;
};

void TestServidorWeb::initTestCase()
{
    // 600 clients and their 600 server ends in one process.
    rlimit limite{};
    // Raises the soft limit on open files to 4096, but no higher than the hard limit, and never
    // lowers it. For example, soft 1024 with hard 2048 becomes 2048, and soft 8192 stays 8192.
    getrlimit(RLIMIT_NOFILE, &limite);
    limite.rlim_cur = std::max<rlim_t>(limite.rlim_cur, std::min<rlim_t>(limite.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &limite);
    QVERIFY(ajustes.isValid());
    FijarCarpetaConfiguracion(ajustes.path());
    FijarAjustesFormato(FormatSettings());
    ui::MessageBox::setAnswerAll(QMessageBox::Ok);
}

AjustesWeb TestServidorWeb::Ajustes(int retraso) const
{
    AjustesWeb web;
    web.Activo = true;
    // Port 0 lets the server pick any free loopback port; Puerto() reads back the one chosen.
    web.Puerto = 0; // any free loopback port
    // Passed straight to Retraso: retrasoMuestraLaCarreraDeAntes passes 5 for a server five
    // seconds behind.
    web.Retraso = retraso;
    return web;
}

void TestServidorWeb::init()
{
    registro = std::make_unique<RegistroCarreras>();
    servidor = std::make_unique<ServidorWeb>(*registro, reloj);
    // Every test needs a running server, so a failure to start stops the test here.
    QVERIFY(servidor->Iniciar(Ajustes()));
    ventana = std::make_unique<TFrmListaVueltas>(reloj);
    ventana->Publicar(*registro);
    // Assumes Publicar has put exactly this window's race into the registry, and takes its id.
    id = registro->Carreras().front()->Id();
}

void TestServidorWeb::cleanup()
{
    ventana.reset();
    servidor.reset();
    registro.reset();
}

void TestServidorWeb::apiComoLaExportacion()
{
    const QString fichero = QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat");
    ventana->AbrirFichero(fichero);
    const test::ProgramRun exportada =
        test::runProgram(QStringLiteral("quenlap-cli"), {QStringLiteral("export"), fichero}, 60000);
    QCOMPARE(exportada.exitCode, 0);
    const QJsonObject esperada = Json(exportada.output).toObject();

    const Respuesta respuesta = Get(Puerto(), "/api/race/" + QByteArray::number(id));
    QCOMPARE(respuesta.estado, 200);
    const QJsonObject carrera = Json(respuesta.cuerpo).toObject();
    // Only these four fields are compared; file, state and clock are checked separately because
    // they are expected to differ from the export.
    for (const char *campo : {"descartarPrimera", "error", "laps", "competitors"})
        QCOMPARE(carrera.value(QLatin1String(campo)), esperada.value(QLatin1String(campo)));
    // The copy's name only: where it lives on the viewer's computer is nobody's business.
    QCOMPARE(carrera.value(u"file").toString(), QStringLiteral("sample-race.dat"));
    QCOMPARE(carrera.value(u"state").toString(), QStringLiteral("finished"));
    // No clock ran: the race ends at the time of its last lap (02:59.468), as "render monitor"
    // says.
    QCOMPARE(carrera.value(u"clock").toObject().value(u"text").toString(),
             QStringLiteral("02:59.4"));

    // The race list must hold just the window's race, under the same id and file name.
    const QJsonArray carreras = Json(Get(Puerto(), "/api/races").cuerpo).toArray();
    QCOMPARE(carreras.size(), 1);
    QCOMPARE(carreras[0].toObject().value(u"id").toInt(), id);
    QCOMPARE(carreras[0].toObject().value(u"file").toString(), QStringLiteral("sample-race.dat"));
}

void TestServidorWeb::peticionesMalas_data()
{
    QTest::addColumn<QByteArray>("peticion");
    QTest::addColumn<int>("estado");
    // A 5000-character path must get 414, an over-long URL.
    QTest::newRow("over-long URL") << "GET /" + QByteArray(5000, 'a') + " HTTP/1.1\r\n\r\n" << 414;
    // A 9000-byte header must get 431, headers too large.
    QTest::newRow("over-long headers")
        << "GET / HTTP/1.1\r\nX: " + QByteArray(9000, 'b') + "\r\n\r\n"
        << 431;
    QTest::newRow("bad method") << QByteArray("DELETE /api/races HTTP/1.1\r\n\r\n") << 405;
    // A request that announces a body must get 413, even though it is a GET.
    QTest::newRow("a body") << QByteArray("GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcde")
                            << 413;
    // Climbing out of /static, written plainly or percent-encoded, must get 400.
    QTest::newRow("/../") << QByteArray("GET /static/../../etc/passwd HTTP/1.1\r\n\r\n") << 400;
    QTest::newRow("encoded /../") << QByteArray("GET /static/%2e%2e/web.qrc HTTP/1.1\r\n\r\n")
                                  << 400;
    QTest::newRow("not HTTP") << QByteArray("hello there\r\n\r\n") << 400;
    // In this row and the "bad since" row, "/race/1/" is swapped for the real id in
    // peticionesMalas, so the error comes from the page or the query and not from a missing race.
    QTest::newRow("unknown page") << QByteArray("GET /race/1/nothing HTTP/1.1\r\n\r\n") << 404;
    // Left as it is: "/race/999" does not contain "/race/1/", so 999 stays, a race that does not
    // exist.
    QTest::newRow("no such race") << QByteArray("GET /api/race/999 HTTP/1.1\r\n\r\n") << 404;
    QTest::newRow("bad since") << QByteArray("GET /api/race/1/laps?since=x HTTP/1.1\r\n\r\n")
                               << 400;
    QTest::newRow("unknown picture")
        << QByteArray("GET /api/scoreboard/flag.png HTTP/1.1\r\n\r\n") << 404;
    // Both width and height must be valid numbers within limits: too large, zero, or not a number
    // all get 400.
    QTest::newRow("picture too big")
        << QByteArray("GET /api/scoreboard/logo.png?w=100000&h=20 HTTP/1.1\r\n\r\n") << 400;
    QTest::newRow("picture of no size")
        << QByteArray("GET /api/scoreboard/clock.png?w=0&h=20 HTTP/1.1\r\n\r\n") << 400;
    QTest::newRow("picture size not a number")
        << QByteArray("GET /api/scoreboard/clock.png?w=x&h=20 HTTP/1.1\r\n\r\n") << 400;
    QTest::newRow("layout of a bad size")
        << QByteArray("GET /api/scoreboard/layout?size=-3 HTTP/1.1\r\n\r\n") << 400;
    // A font name of 100 characters is refused, as is a negative size.
    QTest::newRow("layout of an over-long font name")
        << "GET /api/scoreboard/layout?font=" + QByteArray(100, 'f') + " HTTP/1.1\r\n\r\n"
        << 400;
}

void TestServidorWeb::peticionesMalas()
{
    QFETCH(QByteArray, peticion);
    QFETCH(int, estado);
    // replace changes the fetched copy in place, and only rows containing "/race/1/" are affected.
    QCOMPARE(Pedir(Puerto(), peticion.replace("/race/1/", "/race/" + QByteArray::number(id) + "/"))
                 .estado,
             estado);
    // The viewer goes on.
    QCOMPARE(Get(Puerto(), "/api/races").estado, 200);
}

void TestServidorWeb::vueltasDesde()
{
    ventana->AbrirFichero(QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat"));
    const QByteArray base = "/api/race/" + QByteArray::number(id);
    const QJsonArray todas = Json(Get(Puerto(), base + "/laps").cuerpo).toArray();
    // since is the zero-based index of the first lap returned. The sample has 197 laps, so
    // since=190 returns laps 190 to 196, which is 7.
    const QJsonArray desde = Json(Get(Puerto(), base + "/laps?since=190").cuerpo).toArray();
    QCOMPARE(todas.size(), 197);
    QCOMPARE(desde.size(), 7);
    QCOMPARE(desde[0], todas[190]);
    // A since past the last lap gives an empty array rather than an error.
    QCOMPARE(Json(Get(Puerto(), base + "/laps?since=500").cuerpo).toArray().size(), 0);
}

void TestServidorWeb::imagenesDelMarcador_data()
{
    QTest::addColumn<QByteArray>("ruta");
    QTest::addColumn<QSize>("tamano");
    // The window's pictures at its own font, Calibri of 16 points.
    QFont fuente(u"Calibri"_qs);
    fuente.setPointSize(16);
    const TVideoBanner marcador(reloj, fuente);
    QTest::newRow("logo as asked")
        << QByteArray("/api/scoreboard/logo.png?w=150&h=24") << QSize(150, 24);
    QTest::newRow("clock as asked")
        << QByteArray("/api/scoreboard/clock.png?w=134&h=26") << QSize(134, 26);
    QTest::newRow("logo at the window's size")
        << QByteArray("/api/scoreboard/logo.png") << marcador.LogoArea().size();
    QTest::newRow("clock at the window's size")
        << QByteArray("/api/scoreboard/clock.png") << marcador.ClockArea().size();
}

// The scoreboard window's pictures, painted at the size the page shows them.
void TestServidorWeb::imagenesDelMarcador()
{
    QFETCH(QByteArray, ruta);
    QFETCH(QSize, tamano);
    const Respuesta respuesta = Get(Puerto(), ruta);
    QCOMPARE(respuesta.estado, 200);
    const QImage imagen = QImage::fromData(respuesta.cuerpo, "PNG");
    QCOMPARE(imagen.size(), tamano);
    // Made once: the same size again is the same picture.
    QCOMPARE(Get(Puerto(), ruta).cuerpo, respuesta.cuerpo);
    const Respuesta cabeza = Pedir(Puerto(), "HEAD " + ruta + " HTTP/1.1\r\n\r\n");
    QCOMPARE(cabeza.estado, 200);
    QVERIFY(cabeza.cuerpo.isEmpty());
}

// The window shows the logo file of its settings, stretched pixel by pixel; so does the page.
void TestServidorWeb::logoDeLosAjustes()
{
    // A 2 × 1 picture, red on the left and blue on the right. Stretched to 8 × 4, pixels x = 0 to
    // 3 must be red and x = 4 to 7 blue, with no blending between them.
    QImage propio(2, 1, QImage::Format_RGB32);
    propio.setPixel(0, 0, qRgb(255, 0, 0));
    propio.setPixel(1, 0, qRgb(0, 0, 255));
    const QString fichero = ajustes.filePath(u"logo.png"_qs);
    QVERIFY(propio.save(fichero));
    {
        IniFile ini(RutaTarvelIni());
        ini.writeString(u"VideoBanner"_qs, u"Logo"_qs, fichero);
    }
    const QImage imagen =
        QImage::fromData(Get(Puerto(), "/api/scoreboard/logo.png?w=8&h=4").cuerpo, "PNG");
    // The ini file is removed before the checks, since a failing QCOMPARE returns at once and
    // would otherwise leave the setting for later tests.
    QFile::remove(RutaTarvelIni());
    QCOMPARE(imagen.size(), QSize(8, 4));
    QCOMPARE(imagen.pixel(3, 3), qRgb(255, 0, 0));
    QCOMPARE(imagen.pixel(4, 0), qRgb(0, 0, 255));
}

// The page lays its strip out with the window's own measures of the font.
void TestServidorWeb::medidasDelMarcador()
{
    const Respuesta respuesta = Get(Puerto(), "/api/scoreboard/layout?font=Calibri&size=20");
    QCOMPARE(respuesta.estado, 200);
    const QJsonObject medidas = Json(respuesta.cuerpo).toObject();
    QFont fuente(u"Calibri"_qs);
    fuente.setPointSize(20);
    const TVideoBanner marcador(reloj, fuente);
    QCOMPARE(medidas.value(u"column").toInt(), marcador.ColumnWidth());
    QCOMPARE(medidas.value(u"line").toInt(), marcador.LineHeight());
    QCOMPARE(medidas.value(u"legend").toInt(), marcador.LegendWidth());
    QCOMPARE(medidas[u"fonts"][u"text"][u"height"].toInt(), marcador.LineHeight());
    QCOMPARE(medidas[u"fonts"][u"clock"][u"height"].toInt(),
             QFontMetrics(marcador.ClockFont()).height());
    // Without a font: the window's, from its settings.
    const QJsonObject propias = Json(Get(Puerto(), "/api/scoreboard/layout").cuerpo).toObject();
    QCOMPARE(propias.value(u"font").toString(), u"Calibri"_qs);
    QCOMPARE(propias.value(u"size").toInt(), 16);
}

// What the page needs to say "STOP" as the window does: when each competitor's last lap arrived
// and the moment the race stands at, on the same clock.
void TestServidorWeb::recepcionYMomentoDelReloj()
{
    // One competitor, number 7, then the race starts. Its first lap arrives at llegada, and the
    // clock then moves 3 seconds.
    ventana->TarvelEstado(QStringLiteral("Final"), {QStringLiteral("7\t1\tAna")}, {});
    ventana->TarvelInicio(QStringLiteral("Final"), 0);
    const QDateTime llegada = reloj.now();
    ventana->TarvelVuelta(Linea(7, QStringLiteral("Ana"), 1, 5, 5));
    reloj.advanceMs(3000);
    const QJsonObject carrera =
        Json(Get(Puerto(), "/api/race/" + QByteArray::number(id)).cuerpo).toObject();
    const QJsonObject ana = carrera.value(u"competitors").toArray()[0].toObject();
    // ultimaRecepcion keeps the lap's arrival time, while clock.now shows the moment of the
    // request, 3000 ms later, on the same clock.
    QCOMPARE(QDateTime::fromString(ana.value(u"ultimaRecepcion").toString(), Qt::ISODateWithMs),
             llegada);
    QCOMPARE(QDateTime::fromString(carrera[u"clock"][u"now"].toString(), Qt::ISODateWithMs),
             llegada.addMSecs(3000));
}

void TestServidorWeb::textosEnElIdiomaDelVisor_data()
{
    // idioma is the language selected; lang is the short code the page must report. For example,
    // "de_DE" gives "de".
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("piloto");
    QTest::addColumn<QString>("enMarcha");
    QTest::newRow("Spanish") << u"es"_qs << u"es"_qs << u"Piloto"_qs << u"En marcha"_qs;
    QTest::newRow("German") << u"de_DE"_qs << u"de"_qs << u"Fahrer"_qs << u"Läuft"_qs;
}

// Read at each request: a page loaded after the user switches language speaks the new one.
void TestServidorWeb::textosEnElIdiomaDelVisor()
{
    QFETCH(QString, idioma);
    QFETCH(QString, lang);
    QFETCH(QString, piloto);
    QFETCH(QString, enMarcha);
    // The language is switched just before the request, so a correct answer shows the texts are
    // read at request time and not kept from an earlier one.
    Translator traductor;
    traductor.useLanguage(idioma);
    const Respuesta respuesta = Get(Puerto(), "/static/texts.js");
    QCOMPARE(respuesta.estado, 200);
    const QByteArray inicio = "const QuenlapTexts = ";
    // If the prefix is missing, indexOf gives -1 and desde ends up below the prefix's size, which
    // the check below catches.
    const qsizetype desde = respuesta.cuerpo.indexOf(inicio) + inicio.size();
    QVERIFY(desde >= inicio.size());
    QVERIFY(respuesta.cuerpo.endsWith(";\n"));
    QJsonParseError error{};
    const QJsonObject textos =
        QJsonDocument::fromJson(respuesta.cuerpo.mid(desde).chopped(2), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(textos.value(u"lang").toString(), lang);
    QCOMPARE(textos.value(u"texts")[u"Piloto"].toString(), piloto);
    QCOMPARE(textos.value(u"texts")[u"En marcha"].toString(), enMarcha);
}

void TestServidorWeb::enVivoSinHuecosNiRepetidas()
{
    // Two competitors, and Ana's first lap (index 0) is already in the race before any page
    // connects.
    ventana->TarvelEstado(QStringLiteral("Final"),
                          {QStringLiteral("7\t1\tAna"), QStringLiteral("8\t2\tBea")},
                          {Linea(7, QStringLiteral("Ana"), 1, 5, 5)});
    ventana->TarvelInicio(QStringLiteral("Final"), 0);
    Pagina primera(Vivo());
    // The first page's opening message is the race as it stands ("estado").
    QVERIFY(QTest::qWaitFor([&] { return !primera.mensajes.isEmpty(); }, Espera));
    // Bea's lap is index 1 and reaches only the first page.
    ventana->TarvelVuelta(Linea(8, QStringLiteral("Bea"), 1, 6, 6));
    // A page cut off and connecting again is given the race as it stands, then what follows.
    Pagina segunda(Vivo());
    QVERIFY(QTest::qWaitFor([&] { return !segunda.mensajes.isEmpty(); }, Espera));
    // Ana's second lap is index 2 and reaches both pages. The second page's snapshot already holds
    // laps 0 and 1, so it must neither miss nor repeat any lap.
    ventana->TarvelVuelta(Linea(7, QStringLiteral("Ana"), 2, 10, 5));
    QVERIFY(QTest::qWaitFor([&] { return segunda.mensajes.size() >= 2; }, Espera));
    QVERIFY(QTest::qWaitFor([&] { return primera.mensajes.size() >= 3; }, Espera));

    QCOMPARE(primera.Eventos().join(u' '), QStringLiteral("estado vuelta vuelta"));
    QCOMPARE(segunda.Eventos().join(u' '), QStringLiteral("estado vuelta"));
    const QJsonObject foto = segunda.mensajes[0].value(u"race").toObject();
    QCOMPARE(foto.value(u"laps").toArray().size(), 2);
    QCOMPARE(segunda.mensajes[1].value(u"index").toInt(), 2);
    QCOMPARE(primera.mensajes[1].value(u"index").toInt(), 1);
    const QJsonObject vuelta = segunda.mensajes[1];
    QCOMPARE(vuelta.value(u"v").toString(), Linea(7, QStringLiteral("Ana"), 2, 10, 5));
    QCOMPARE(vuelta.value(u"lap").toObject().value(u"vuelta").toInt(), 2);
    QCOMPARE(vuelta.value(u"state").toString(), QStringLiteral("running"));
    // Ana, with two laps, must lead the standings sent with her lap.
    QCOMPARE(vuelta.value(u"standings").toArray()[0].toObject().value(u"numero").toInt(), 7);
    primera.socket.close();
    segunda.socket.close();
    QVERIFY(QTest::qWaitFor([&] { return primera.cerrado && segunda.cerrado; }, Espera));
}

void TestServidorWeb::retrasoMuestraLaCarreraDeAntes()
{
    // Two servers on the same races: one live, one five seconds behind.
    ServidorWeb retrasado(*registro, reloj);
    QVERIFY(retrasado.Iniciar(Ajustes(5)));
    const QByteArray ruta = "/api/race/" + QByteArray::number(id);
    ventana->TarvelEstado(QStringLiteral("Final"), {QStringLiteral("7\t1\tAna")}, {});
    ventana->TarvelInicio(QStringLiteral("Final"), 0);
    QList<QByteArray> enVivo;
    // One lap per second for six seconds, saving the live server's answer after each one. The page
    // on the delayed server connects at second 6.
    for (int vuelta = 1; vuelta <= 6; ++vuelta) {
        reloj.advanceMs(1000);
        ventana->TarvelVuelta(Linea(7, QStringLiteral("Ana"), vuelta, vuelta * 4.0, 4));
        enVivo << Get(Puerto(), ruta).cuerpo;
    }
    Pagina pagina(
        QUrl(QStringLiteral("ws://127.0.0.1:%1/api/race/%2/live").arg(retrasado.Puerto()).arg(id)));
    QVERIFY(QTest::qWaitFor([&] { return !pagina.mensajes.isEmpty(); }, Espera));
    for (int segundo = 1; segundo <= 5; ++segundo) {
        reloj.advanceMs(1000);
        ventana->TarvelVuelta(Linea(7, QStringLiteral("Ana"), 6 + segundo, (6 + segundo) * 4.0, 4));
        enVivo << Get(Puerto(), ruta).cuerpo;
        // The race of five seconds before, clock included.
        QCOMPARE(Get(retrasado.Puerto(), ruta).cuerpo, enVivo[enVivo.size() - 6]);
    }
    retrasado.Soltar();
    // The page joined at second 6, which shows second 1 on the delayed server, when only lap 0
    // existed. Laps 1 to 5 then follow one by one, so message 5 carries index 5.
    QVERIFY(QTest::qWaitFor([&] { return pagina.mensajes.size() >= 6; }, Espera));
    QCOMPARE(pagina.mensajes[0].value(u"race").toObject().value(u"laps").toArray().size(), 1);
    QCOMPARE(pagina.mensajes[5].value(u"index").toInt(), 5);
    pagina.socket.close();
    QVERIFY(QTest::qWaitFor([&] { return pagina.cerrado; }, Espera));
}

void TestServidorWeb::demasiadasConexionesOciosas()
{
    // Idle connections are closed 5 seconds after connecting if no request has arrived.
    servidor->PonerEsperaPeticion(5000);
    std::vector<std::unique_ptr<QTcpSocket>> ociosas;
    int rechazadas = 0;
    for (int i = 0; i < 600; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        // peek leaves the bytes unread, so the check sees only the start of what the server sent.
        QObject::connect(socket.get(), &QTcpSocket::readyRead, [&, s = socket.get()] {
            if (s->peek(12).startsWith("HTTP/1.1 503"))
                ++rechazadas;
        });
        socket->connectToHost(QHostAddress::LocalHost, Puerto());
        ociosas.push_back(std::move(socket));
    }
    // Of 600 connections that never send anything, 100 must be turned away with 503 while the rest
    // are held, up to MaxClientes.
    QVERIFY(QTest::qWaitFor([&] { return rechazadas == 100; }, 30000));
    QCOMPARE(servidor->Clientes(), ServidorWeb::MaxClientes);
    // The idle ones are turned away in time, and the viewer answers again.
    QVERIFY(QTest::qWaitFor([&] { return servidor->Clientes() == 0; }, 30000));
    QCOMPARE(Get(Puerto(), "/api/races").estado, 200);
}

void TestServidorWeb::muchasPaginasSiguenTrasElPlazoDePeticion()
{
    ventana->TarvelEstado(QStringLiteral("Final"), {QStringLiteral("7\t1\tAna")}, {});
    ventana->TarvelInicio(QStringLiteral("Final"), 0);
    std::vector<std::unique_ptr<Pagina>> paginas;
    // todas is true when the condition holds for every page.
    const auto todas = [&](auto condicion) {
        return std::all_of(paginas.begin(), paginas.end(),
                           [&](const std::unique_ptr<Pagina> &p) { return condicion(*p); });
    };
    // More pages than half the limit.
    for (int i = 0; i < 300; ++i)
        paginas.push_back(std::make_unique<Pagina>(Vivo()));
    // 300 pages are opened; each must get its opening snapshot within 60 seconds.
    QVERIFY(QTest::qWaitFor(
        [&] { return todas([](const Pagina &p) { return !p.mensajes.isEmpty(); }); }, 60000));
    // One more, still a WebSocket well after its request had to arrive.
    servidor->PonerEsperaPeticion(1000);
    paginas.push_back(std::make_unique<Pagina>(Vivo()));
    QVERIFY(QTest::qWaitFor([&] { return !paginas.back()->mensajes.isEmpty(); }, Espera));
    QTest::qWait(1500);
    QCOMPARE(servidor->EnVivo(), 301);
    ventana->TarvelVuelta(Linea(7, QStringLiteral("Ana"), 1, 5, 5));
    QVERIFY(QTest::qWaitFor(
        [&] { return todas([](const Pagina &p) { return p.mensajes.size() == 2; }); }, 30000));
    // Every page, old and new, must get the first lap (index 0) as its second message and stay
    // open.
    QVERIFY(todas(
        [](const Pagina &p) { return !p.cerrado && p.mensajes[1].value(u"index").toInt() == 0; }));
    for (const std::unique_ptr<Pagina> &pagina : paginas)
        pagina->socket.close();
    QVERIFY(
        QTest::qWaitFor([&] { return todas([](const Pagina &p) { return p.cerrado; }); }, Espera));
}

void TestServidorWeb::unaPaginaQueNoLeeSeCae()
{
    ventana->AbrirFichero(QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat"));
    // A handshake, and then nothing read, ever.
    QTcpSocket sordo;
    // A one-byte read buffer keeps this client from taking in what the server sends, so the
    // server's send buffer for it fills up.
    sordo.setReadBufferSize(1);
    sordo.connectToHost(QHostAddress::LocalHost, Puerto());
    QVERIFY(sordo.waitForConnected(Espera));
    // A complete WebSocket handshake sent by hand; nothing is ever read from the socket after it.
    sordo.write("GET /api/race/" + QByteArray::number(id) +
                "/live HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    Pagina lectora(Vivo());
    QVERIFY(QTest::qWaitFor([&] { return servidor->EnVivo() == 2; }, Espera));
    const CarreraAbierta &carrera = *registro->Carreras().front();
    // Each picture of the race is some 40 KB: the socket buffers fill, then 1 MiB waits. The
    // page that reads gets every one.
    for (int enviadas = 1; servidor->EnVivo() == 2 && enviadas < 2000; ++enviadas) {
        servidor->Instantanea(carrera);
        // The reading page counts one more message than snapshots sent, because its first message
        // was the snapshot it got on connecting.
        QVERIFY(QTest::qWaitFor([&] { return lectora.mensajes.size() == enviadas + 1; }, Espera));
    }
    // The client that never read must have been dropped, while the reading page stays connected
    // and has missed nothing.
    QCOMPARE(servidor->EnVivo(), 1);
    QVERIFY(!lectora.cerrado);
    lectora.socket.close();
    QVERIFY(QTest::qWaitFor([&] { return lectora.cerrado; }, Espera));
}

void TestServidorWeb::cerrarLaVentanaTerminaLasPaginas()
{
    ventana->TarvelEstado(QStringLiteral("Final"), {QStringLiteral("7\t1\tAna")}, {});
    ventana->TarvelInicio(QStringLiteral("Final"), 0);
    Pagina pagina(Vivo());
    QVERIFY(QTest::qWaitFor([&] { return !pagina.mensajes.isEmpty(); }, Espera));
    // Destroying the window must end its race for the pages: a final "fin" message in the
    // "finished" state, a close with reason "finished", and the race gone from the API.
    ventana.reset();
    QVERIFY(QTest::qWaitFor([&] { return pagina.cerrado; }, Espera));
    QCOMPARE(pagina.mensajes.last().value(u"event").toString(), QStringLiteral("fin"));
    QCOMPARE(pagina.mensajes.last().value(u"state").toString(), QStringLiteral("finished"));
    QCOMPARE(pagina.motivoCierre, QStringLiteral("finished"));
    QCOMPARE(Get(Puerto(), "/api/race/" + QByteArray::number(id)).estado, 404);
}

void TestServidorWeb::monitorComoLosAjustes()
{
    // Written to RutaQuenlapIni; the server is expected to read these values at each request,
    // since it is already running.
    IniFile ini(RutaQuenlapIni());
    const QString seccion = QStringLiteral("MONITOR");
    ini.writeBool(seccion, QStringLiteral("TiempoTotal"), false);
    ini.writeBool(seccion, QStringLiteral("Numero"), true);
    ini.writeString(seccion, QStringLiteral("ColorCabeceraMonitor"), QStringLiteral("clRed"));
    ini.writeString(QStringLiteral("COLORES"), QStringLiteral("VueltaRapida"),
                    QStringLiteral("$0000FF00"));

    const Respuesta respuesta = Get(Puerto(), "/api/monitor");
    QCOMPARE(respuesta.estado, 200);
    const QJsonObject monitor = Json(respuesta.cuerpo).toObject();
    QStringList titulos, campos;
    for (const QJsonValue &columna : monitor.value(u"columns").toArray()) {
        titulos << columna.toObject().value(u"caption").toString();
        campos << columna.toObject().value(u"field").toString();
    }
    // The captions are expected in this order once the settings above are written.
    QCOMPARE(titulos.join(u' '), QStringLiteral("P N NAME LAPS DIFF GAP LAST BEST MEAN EST"));
    QCOMPARE(campos.last(), QStringLiteral("vueltasEstimadas"));
    const QJsonObject colores = monitor.value(u"colors").toObject();
    QCOMPARE(colores.value(u"header").toString(), QStringLiteral("#ff0000"));
    QCOMPARE(colores.value(u"fastest").toString(), QStringLiteral("#00ff00"));
    // text2 is not written here, so its value comes from the server's defaults.
    QCOMPARE(colores.value(u"text2").toString(), QStringLiteral("#ffff00"));
    QVERIFY(monitor.value(u"background").toBool());

    // No background file: a white table and no picture for it.
    ini.writeString(seccion, QStringLiteral("FicheroFondoMonitor"), QString());
    QVERIFY(!Json(Get(Puerto(), "/api/monitor").cuerpo).toObject().value(u"background").toBool());
    QCOMPARE(Get(Puerto(), "/api/monitor/background").estado, 404);
    // Erased so later tests see default monitor settings.
    ini.eraseSection(seccion);
    ini.eraseSection(QStringLiteral("COLORES"));
}

void TestServidorWeb::imagenesDelMonitor_data()
{
    QTest::addColumn<QByteArray>("ruta");
    QTest::addColumn<QSize>("tamano");
    QTest::newRow("background") << QByteArray("/api/monitor/background") << QSize(1920, 1080);
    QTest::newRow("strip") << QByteArray("/api/monitor/strip") << QSize(1920, 124);
    QTest::newRow("clock running") << QByteArray("/api/monitor/clock/running") << QSize(281, 81);
    QTest::newRow("laps stopped") << QByteArray("/api/monitor/laps/stopped") << QSize(214, 81);
    // Rows with an invalid QSize expect 404: an unknown state, an unknown picture, or a path that
    // only starts with "/api/monitor".
    QTest::newRow("unknown state") << QByteArray("/api/monitor/laps/flying") << QSize();
    QTest::newRow("unknown picture") << QByteArray("/api/monitor/logo") << QSize();
    QTest::newRow("no separator") << QByteArray("/api/monitorx") << QSize();
}

void TestServidorWeb::imagenesDelMonitor()
{
    QFETCH(QByteArray, ruta);
    QFETCH(QSize, tamano);
    const Respuesta respuesta = Get(Puerto(), ruta);
    QCOMPARE(respuesta.estado, tamano.isValid() ? 200 : 404);
    if (!tamano.isValid())
        return;
    // Checks the PNG file signature before decoding the picture.
    QVERIFY(respuesta.cuerpo.startsWith("\x89PNG"));
    QCOMPARE(QImage::fromData(respuesta.cuerpo, "PNG").size(), tamano);
    // Kept, not drawn again: the same bytes; HEAD tells their length without them.
    QCOMPARE(Get(Puerto(), ruta).cuerpo, respuesta.cuerpo);
    // HEAD must return 200 with no body for the same picture.
    const Respuesta cabeza = Pedir(Puerto(), "HEAD " + ruta + " HTTP/1.1\r\nHost: x\r\n\r\n");
    QCOMPARE(cabeza.estado, 200);
    QVERIFY(cabeza.cuerpo.isEmpty());
}

QTEST_MAIN(TestServidorWeb)
#include "test_servidorweb.moc"

/*
 * Tests TDSRouter, which takes pieces of a byte stream and pulls out one CR LF terminated record
 * per Procesar call. Each call returns the record's kind (1 ST1, 2 ST2, 3 ST3, 4 LAP, 5 END, 6
 * UNK, 0 for none) and keeps unfinished text in Pendiente. Records already buffered come out on
 * later calls with an empty piece, which Notificacion makes up to 1001 times. Each test runs in a
 * fresh temporary current directory with a manual clock set to Momento, so the lazily created log
 * has the known name NombreLog and predictable timestamps. Other tests cover lap-time parsing and
 * formatting, the cap on unterminated bytes, Limpiar, and what happens when logging fails or the
 * current directory is gone.
 */
#include "base/clock.h"
#include "base/error.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "base/racetime.h"
#include "common/testsupport.h"
#include "net/dsrouter.h"
#include "net/dsrouterrecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace quenlap;

namespace {

// Start time of the manual clock; NombreLog carries the same instant as yyyyMMdd-hhmmss, so the
// log name only matches while the clock starts here.
const QDateTime Momento(QDate(2026, 12, 9), QTime(19, 30, 5));
const QString NombreLog = QStringLiteral("Quenlap.dsrouter.20261209-193005.log");

// Divides by MsPorDia so that expected values are in the same unit that TiempoVuelta and
// LeerTiempoDS return, and can be compared directly.
double Ms(double ms)
{
    return ms / MsPorDia;
}

} // namespace

// Qt Test case: each private slot is one test, and a slot ending in _data fills the rows for the
// slot of the same name.
class TestDsRouter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registros_data();
    void registros();
    void lapMalFormado_data();
    void lapMalFormado();
    void tiempo_data();
    void tiempo();
    void cortadoEnCualquierPunto();
    void byteAByte();
    void dosRegistrosEnUnaPieza();
    void lineaSinFinQuedaPendiente();
    void limpiarDescartaPendiente();
    void limpiarTerminaElDescarte();
    void logGuardaLasPiezasTalCual();
    void sinUsoNoCreaLog();
    void limiteDePendiente_data();
    void limiteDePendiente();
    void registrosCodificadosSeLeen_data();
    void registrosCodificadosSeLeen();
    void bytesAleatoriosNoRompen();
    void logQueFallaNoParaLaLectura();
    void logSinDirectorioActual();

private:
    QString LeerLog() const;
    // Feeds text as a race window does on one read notification; returns the kinds found.
    static QList<int> Notificacion(TDSRouter &router, const QByteArray &texto);

    // Owns the temporary directory that serves as the current directory for one test; a new one is
    // made in init and deleted in cleanup.
    std::unique_ptr<QTemporaryDir> carpeta;
    // Current directory from before init, put back in cleanup.
    QString carpetaAnterior;
    // Clock handed to every router, so that log timestamps depend only on setNow and advanceMs
    // calls.
    ManualClock reloj{Momento};
};

void TestDsRouter::init()
{
    // A fresh directory per test keeps each log file, and its absence, separate from other tests.
    carpeta = std::make_unique<QTemporaryDir>();
    QVERIFY(carpeta->isValid());
    carpetaAnterior = QDir::currentPath();
    QVERIFY(QDir::setCurrent(carpeta->path()));
    // Resets the time because some tests advance the clock, and the log name and timestamps assume
    // Momento.
    reloj.setNow(Momento);
}

void TestDsRouter::cleanup()
{
    // Leaves the temporary directory before it is deleted, so the process is not left in a removed
    // directory.
    QDir::setCurrent(carpetaAnterior);
    carpeta.reset();
}

QString TestDsRouter::LeerLog() const
{
    // Uses the absolute path of the temporary directory rather than the current directory, and
    // reads the bytes as Latin-1.
    return QString::fromLatin1(quenlap::test::readFile(QDir(carpeta->path()).filePath(NombreLog)));
}

QList<int> TestDsRouter::Notificacion(TDSRouter &router, const QByteArray &texto)
{
    QList<int> tipos;
    // Only the first call gets the text; after clear, later calls pass an empty piece so records
    // already buffered come out one per call.
    QByteArray pieza = texto;
    // Caps the drain at 1001 records; the last row of limiteDePendiente relies on this exact
    // count.
    for (int i = 0; i < 1001; ++i) {
        const int tipo = router.Procesar(pieza);
        pieza.clear();
        if (tipo == 0)
            break;
        tipos << tipo;
    }
    return tipos;
}

void TestDsRouter::registros_data()
{
    QTest::addColumn<QByteArray>("linea");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("segundoCampo");
    QTest::addColumn<int>("valorST1");

    QTest::newRow("ST1") << QByteArray("ST1#5#42\r\n") << 1 << 5 << 42;
    // A non-numeric ST1 value gives 0 rather than failing the record, and the second field is
    // still read.
    QTest::newRow("ST1 value not a number") << QByteArray("ST1#5#x\r\n") << 1 << 5 << 0;
    QTest::newRow("ST1 without value") << QByteArray("ST1#5\r\n") << 1 << 5 << 0;
    QTest::newRow("ST2") << QByteArray("ST2#7\r\n") << 2 << 7 << 0;
    QTest::newRow("ST3 with extra fields") << QByteArray("ST3#8#1#2\r\n") << 3 << 8 << 0;
    QTest::newRow("END") << QByteArray("END#9\r\n") << 5 << 9 << 0;
    QTest::newRow("UNK") << QByteArray("UNK#10\r\n") << 6 << 10 << 0;
    // A record with no '#' still yields its kind, with the second field 0.
    QTest::newRow("kind alone") << QByteArray("END\r\n") << 5 << 0 << 0;
    QTest::newRow("number not a number") << QByteArray("ST2#abc\r\n") << 2 << 0 << 0;
    // A leading blank is enough to make the field unreadable, so it reads as 0.
    QTest::newRow("number with blanks") << QByteArray("ST2# 4\r\n") << 2 << 0 << 0;
    QTest::newRow("negative number") << QByteArray("ST2#-4\r\n") << 2 << -4 << 0;
    // Kind names are case sensitive and give 0, yet the second field (17) is still parsed.
    QTest::newRow("lower-case kind")
        << QByteArray("lap#17#3#12#0:00:05:1234#0#1\r\n") << 0 << 17 << 0;
    QTest::newRow("mixed-case kind") << QByteArray("St2#1\r\n") << 0 << 1 << 0;
    QTest::newRow("unknown kind") << QByteArray("XYZ#1\r\n") << 0 << 1 << 0;
    // An empty record is consumed but gives kind 0.
    QTest::newRow("empty line") << QByteArray("\r\n") << 0 << 0 << 0;
    // Only the CR LF pair ends a record; these three rows stay whole in Pendiente.
    QTest::newRow("lone LF ends nothing") << QByteArray("ST2#1\n") << 0 << 0 << 0;
    QTest::newRow("lone CR ends nothing") << QByteArray("ST2#1\r") << 0 << 0 << 0;
    QTest::newRow("LF CR ends nothing") << QByteArray("ST2#1\n\r") << 0 << 0 << 0;
}

void TestDsRouter::registros()
{
    QFETCH(QByteArray, linea);
    QFETCH(int, tipo);
    QFETCH(int, segundoCampo);
    QFETCH(int, valorST1);

    TDSRouter router(reloj);
    QCOMPARE(router.Procesar(linea), tipo);
    QCOMPARE(router.Tipo(), tipo);
    // Rows without CR LF are checked only for their kind and for staying pending, since no fields
    // were read.
    if (linea.endsWith("\r\n")) {
        QCOMPARE(router.SegundoCampo(), segundoCampo);
        QCOMPARE(router.ValorST1(), valorST1);
        QVERIFY(router.Pendiente().isEmpty());
    } else {
        QCOMPARE(router.Pendiente(), linea);
    }
}

void TestDsRouter::lapMalFormado_data()
{
    QTest::addColumn<QByteArray>("linea");
    QTest::addColumn<int>("carril");
    QTest::addColumn<int>("numeroVuelta");
    QTest::addColumn<double>("tiempoMs");
    QTest::addColumn<bool>("primeraPosicion");
    QTest::addColumn<bool>("vueltaRapida");
    // Empty when the record decodes fully; else the rest logged after the failing field.
    QTest::addColumn<QString>("restoEnElLog");

    // The time 0:00:05:1234 gives 5 s plus 1234/10 = 123 ms (the last digit is dropped), so 5123
    // ms.
    QTest::newRow("example") << QByteArray("LAP#17#3#12#0:00:05:1234#0#1") << 3 << 12 << 5123.0
                             << false << true << QString();
    QTest::newRow("both flags") << QByteArray("LAP#1#2#3#0:00:04:5000#1#1") << 2 << 3 << 4500.0
                                << true << true << QString();
    // Only the text "1" sets a flag; "2" and "yes" leave it false without an error.
    QTest::newRow("flags other than 1") << QByteArray("LAP#1#2#3#0:00:04:5000#2#yes") << 2 << 3
                                        << 4500.0 << false << false << QString();
    QTest::newRow("no flags") << QByteArray("LAP#1#2#3#0:00:04:5000") << 2 << 3 << 4500.0 << false
                              << false << QString();
    QTest::newRow("fields past the seventh") << QByteArray("LAP#1#2#3#1:02:03:0040#1#0#9#x") << 2
                                             << 3 << 3723004.0 << true << false << QString();
    QTest::newRow("negative lane") << QByteArray("LAP#1#-2#3#0:00:04:5000#0#0") << -2 << 3 << 4500.0
                                   << false << false << QString();
    // The failing time field leaves the fields before it (3, 12) set and everything after it at
    // defaults; the log holds what follows the time field, "0#1".
    QTest::newRow("time of three parts") << QByteArray("LAP#17#3#12#0:00:04#0#1") << 3 << 12 << 0.0
                                         << false << false << QStringLiteral("0#1");
    // Once the lane fails, the lap number is not read either and stays 0.
    QTest::newRow("lane not a number") << QByteArray("LAP#1#x#3#0:00:04:5000#0#0") << 0 << 0 << 0.0
                                       << false << false << QStringLiteral("3#0:00:04:5000#0#0");
    QTest::newRow("lap number not a number")
        << QByteArray("LAP#1#2#3a#0:00:04:5000#1#1") << 2 << 0 << 0.0 << false << false
        << QStringLiteral("0:00:04:5000#1#1");
    QTest::newRow("minutes above 59") << QByteArray("LAP#1#2#3#0:60:00:0000#1#1") << 2 << 3 << 0.0
                                      << false << false << QStringLiteral("1#1");
    // QStringLiteral("") is empty but not null, so an error entry with an empty rest is expected;
    // QString() in the earlier rows means no error entry.
    QTest::newRow("lane missing") << QByteArray("LAP#1") << 0 << 0 << 0.0 << false << false
                                  << QStringLiteral("");
    QTest::newRow("lap number missing")
        << QByteArray("LAP#1#4") << 4 << 0 << 0.0 << false << false << QStringLiteral("");
}

void TestDsRouter::lapMalFormado()
{
    QFETCH(QByteArray, linea);
    QFETCH(int, carril);
    QFETCH(int, numeroVuelta);
    QFETCH(double, tiempoMs);
    QFETCH(bool, primeraPosicion);
    QFETCH(bool, vueltaRapida);
    QFETCH(QString, restoEnElLog);

    TDSRouter router(reloj);
    QCOMPARE(router.Procesar(linea + "\r\n"), int(TDSRouter::LAP));
    QCOMPARE(router.Carril(), carril);
    QCOMPARE(router.NumeroVuelta(), numeroVuelta);
    QCOMPARE(router.TiempoVuelta(), Ms(tiempoMs));
    QCOMPARE(router.PrimeraPosicion(), primeraPosicion);
    QCOMPARE(router.VueltaRapida(), vueltaRapida);

    const QString log = LeerLog();
    const QString error = QStringLiteral("Excepcion analizando trama LAP : [");
    // isNull separates "no error expected" from "error expected with empty rest".
    if (restoEnElLog.isNull()) {
        QVERIFY(!log.contains(error));
    } else {
        QVERIFY2(log.contains(error + restoEnElLog + QStringLiteral("]. ")), qPrintable(log));
    }
}

void TestDsRouter::tiempo_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<double>("ms"); // negative: a conversion error

    QTest::newRow("example") << QByteArray("0:00:05:1234") << 5123.0;
    // 0009 / 10 truncates to 0 ms.
    QTest::newRow("last digit dropped") << QByteArray("0:00:00:0009") << 0.0;
    QTest::newRow("9999 gives 999 ms") << QByteArray("0:00:00:9999") << 999.0;
    // The fourth part must stay below 10000, just as hours must stay below 24 and minutes and
    // seconds below 60.
    QTest::newRow("10000 is an error") << QByteArray("0:00:00:10000") << -1.0;
    // Parts need no zero padding: 1 h = 3600000, 2 min = 120000, 3 s = 3000, 40 / 10 = 4, total
    // 3723004 ms.
    QTest::newRow("short parts") << QByteArray("1:2:3:40") << 3723004.0;
    QTest::newRow("largest") << QByteArray("23:59:59:9999") << 86399999.0;
    QTest::newRow("hours above 23") << QByteArray("24:00:00:0000") << -1.0;
    QTest::newRow("seconds above 59") << QByteArray("0:00:60:0000") << -1.0;
    QTest::newRow("negative part") << QByteArray("0:-1:00:0000") << -1.0;
    QTest::newRow("three parts") << QByteArray("0:00:04") << -1.0;
    QTest::newRow("five parts") << QByteArray("0:00:04:5000:1") << -1.0;
    QTest::newRow("empty part") << QByteArray("0::04:5000") << -1.0;
    QTest::newRow("letters") << QByteArray("0:0a:04:5000") << -1.0;
    QTest::newRow("decimal point") << QByteArray("0:00:04.5:0") << -1.0;
    QTest::newRow("empty") << QByteArray("") << -1.0;
    // A part too large for its integer type is an error, not a wrap-around.
    QTest::newRow("overflowing part") << QByteArray("0:00:00:99999999999") << -1.0;
}

void TestDsRouter::tiempo()
{
    QFETCH(QByteArray, texto);
    QFETCH(double, ms);

    if (ms < 0) {
        // Negative ms in the table marks a row where LeerTiempoDS must throw Error.
        QVERIFY_THROWS_EXCEPTION(Error, TDSRouter::LeerTiempoDS(texto));
        return;
    }
    QCOMPARE(TDSRouter::LeerTiempoDS(texto), Ms(ms));
    // Formatting with TiempoDS and reading the text back must give the same value, even though
    // formatting writes the last digit as 0 (5123 ms gives 1230).
    QCOMPARE(TDSRouter::LeerTiempoDS(TiempoDS(Ms(ms))), Ms(ms));
}

void TestDsRouter::cortadoEnCualquierPunto()
{
    const QByteArray linea("LAP#1#2#3#0:00:04:5000#0#0\r\n");
    // Cut values run from 0 to the full size; at the full size the first piece holds the whole
    // line and the second piece is empty, so only one call is needed.
    for (qsizetype corte = 0; corte <= linea.size(); ++corte) {
        TDSRouter router(reloj);
        const QByteArray primera = linea.left(corte);
        const QByteArray segunda = linea.mid(corte);
        const int tipoPrimera = router.Procesar(primera);
        QCOMPARE(tipoPrimera, corte == linea.size() ? int(TDSRouter::LAP) : 0);
        if (tipoPrimera == 0)
            QCOMPARE(router.Procesar(segunda), int(TDSRouter::LAP));
        QCOMPARE(router.Carril(), 2);
        QCOMPARE(router.NumeroVuelta(), 3);
        QCOMPARE(router.TiempoVuelta(), Ms(4500));
        QVERIFY(router.Pendiente().isEmpty());
    }
}

void TestDsRouter::byteAByte()
{
    const QByteArray texto("ST1#1#4\r\nST2#2\r\nLAP#3#1#1#0:00:06:1000#1#0\r\nEND#4\r\n");
    TDSRouter router(reloj);
    QList<int> tipos;
    for (const char c : texto)
        tipos << Notificacion(router, QByteArray(1, c));
    QCOMPARE(tipos, (QList<int>{1, 2, 4, 5}));
    QCOMPARE(router.ValorST1(), 4);
    QVERIFY(router.PrimeraPosicion());
}

void TestDsRouter::dosRegistrosEnUnaPieza()
{
    // Two full LAP records arrive in one piece, followed by an unterminated "ST2".
    const QByteArray pieza("LAP#1#1#1#0:00:04:0000#1#0\r\nLAP#2#2#1#0:00:04:5000#0#1\r\nST2");
    TDSRouter router(reloj);
    QCOMPARE(router.Procesar(pieza), int(TDSRouter::LAP));
    QCOMPARE(router.Carril(), 1);
    // The second record comes out of the buffer on a call with no new bytes.
    QCOMPARE(router.Procesar(""), int(TDSRouter::LAP));
    QCOMPARE(router.Carril(), 2);
    QVERIFY(router.VueltaRapida());
    QCOMPARE(router.Procesar(""), 0);
    QCOMPARE(router.Pendiente(), QByteArray("ST2"));

    const QString log = LeerLog();
    QVERIFY(log.contains(QStringLiteral("2026/12/09 19:30:05 --> [LAP#1#1#1")));
    // Each call logs its piece, so the two empty calls give two "[]" entries.
    QCOMPARE(log.count(QStringLiteral("2026/12/09 19:30:05 --> []\r\n")), 2);
}

void TestDsRouter::lineaSinFinQuedaPendiente()
{
    TDSRouter router(reloj);
    QCOMPARE(Notificacion(router, "LAP#1#2#3#0:00:04:5000#0#0"), QList<int>());
    QCOMPARE(Notificacion(router, ""), QList<int>());
    QCOMPARE(router.Pendiente(), QByteArray("LAP#1#2#3#0:00:04:5000#0#0"));
}

void TestDsRouter::limpiarDescartaPendiente()
{
    TDSRouter router(reloj);
    // Returns the first record (LAP, 4); the ST2 record and the partial "END" stay buffered.
    QCOMPARE(router.Procesar("LAP#1#2#3#0:00:04:5000#0#0\r\nST2#1\r\nEND"), 4);
    router.Limpiar();
    QVERIFY(router.Pendiente().isEmpty());
    // "#1\r\n" alone has no known kind, which shows the buffered "END" was thrown away by Limpiar.
    QCOMPARE(router.Procesar("#1\r\n"), 0);
}

// A connection lost in the middle of an overlong line: the next connection's first record counts.
void TestDsRouter::limpiarTerminaElDescarte()
{
    TDSRouter router(reloj);
    // MaxPendiente + 1 bytes with no CR LF start a discard that would otherwise swallow input up
    // to the next CR LF.
    QCOMPARE(Notificacion(router, QByteArray(TDSRouter::MaxPendiente + 1, 'A')), QList<int>());
    router.Limpiar();
    QCOMPARE(Notificacion(router, "ST2#1\r\nLAP#1#2#3#0:00:04:5000#0#0\r\n"), QList<int>({2, 4}));
    QVERIFY(router.Pendiente().isEmpty());
}

void TestDsRouter::logGuardaLasPiezasTalCual()
{
    TDSRouter router(reloj);
    router.Log("**** DSROUTER CONECTADO ****");
    // Moves the clock one second so the piece entry (19:30:06) can be told apart from the Log
    // entry (19:30:05).
    reloj.advanceMs(1000);
    router.Procesar("ST2#1\r\nLAP");
    QVERIFY(QFile::exists(NombreLog));
    QVERIFY(router.Logger());

    const QString log = LeerLog();
    // The log starts with a header line that names the router.
    QVERIFY(log.contains(QStringLiteral("* DSRouter ")));
    QVERIFY(
        log.contains(QStringLiteral("2026/12/09 19:30:05 --> **** DSROUTER CONECTADO ****\r\n")));
    // The piece is written as received, inner CR LF included, between brackets.
    QVERIFY(log.contains(QStringLiteral("2026/12/09 19:30:06 --> [ST2#1\r\nLAP]\r\n")));
}

void TestDsRouter::sinUsoNoCreaLog()
{
    {
        TDSRouter router(reloj);
        QVERIFY(!router.Logger());
    }
    // A router that never logs leaves no file behind, so the directory stays empty.
    QVERIFY(QDir(carpeta->path()).isEmpty());
}

void TestDsRouter::limiteDePendiente_data()
{
    QTest::addColumn<QList<QByteArray>>("piezas");
    QTest::addColumn<QList<int>>("tipos");
    QTest::addColumn<QByteArray>("pendiente");
    QTest::addColumn<bool>("descarteEnElLog");

    const qsizetype limite = TDSRouter::MaxPendiente;
    // justo is exactly MaxPendiente bytes without CR LF, and largo is one byte more.
    const QByteArray justo(limite, 'A');
    const QByteArray largo(limite + 1, 'A');

    QTest::newRow("exactly the limit stays")
        << QList<QByteArray>{justo} << QList<int>{} << justo << false;
    // The limit counts the total held across pieces, not the size of each piece.
    QTest::newRow("the limit reached in pieces stays")
        << QList<QByteArray>{justo.left(100), justo.mid(100)} << QList<int>{} << justo << false;
    QTest::newRow("one byte past the limit is dropped")
        << QList<QByteArray>{largo} << QList<int>{} << QByteArray() << true;
    QTest::newRow("dropped in pieces")
        << QList<QByteArray>{justo, QByteArray("B")} << QList<int>{} << QByteArray() << true;
    // The LAP line still belongs to the dropped line until its CR LF, so only the ST2 record that
    // follows counts.
    QTest::newRow("rest of the dropped line is dropped too")
        << QList<QByteArray>{largo, QByteArray("LAP#1#2#3#0:00:04:5000#0#0\r\nST2#1\r\n")}
        << QList<int>{2} << QByteArray() << true;
    // A CR at the end of one piece and LF at the start of the next still end the dropped line.
    QTest::newRow("CR LF of the dropped line split")
        << QList<QByteArray>{largo + '\r', QByteArray("\nST3#1\r\n")} << QList<int>{3}
        << QByteArray() << true;
    QTest::newRow("CR LF split after a dropped piece")
        << QList<QByteArray>{largo, QByteArray("BBB\r"), QByteArray("\nST3#1\r\n")} << QList<int>{3}
        << QByteArray() << true;
    // A CR not followed by LF does not end the dropped line, so ST3 is discarded with it and END
    // is the first record kept.
    QTest::newRow("lone CR does not end the dropped line")
        << QList<QByteArray>{largo + '\r', QByteArray("ST3#1\r\nEND#2\r\n")} << QList<int>{5}
        << QByteArray() << true;
    // The limit applies only to bytes after the last CR LF: the two earlier records are returned,
    // and after the dropped line "ST3#3" stays pending.
    QTest::newRow("records before the long line are kept")
        << QList<QByteArray>{QByteArray("ST2#1\r\nEND#2\r\n") + largo, QByteArray("\r\nST3#3")}
        << QList<int>{2, 5} << QByteArray("ST3#3") << true;
    // 20000 terminated records (140000 bytes) are never dropped; Notificacion stops after 1001,
    // leaving 18999 in Pendiente.
    QTest::newRow("many records fit in any size")
        << QList<QByteArray>{QByteArray("ST3#1\r\n").repeated(20000)} << QList<int>(1001, 3)
        << QByteArray("ST3#1\r\n").repeated(20000 - 1001) << false;
}

void TestDsRouter::limiteDePendiente()
{
    QFETCH(QList<QByteArray>, piezas);
    QFETCH(QList<int>, tipos);
    QFETCH(QByteArray, pendiente);
    QFETCH(bool, descarteEnElLog);

    TDSRouter router(reloj);
    QList<int> encontrados;
    for (const QByteArray &pieza : piezas)
        encontrados << Notificacion(router, pieza);
    QCOMPARE(encontrados, tipos);
    QCOMPARE(router.Pendiente(), pendiente);
    // The drop writes a "bytes recibidos sin CR LF" entry, and a row without a drop must leave
    // none.
    QCOMPARE(LeerLog().contains(QStringLiteral("bytes recibidos sin CR LF")), descarteEnElLog);
}

void TestDsRouter::registrosCodificadosSeLeen_data()
{
    QTest::addColumn<QByteArray>("registro");
    QTest::addColumn<QByteArray>("esperado");

    VueltaDS vuelta;
    vuelta.carril = 3;
    vuelta.numeroVuelta = 12;
    vuelta.tiempoVuelta = Ms(5123);
    vuelta.vueltaRapida = true;
    QTest::newRow("LAP") << RegistroLAP(17, vuelta)
                         << QByteArray("LAP#17#3#12#0:00:05:1230#0#1\r\n");
    vuelta.tiempoVuelta = Ms(3723004);
    vuelta.primeraPosicion = true;
    vuelta.vueltaRapida = false;
    QTest::newRow("LAP over an hour")
        << RegistroLAP(1, vuelta) << QByteArray("LAP#1#3#12#1:02:03:0040#1#0\r\n");
    QTest::newRow("ST1") << RegistroST1(1, 4) << QByteArray("ST1#1#4\r\n");
    QTest::newRow("END") << RegistroSimple("END", 9) << QByteArray("END#9\r\n");
}

void TestDsRouter::registrosCodificadosSeLeen()
{
    QFETCH(QByteArray, registro);
    QFETCH(QByteArray, esperado);
    QCOMPARE(registro, esperado);
}

void TestDsRouter::bytesAleatoriosNoRompen()
{
    // Pieces drawn from the record alphabet, so that partial and whole records turn up often.
    static const QByteArray alfabeto("LAPSTENDUK0123456789#:#:\r\n\r\n-x");
    static const QList<QByteArray> trozos = {
        "LAP#", "ST1#", "ST2#", "END#", "\r\n", "0:00:04:5000#", "#1#", QByteArray(70000, 'z')};
    // A fixed seed makes every run draw the same pieces, so a failure can be reproduced.
    QRandomGenerator azar(20261209);
    TDSRouter router(reloj);
    for (int vuelta = 0; vuelta < 3000; ++vuelta) {
        QByteArray pieza;
        const int largo = int(azar.bounded(64));
        for (int i = 0; i < largo; ++i) {
            if (azar.bounded(8) == 0)
                pieza += trozos[azar.bounded(trozos.size() - (vuelta % 97 == 0 ? 0 : 1))];
            else if (azar.bounded(4) == 0)
                pieza += char(azar.bounded(256));
            else
                pieza += alfabeto[azar.bounded(alfabeto.size())];
        }
        Notificacion(router, pieza);
        // Measures only the bytes after the last CR LF in Pendiente, which is the part the limit
        // applies to.
        const qsizetype ultimoFin = router.Pendiente().lastIndexOf("\r\n");
        const qsizetype sinFin = router.Pendiente().size() - (ultimoFin < 0 ? 0 : ultimoFin + 2);
        QVERIFY(sinFin <= TDSRouter::MaxPendiente);
        // Whatever the input, Tipo stays within the known kinds 0 to 6.
        QVERIFY(router.Tipo() >= 0 && router.Tipo() <= 6);
    }
}

void TestDsRouter::logQueFallaNoParaLaLectura()
{
    QStringList avisos;
    ErrorReporter::setHandler([&avisos](const QString &mensaje) { avisos << mensaje; });
    TDSRouter router(reloj);
    router.Log("**** DSROUTER CONECTADO ****");
    QVERIFY(router.Logger());

    // A file size limit makes the next entry fail as a full disk would.
    rlimit anterior{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &anterior), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the process.
    const auto anteriorSenal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limitado = anterior;
    // Allows only 16 bytes past the log's current size, so the next piece entry cannot fit.
    limitado.rlim_cur = rlim_t(QFileInfo(NombreLog).size() + 16);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limitado), 0);
    // Results are saved and checked only after the limit and handlers are restored, because a
    // failing QCOMPARE returns early and would leave them in place.
    const int primero = router.Procesar("ST2#1\r\nLAP#2#1#1#0:00:04:5000#0#0\r\n");
    const int segundo = router.Procesar("");
    const int tercero = router.Procesar("END#3\r\n");
    setrlimit(RLIMIT_FSIZE, &anterior);
    std::signal(SIGXFSZ, anteriorSenal);
    ErrorReporter::setHandler({});

    QCOMPARE(primero, int(TDSRouter::ST2));
    QCOMPARE(segundo, int(TDSRouter::LAP));
    QCOMPARE(router.Carril(), 1);
    QCOMPARE(tercero, int(TDSRouter::END));
    // Several writes fail, but only one warning is reported.
    QCOMPARE(avisos.size(), 1);
    // The system's reason, not Qt's "Unknown error" of a short write.
    QVERIFY2(avisos[0].contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(avisos[0]));
    // After the failure the router drops its logger, and reading goes on without it.
    QVERIFY(!router.Logger());
}

// A current directory that takes no file (an installed program started from the desktop has
// "/"): the log goes to the settings folder, and the window is told where.
void TestDsRouter::logSinDirectorioActual()
{
    const QString configuracion = carpeta->filePath(QStringLiteral("config"));
    // Sets the settings folder that serves as the fallback place for the log.
    FijarCarpetaConfiguracion(configuracion);
    const QString perdida = carpeta->filePath(QStringLiteral("perdida"));
    QVERIFY(QDir().mkdir(perdida));
    QVERIFY(QDir::setCurrent(perdida));
    // Removes the directory while it is current, so no file can be created in the current
    // directory.
    QVERIFY(QDir().rmdir(perdida));
    TDSRouter router(reloj);
    QString dicho;
    // AlAbrirLog receives the full path of the log once it is opened.
    router.AlAbrirLog = [&dicho](const QString &ruta) { dicho = ruta; };
    router.Log("**** DSROUTER CONECTADO ****");
    QVERIFY(router.Logger());
    QCOMPARE(dicho, QDir(configuracion).filePath(NombreLog));
    // The file in the fallback folder holds the logged entry, not just an empty file.
    QVERIFY(QFileInfo(dicho).size() > 0);
}

QTEST_GUILESS_MAIN(TestDsRouter)
#include "test_dsrouter.moc"

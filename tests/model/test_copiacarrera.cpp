/*
 * Checks how a race's running copy is named, formatted and written. Static helpers build result
 * lines and file paths, and they turn a label into something usable as a file name. A
 * TCopiaCarrera object decides when Guardar actually writes. A write happens only after Cambio has
 * marked something new and only for the file that has not yet received it. After Terminar, the
 * only write still made is one that was owed, with the text the race ended with, and a failed
 * write keeps the old file. Copies are UTF-16LE with a byte-order mark and CRLF line ends, and
 * Lineas reads them back for comparison.
 */
#include "common/testsupport.h"
#include "model/copiacarrera.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace quenlap;

namespace {

// One second as a fraction of a day, the unit the race times are given in; 5.678 s is passed as
// 5.678 * Segundo.
constexpr double Segundo = 1.0 / 86400.0;

// Reads a copy back as lines. It skips the two-byte mark, decodes the rest as UTF-16LE and splits
// on CRLF. The CRLF closing the last line leaves an empty last element, which is dropped, so a
// file ending in CRLF yields no trailing empty line.
QStringList Lineas(const QString &fichero)
{
    const QByteArray bytes = quenlap::test::readFile(fichero);
    QStringDecoder decodificador(QStringConverter::Utf16LE);
    QString texto = decodificador.decode(bytes.mid(2));
    QStringList lineas = texto.split(QStringLiteral("\r\n"));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    return lineas;
}

} // namespace

class TestCopiaCarrera : public QObject
{
    Q_OBJECT

private slots:
    void lineaResultado_data();
    void lineaResultado();
    void rutaFichero();
    void etiquetaSegura_data();
    void etiquetaSegura();
    void contenidoDelFichero();
    void cabeceraDeDescarte();
    void cuandoSeEscribe();
    void escrituraFallidaNoPierdeVueltas_data();
    void escrituraFallidaNoPierdeVueltas();
    void rutaNueva();
};

void TestCopiaCarrera::lineaResultado_data()
{
    QTest::addColumn<int>("posicion");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("vueltas");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("mejor");
    QTest::addColumn<QString>("linea");

    QTest::newRow("short name") << 3 << 7 << QStringLiteral("Ana") << 12
                                << (4 * 60 + 5.678) * Segundo << 18.245 * Segundo
                                << QStringLiteral("3\t(07)\tAna                 \t12\t00.04.05.67\t"
                                                  "00.18.24");
    QTest::newRow("long name cut")
        << 12 << 123 << QStringLiteral("Abcdefghijklmnopqrstuvwxy") << 0 << 0.0 << 0.0
        << QStringLiteral("12\t(123)\tAbcdefghijklmnopqrst\t0\t"
                          "00.00.00.00\t00.00.00");
    // 61.5 s is 1 min 1 s 50 hundredths, hence 01.01.50, and the 3723.456 s total fills the hour
    // pair with 01.
    QTest::newRow("over an hour") << 1 << 5 << QStringLiteral("Ñandú") << 240
                                  << (3600 + 2 * 60 + 3.456) * Segundo << 61.5 * Segundo
                                  << QStringLiteral("1\t(05)\tÑandú               \t240\t"
                                                    "01.02.03.45\t01.01.50");
}

void TestCopiaCarrera::lineaResultado()
{
    QFETCH(int, posicion);
    QFETCH(int, numero);
    QFETCH(QString, nombre);
    QFETCH(int, vueltas);
    QFETCH(double, total);
    QFETCH(double, mejor);
    QFETCH(QString, linea);
    QCOMPARE(TCopiaCarrera::LineaResultado(posicion, numero, nombre, vueltas, total, mejor), linea);
}

// The path is the folder, then the label and the start time as yyyyMMdd-hhmmss joined by a dash,
// with .dat. A Tarvel label is "Tarvel-" plus the race name, while the DSRouter one is fixed.
void TestCopiaCarrera::rutaFichero()
{
    const QDateTime inicio(QDate(2026, 3, 4), QTime(5, 6, 7));
    QCOMPARE(TCopiaCarrera::RutaFichero(QStringLiteral("/home/u/Tarvel/Datos"),
                                        TCopiaCarrera::EtiquetaTarvel(QStringLiteral("GP Sur")),
                                        inicio),
             QStringLiteral("/home/u/Tarvel/Datos/Tarvel-GP Sur-20260304-050607.dat"));
    QCOMPARE(TCopiaCarrera::RutaFichero(QStringLiteral("/s/Datos"),
                                        TCopiaCarrera::EtiquetaDSRouter(), inicio),
             QStringLiteral("/s/Datos/DSRouter-20260304-050607.dat"));
}

// Backslash, slash, colon, asterisk, question mark, quote, angle brackets, bar and control
// characters such as tab and newline become underscores. Dots inside a label stay, but a label
// that is just ".." becomes "__", and the result is cut to 60 characters.
void TestCopiaCarrera::etiquetaSegura_data()
{
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QString>("segura");

    QTest::newRow("plain") << QStringLiteral("Tarvel-Copa 2026")
                           << QStringLiteral("Tarvel-Copa 2026");
    QTest::newRow("climbs out") << QStringLiteral("Tarvel-../../etc/passwd")
                                << QStringLiteral("Tarvel-.._.._etc_passwd");
    QTest::newRow("reserved") << QStringLiteral("a\\b:c*d?e\"f<g>h|i")
                              << QStringLiteral("a_b_c_d_e_f_g_h_i");
    QTest::newRow("control") << QStringLiteral("a\tb\nc") << QStringLiteral("a_b_c");
    QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("__");
    QTest::newRow("long") << QString(200, QLatin1Char('x')) << QString(60, QLatin1Char('x'));
}

void TestCopiaCarrera::etiquetaSegura()
{
    QFETCH(QString, etiqueta);
    QFETCH(QString, segura);
    QCOMPARE(TCopiaCarrera::EtiquetaSegura(etiqueta), segura);
}

void TestCopiaCarrera::contenidoDelFichero()
{
    QTemporaryDir ajustes;
    const QString datos = ajustes.filePath(QStringLiteral("Datos"));
    QVERIFY(TCopiaCarrera::CrearCarpeta(datos));
    QVERIFY(QFileInfo(datos).isDir());
    // The label "../../fuera/x" would climb out of the data folder, yet the built path must still
    // sit directly inside it.
    const QString fichero = TCopiaCarrera::RutaFichero(
        datos, TCopiaCarrera::EtiquetaTarvel(QStringLiteral("../../fuera/x")),
        QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    QCOMPARE(QFileInfo(fichero).absoluteDir(), QDir(datos));

    TCopiaCarrera copia;
    copia.Cambio();
    const QStringList vueltas = {QStringLiteral("vuelta uno"), QStringLiteral("vuelta dos ñ")};
    // Guardar returns an empty string on success, and the results go after the "-1" that ends the
    // laps.
    QCOMPARE(copia.Guardar(fichero, vueltas, false, {QStringLiteral("r1"), QStringLiteral("r2")}),
             QString());

    const QByteArray bytes = quenlap::test::readFile(fichero);
    // The copy opens with the FF FE mark and ends with the last result plus CRLF in UTF-16LE, so
    // the last line is closed too.
    QVERIFY(bytes.startsWith("\xFF\xFE"));
    QVERIFY(bytes.endsWith(QByteArray("r\0002\0\r\0\n\0", 8)));
    QCOMPARE(Lineas(fichero),
             (QStringList{QStringLiteral("vuelta uno"), QStringLiteral("vuelta dos ñ"),
                          QStringLiteral("-1"), QStringLiteral("r1"), QStringLiteral("r2")}));
    // Two laps were just written, so nothing is owed for that file.
    QVERIFY(!copia.Pendiente(fichero, 2));
    // Only the Datos folder is left in the settings folder, with no stray file beside it.
    QCOMPARE(QDir(ajustes.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

// A race that discards each competitor's first crossing says so in its first line.
void TestCopiaCarrera::cabeceraDeDescarte()
{
    QTemporaryDir ajustes;
    const QString fichero = ajustes.filePath(QStringLiteral("copia.dat"));
    TCopiaCarrera copia;
    copia.Cambio();
    // With discard on, the header precedes the laps; with no results nothing follows "-1".
    QCOMPARE(copia.Guardar(fichero, {QStringLiteral("a")}, true, {}), QString());
    QCOMPARE(Lineas(fichero),
             (QStringList{QStringLiteral("RACE PARAMETERS: DISCARD FIRST TIME = 1"),
                          QStringLiteral("a"), QStringLiteral("-1")}));
}

// When a write is due: something new since the last write of that file, laps to write, and a
// race that is not over.
void TestCopiaCarrera::cuandoSeEscribe()
{
    QTemporaryDir ajustes;
    const QString fichero = ajustes.filePath(QStringLiteral("copia.dat"));
    const QString otro = ajustes.filePath(QStringLiteral("otra.dat"));
    TCopiaCarrera copia;
    // Pendiente takes the lap count. Before any Cambio nothing is owed, and Guardar writes nothing
    // yet still reports success with an empty string.
    QVERIFY(!copia.Pendiente(fichero, 0));
    QCOMPARE(copia.Guardar(fichero, {}, false, {QStringLiteral("r")}), QString());
    QVERIFY(!QFileInfo::exists(fichero));

    copia.Cambio();
    QCOMPARE(copia.Guardar(fichero, {QStringLiteral("a")}, false, {}), QString());
    // A lost connection retried again and again, with nothing new, writes nothing.
    QVERIFY(QFile::remove(fichero));
    QCOMPARE(copia.Guardar(fichero, {QStringLiteral("a")}, false, {}), QString());
    QVERIFY(!QFileInfo::exists(fichero));
    // The change is marked as written only for the path that got it, so for another path it is
    // still owed.
    QVERIFY(copia.Pendiente(otro, 1));

    copia.Cambio();
    QCOMPARE(copia.Guardar(fichero, {QStringLiteral("a"), QStringLiteral("b")}, false, {}),
             QString());
    // Terminar closes the file: a later Cambio does not make it owed, and the next Guardar leaves
    // the two laps it had.
    copia.Terminar(fichero);
    copia.Cambio();
    QVERIFY(!copia.Pendiente(fichero, 3));
    QCOMPARE(copia.Guardar(fichero, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                           false, {QStringLiteral("otro")}),
             QString());
    QCOMPARE(Lineas(fichero),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("-1")}));
}

// A write that fails leaves the old file whole and is tried again; once the race is over, with
// the text it had at the end.
void TestCopiaCarrera::escrituraFallidaNoPierdeVueltas_data()
{
    QTest::addColumn<bool>("discoLleno");
    QTest::newRow("missing folder") << false;
    QTest::newRow("full disk") << true;
}

void TestCopiaCarrera::escrituraFallidaNoPierdeVueltas()
{
    QFETCH(bool, discoLleno);
    QTemporaryDir ajustes;
    const QString carpeta = ajustes.filePath(QStringLiteral("falta"));
    const QString fichero = carpeta + QStringLiteral("/copia.dat");
    TCopiaCarrera copia;
    copia.Cambio();
    QByteArray antes;
    std::optional<test::FileSizeLimit> lleno;
    // For a full disk, a first copy is written and the file size is then limited to it, so the
    // longer second copy is expected to fail. For a missing folder no file exists, and antes stays
    // empty.
    if (discoLleno) {
        QVERIFY(QDir().mkpath(carpeta));
        QCOMPARE(copia.Guardar(fichero, {QStringLiteral("a")}, false, {}), QString());
        antes = test::readFile(fichero);
        lleno.emplace(antes.size());
        copia.Cambio();
    }
    const QStringList alFinal = {QStringLiteral("a"), QStringLiteral("b")};
    // The failed write returns a message and leaves the file as it was.
    QVERIFY(!copia.Guardar(fichero, alFinal, false, {QStringLiteral("r")}).isEmpty());
    QCOMPARE(test::readFile(fichero), antes);
    copia.Terminar(fichero);
    // Terminar after a failure still leaves the write owed, with the final two laps.
    QVERIFY(copia.Pendiente(fichero, 2));

    lleno.reset();
    QVERIFY(QDir().mkpath(carpeta));
    // The extra lap and the new results passed here do not reach the file.
    QCOMPARE(copia.Guardar(fichero, alFinal + QStringList{QStringLiteral("tras el fin")}, false,
                           {QStringLiteral("otro")}),
             QString());
    QCOMPARE(Lineas(fichero), (QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                           QStringLiteral("-1"), QStringLiteral("r")}));
}

// A new race's copy never takes the name of the one before it, nor of a file already there.
void TestCopiaCarrera::rutaNueva()
{
    QTemporaryDir ajustes;
    const QDateTime inicio(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString etiqueta = TCopiaCarrera::EtiquetaDSRouter();
    const QString primera = TCopiaCarrera::RutaNueva(ajustes.path(), etiqueta, inicio, QString());
    QCOMPARE(QFileInfo(primera).fileName(), QStringLiteral("DSRouter-20260304-050607.dat"));
    // Passing the previous race's path makes a clash with it take -2, even though no file with
    // that name was created.
    const QString segunda = TCopiaCarrera::RutaNueva(ajustes.path(), etiqueta, inicio, primera);
    QCOMPARE(QFileInfo(segunda).fileName(), QStringLiteral("DSRouter-20260304-050607-2.dat"));
    // Once the -2 name exists on disk, the next free number, -3, is used.
    QVERIFY(test::writeFile(segunda, "x"));
    QCOMPARE(
        QFileInfo(TCopiaCarrera::RutaNueva(ajustes.path(), etiqueta, inicio, primera)).fileName(),
        QStringLiteral("DSRouter-20260304-050607-3.dat"));
}

QTEST_GUILESS_MAIN(TestCopiaCarrera)
#include "test_copiacarrera.moc"

/*
 * Tests TListaVueltas, which loads lap files into a lap list and a car list kept apart from it,
 * and the line splitter DividirLineasLista. Lines come either from CargarLineas or from
 * CargarFichero, which first picks the text encoding from the bytes and stops at a NUL. A RACE
 * PARAMETERS: first line can turn on first-lap discarding, a SESION DE ENTRENAMIENTO one reads
 * practice sessions as cars, and "-1" ends the laps. Failures are thrown as Error with a one-line
 * message naming the line, and laps read before the failure stay in the list.
 */
#include "base/error.h"
#include "common/testsupport.h"
#include "model/coche.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"
#include "model/textocarrera.h"
#include "support/numeroscoches.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace quenlap;

namespace {

// Builds a lap line in the read format: number, name, lap, race time, lap time, an empty text
// field and "Rnk 1", all tab-separated.
QString Lap(int numero, const QString &nombre, int vuelta, const QString &carrera,
            const QString &tiempo)
{
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t\tRnk 1")
        .arg(numero)
        .arg(nombre)
        .arg(vuelta)
        .arg(carrera, tiempo);
}

// Three laps of two competitors, 10 and 3, the fastest lap of 10 being its first.
QStringList TresVueltas()
{
    return {Lap(10, QStringLiteral("Ana"), 1, QStringLiteral("00:00:05.000"),
                QStringLiteral("00:05.000")),
            Lap(3, QStringLiteral("Luis"), 1, QStringLiteral("00:00:05.500"),
                QStringLiteral("00:05.500")),
            Lap(10, QStringLiteral("Ana"), 2, QStringLiteral("00:00:10.500"),
                QStringLiteral("00:05.500"))};
}

// Returns lineas with mas appended; lineas is taken by value, so the caller's list is not touched.
QStringList Con(QStringList lineas, const QStringList &mas)
{
    lineas += mas;
    return lineas;
}

// Encodes the text and writes a byte-order mark only when marca is set, so each detection case of
// the loader can be fed.
QByteArray Codificar(const QString &texto, QStringConverter::Encoding codificacion, bool marca)
{
    QStringEncoder codificador(codificacion, marca ? QStringConverter::Flag::WriteBom
                                                   : QStringConverter::Flag::Default);
    return codificador.encode(texto);
}

// Runs the load and returns the message of the Error it throws, or an empty string when none is
// thrown; any other exception passes through.
QString Mensaje(const std::function<void()> &leer)
{
    try {
        leer();
    } catch (const Error &error) {
        return error.message();
    }
    return QString();
}

} // namespace

class TestListaVueltas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formatos_data();
    void formatos();
    void planoAnulaDescarte();
    void entrenamientoConservaDescarte();
    void finDeVueltas();
    void copiaDeCarrera();
    void errores_data();
    void errores();
    void agregaSinVaciar();
    void clear();
    void lineas_data();
    void lineas();
    void codificaciones_data();
    void codificaciones();
    void ficheroInexistente();
    void ficheroVacio();
    void carpeta();
    void entradaAleatoria_data();
    void entradaAleatoria();

private:
    QString Escribir(const QString &nombre, const QByteArray &bytes);
    QTemporaryDir carpetaTemporal;
};

void TestListaVueltas::initTestCase()
{
    QVERIFY(carpetaTemporal.isValid());
}

// Writes into the one temporary folder shared by all tests. Rows reuse names, so each write
// replaces the previous file, and a failed write stops the whole run.
QString TestListaVueltas::Escribir(const QString &nombre, const QByteArray &bytes)
{
    const QString ruta = carpetaTemporal.filePath(nombre);
    if (!quenlap::test::writeFile(ruta, bytes))
        qFatal("cannot write %s", qPrintable(ruta));
    return ruta;
}

void TestListaVueltas::formatos_data()
{
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<bool>("descartar");
    QTest::addColumn<int>("vueltas");
    QTest::addColumn<QList<int>>("numeros");

    // A header line is not counted as a lap. DISCARD FIRST TIME = 1 in it turns discarding on, and
    // = 0 leaves it off.
    const QString cabecera = QStringLiteral("RACE PARAMETERS: LAPS = 20 DISCARD FIRST TIME = 1");
    QTest::newRow("plano") << TresVueltas() << false << 3 << QList<int>{3, 10};
    QTest::newRow("cabecera con descarte")
        << Con({cabecera}, TresVueltas()) << true << 3 << QList<int>{3, 10};
    QTest::newRow("cabecera sin descarte")
        << Con({QStringLiteral("RACE PARAMETERS: DISCARD FIRST TIME = 0")}, TresVueltas()) << false
        << 3 << QList<int>{3, 10};
    QTest::newRow("solo cabecera") << QStringList{cabecera} << true << 0 << QList<int>{};
    // Lowercase is not taken as a header, so the line is read as a lap and fails. A count of -1
    // marks a row whose load must throw.
    QTest::newRow("cabecera en minusculas no cuenta")
        << QStringList{QStringLiteral("race parameters: DISCARD FIRST TIME = 1")} << false << -1
        << QList<int>{};
    // In a practice file the title and the line after it are skipped, and each session's laps
    // become one car numbered and named after the session. Between sessions seven lines are
    // skipped: first a blank one, here two spaces, then six of any content.
    QTest::newRow("entrenamiento, dos sesiones")
        << Con(Con({QStringLiteral("SESION DE ENTRENAMIENTO 12/03"), QStringLiteral("cabecera")},
                   TresVueltas()),
               Con({QStringLiteral("  "), QStringLiteral("1"), QStringLiteral("2"),
                    QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                    QStringLiteral("6")},
                   TresVueltas()))
        << false << 6 << QList<int>{1, 2};
    // A title holding both marks is read as practice, and an empty line after the last session's
    // laps ends the file without error.
    QTest::newRow("entrenamiento tras vacia final")
        << Con(Con({QStringLiteral("x SESION DE ENTRENAMIENTO RACE PARAMETERS:"),
                    QStringLiteral("")},
                   TresVueltas()),
               {QStringLiteral("")})
        << false << 3 << QList<int>{1};
}

void TestListaVueltas::formatos()
{
    QFETCH(QStringList, lineas);
    QFETCH(bool, descartar);
    QFETCH(int, vueltas);
    QFETCH(QList<int>, numeros);

    TListaCoches coches;
    TListaVueltas lista;
    if (vueltas < 0) {
        // A first line that is not a header is read as a lap line.
        QVERIFY_THROWS_EXCEPTION(Error, lista.CargarLineas(coches, lineas));
        return;
    }
    lista.CargarLineas(coches, lineas);
    QCOMPARE(lista.DescartarPrimera, descartar);
    QCOMPARE(lista.Count(), vueltas);
    QCOMPARE(test::Numeros(coches), numeros);
    // Cars are kept ordered by number, so Ana (10) is coches[1] though read first. Laps point at
    // those cars, so the third lap's Coche is Ana's entry itself.
    if (numeros == QList<int>{3, 10}) {
        const TCoche &ana = coches[1];
        QCOMPARE(ana.Nombre, QStringLiteral("Ana"));
        QCOMPARE(ana.Vueltas, 2);
        // Without discarding the first lap is the best; with it only the second one counts.
        QCOMPARE(ana.MejorVuelta, (descartar ? 5500.0 : 5000.0) / 86400000.0);
        QCOMPARE(ana.Carril, 1);
        QCOMPARE(lista[2].Coche, &ana);
    }
    // Each session is one car: session 2 gets all three of its laps, and its best is the first
    // lap's 5 s.
    if (numeros == QList<int>{1, 2}) {
        QCOMPARE(coches[0].Nombre, QStringLiteral("Sesion 1"));
        QCOMPARE(coches[1].Nombre, QStringLiteral("Sesion 2"));
        QCOMPARE(coches[1].Vueltas, 3);
        QCOMPARE(coches[1].MejorVuelta, 5000.0 / 86400000.0);
    }
}

void TestListaVueltas::planoAnulaDescarte()
{
    TListaCoches coches;
    TListaVueltas lista;
    // A plain file without a header turns discarding off, even when it was set before the load.
    lista.DescartarPrimera = true;
    lista.CargarLineas(coches, TresVueltas());
    QVERIFY(!lista.DescartarPrimera);
}

void TestListaVueltas::entrenamientoConservaDescarte()
{
    TListaCoches coches;
    TListaVueltas lista;
    lista.DescartarPrimera = true;
    lista.CargarLineas(coches,
                       Con({QStringLiteral("SESION DE ENTRENAMIENTO"), QString()}, TresVueltas()));
    // A practice file keeps the flag that was set before the load.
    QVERIFY(lista.DescartarPrimera);
    // Practice laps are never discarded.
    QCOMPARE(coches[0].MejorVuelta, 5000.0 / 86400000.0);
}

void TestListaVueltas::finDeVueltas()
{
    TListaCoches coches;
    TListaVueltas lista;
    // Lines after "-1" are not read, so the junk after it raises no error.
    lista.CargarLineas(coches,
                       Con(TresVueltas(), {QStringLiteral("-1"), QStringLiteral("basura")}));
    QCOMPARE(lista.Count(), 3);

    TListaVueltas conBlanco;
    TListaCoches otros;
    QCOMPARE(Mensaje([&] {
                 conBlanco.CargarLineas(otros, Con(TresVueltas(), {QStringLiteral("-1 ")}));
             }),
             QStringLiteral("Error en linea (4). '-1 ' no es un valor entero válido"));
    QCOMPARE(conBlanco.Count(), 3);
}

void TestListaVueltas::copiaDeCarrera()
{
    // Lap lines, "-1" and the results table, as a live race window writes its copy.
    QStringList lineas = TresVueltas();
    lineas << QStringLiteral("-1") << QStringLiteral("1\t(10)\tAna\t2\t00.00.10.50\t00.05.00")
           << QStringLiteral("2\t(3)\tLuis\t1\t00.00.05.50\t00.05.50");
    // Written as UTF-16LE with a mark and CRLF, as a copy is saved; the results table after "-1"
    // adds no laps and no cars.
    const QString texto = lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const QString ruta = Escribir(QStringLiteral("copia.plresult"),
                                  Codificar(texto, QStringConverter::Utf16LE, true));
    TListaCoches coches;
    TListaVueltas lista;
    lista.CargarFichero(ruta, coches);
    QCOMPARE(lista.Count(), 3);
    QCOMPARE(coches.Count(), 2);
}

void TestListaVueltas::errores_data()
{
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<int>("leidas");

    // Only the last field, "Rnk x", is bad, so the error quotes x.
    const QString malo = QStringLiteral("7\tAna\t3\t00:04:12.500\t01:23.456\tX\tRnk x");
    const QString sufijo = QStringLiteral("'x' no es un valor entero válido");
    QTest::newRow("plano, linea 5") << Con(Con(TresVueltas(), {TresVueltas()[0]}), {malo})
                                    << QStringLiteral("Error en linea (5). ") + sufijo << 4;
    QTest::newRow("cabecera, linea 3")
        << Con({QStringLiteral("RACE PARAMETERS:")}, {TresVueltas()[0], malo, TresVueltas()[1]})
        << QStringLiteral("Error en linea (3). ") + sufijo << 1;
    QTest::newRow("entrenamiento, segunda sesion")
        << Con(Con({QStringLiteral("SESION DE ENTRENAMIENTO"), QString()}, TresVueltas()),
               {QString(), QString(), QString(), QString(), QString(), QString(), QString(), malo})
        << QStringLiteral("Error en linea (13). ") + sufijo << 3;
    // A lap number no race reaches would make the lap grid take all memory.
    QTest::newRow("numero de vuelta absurdo")
        << Con(TresVueltas(), {QStringLiteral("7\tAna\t100000000\t00:04:12.500\t01:23.456")})
        << QStringLiteral("Error en linea (4). Número de vuelta 100000000 mayor que 100000") << 3;
    QTest::newRow("primera linea vacia")
        << QStringList{QString()} << "Error en linea (1). '' no es un valor entero válido" << 0;
}

void TestListaVueltas::errores()
{
    QFETCH(QStringList, lineas);
    QFETCH(QString, mensaje);
    QFETCH(int, leidas);

    TListaCoches coches;
    TListaVueltas lista;
    QCOMPARE(Mensaje([&] { lista.CargarLineas(coches, lineas); }), mensaje);
    QCOMPARE(lista.Count(), leidas);

    // The same from a file.
    const QString ruta = Escribir(QStringLiteral("errores.dat"),
                                  Codificar(lineas.join(QLatin1Char('\n')) + QLatin1Char('\n'),
                                            QStringConverter::Utf16LE, true));
    TListaCoches cochesFichero;
    TListaVueltas listaFichero;
    QCOMPARE(Mensaje([&] { listaFichero.CargarFichero(ruta, cochesFichero); }), mensaje);
    QCOMPARE(listaFichero.Count(), leidas);
}

void TestListaVueltas::agregaSinVaciar()
{
    TListaCoches coches;
    TListaVueltas lista;
    lista.CargarLineas(coches, TresVueltas());
    // Loading adds to what is already there: the repeated lap 2 of Ana counts as a third lap, and
    // no second car is made for number 10.
    lista.CargarLineas(coches, {TresVueltas()[2]});
    QCOMPARE(lista.Count(), 4);
    QCOMPARE(coches.Count(), 2);
    QCOMPARE(coches[1].Vueltas, 3);
    // An empty list adds nothing and throws nothing.
    lista.CargarLineas(coches, QStringList());
    QCOMPARE(lista.Count(), 4);
}

void TestListaVueltas::clear()
{
    TListaCoches coches;
    TListaVueltas lista;
    lista.CargarLineas(coches, TresVueltas());
    // Clear empties the laps only, and the cars stay in their own list.
    lista.Clear();
    QCOMPARE(lista.Count(), 0);
    QCOMPARE(coches.Count(), 2);
}

void TestListaVueltas::lineas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("lineas");

    // CR, LF, CRLF and U+2028 each end a line. A CR or LF directly before U+2028 forms one break
    // with it, while LF then CR, or U+2028 then LF, count as two. A break at the very end adds no
    // empty line, but a lone CRLF still gives one empty line, and empty text gives none.
    QTest::newRow("vacio") << QString() << QStringList{};
    QTest::newRow("sin salto") << "a" << QStringList{QStringLiteral("a")};
    QTest::newRow("LF") << "a\nb" << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("CR") << "a\rb" << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("LF CR son dos")
        << "a\n\rb" << QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")};
    QTest::newRow("U+2028") << QStringLiteral("a\u2028b")
                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("CR U+2028") << QStringLiteral("a\r\u2028b")
                               << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("LF U+2028") << QStringLiteral("a\n\u2028b")
                               << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("CR LF U+2028") << QStringLiteral("a\r\n\u2028b")
                                  << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("U+2028 LF son dos")
        << QStringLiteral("a\u2028\nb")
        << QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")};
    QTest::newRow("vacias") << "\n\na\n\n"
                            << QStringList{QStringLiteral(""), QStringLiteral(""),
                                           QStringLiteral("a"), QStringLiteral("")};
    QTest::newRow("solo salto") << "\r\n" << QStringList{QStringLiteral("")};
}

void TestListaVueltas::lineas()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, lineas);
    QCOMPARE(DividirLineasLista(texto), lineas);
}

void TestListaVueltas::codificaciones_data()
{
    // The embedded NUL splits the text. Subtracting one from sizeof drops only the literal's own
    // terminator, so the embedded NUL and "basura" stay in the file.
    static const char ConNulo[] = "5\tAna\t1\t00:00:05.000\t00:05.000\t\tRnk 1\n\0basura";
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("vueltas");

    const QString texto = QStringLiteral("5\tBegoña €\t1\t00:00:05.000\t00:05.000\t\tRnk 1\r\n"
                                         "5\tBegoña €\t2\t00:00:10.000\t00:05.000\t\tRnk 1\r\n");
    const QString nombre = QStringLiteral("Begoña €");
    // A byte-order mark selects UTF-16 LE, UTF-16 BE or UTF-8, and each must give the name
    // unchanged.
    QTest::newRow("UTF-16 LE") << Codificar(texto, QStringConverter::Utf16LE, true) << nombre << 2;
    QTest::newRow("UTF-16 BE") << Codificar(texto, QStringConverter::Utf16BE, true) << nombre << 2;
    QTest::newRow("UTF-8 con marca")
        << Codificar(texto, QStringConverter::Utf8, true) << nombre << 2;
    // Without a mark, bytes are read as Windows-1252, so this 8-bit file must give the same name.
    QTest::newRow("Windows-1252") << QByteArray("5\tBego\xF1"
                                                "a \x80\t1\t00:00:05.000\t00:05.000\t\tRnk 1\r\n"
                                                "5\tBego\xF1"
                                                "a \x80\t2\t00:00:10.000\t00:05.000\t\tRnk 1")
                                  << nombre << 2;
    // UTF-8 without a mark is read as 8-bit too, so each multi-byte character comes out as several
    // characters.
    QTest::newRow("UTF-8 sin marca es 8 bits")
        << Codificar(texto, QStringConverter::Utf8, false) << QStringLiteral("BegoÃ±a â‚¬") << 2;
    // A UTF-16 file with an odd last byte still loads both laps.
    QTest::newRow("UTF-16 con un byte de mas")
        << Codificar(texto.trimmed(), QStringConverter::Utf16LE, true) + QByteArray(1, '\x20')
        << nombre << 2;
    // Text after a NUL is ignored, in UTF-16 and in 8-bit files alike, so the junk after it raises
    // no error.
    QTest::newRow("NUL termina el texto")
        << Codificar(texto + QChar(u'\0') + QStringLiteral("basura"), QStringConverter::Utf16LE,
                     true)
        << nombre << 2;
    QTest::newRow("NUL en 8 bits")
        << QByteArray::fromRawData(ConNulo, sizeof(ConNulo) - 1) << QStringLiteral("Ana") << 1;
}

void TestListaVueltas::codificaciones()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, nombre);
    QFETCH(int, vueltas);

    const QString ruta = Escribir(QStringLiteral("codificacion.dat"), bytes);
    TListaCoches coches;
    TListaVueltas lista;
    lista.CargarFichero(ruta, coches);
    QCOMPARE(lista.Count(), vueltas);
    QCOMPARE(coches.Count(), 1);
    QCOMPARE(coches[0].Nombre, nombre);
}

void TestListaVueltas::ficheroInexistente()
{
    TListaCoches coches;
    TListaVueltas lista;
    // A missing file is not an error; the load just does nothing.
    lista.CargarFichero(carpetaTemporal.filePath(QStringLiteral("no-existe.dat")), coches);
    QCOMPARE(lista.Count(), 0);
    QCOMPARE(coches.Count(), 0);
}

void TestListaVueltas::ficheroVacio()
{
    TListaCoches coches;
    TListaVueltas lista;
    lista.DescartarPrimera = true;
    lista.CargarFichero(Escribir(QStringLiteral("vacio.dat"), QByteArray()), coches);
    // Neither an empty file nor one holding only the mark counts as a plain file, so the discard
    // flag set before stays on.
    lista.CargarFichero(Escribir(QStringLiteral("marca.dat"), QByteArray("\xFF\xFE")), coches);
    QCOMPARE(lista.Count(), 0);
    QVERIFY(lista.DescartarPrimera);
}

void TestListaVueltas::carpeta()
{
    // A folder is not a race data file: the system's reason, without a line number.
    TListaCoches coches;
    TListaVueltas lista;
    const QString mensaje = Mensaje([&] { lista.CargarFichero(carpetaTemporal.path(), coches); });
    QVERIFY(!mensaje.isEmpty());
    QVERIFY(!mensaje.startsWith(QStringLiteral("Error en linea")));
}

void TestListaVueltas::entradaAleatoria_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // A fixed seed and a linear congruential step give the same 20000 bytes every run, each byte
    // being the top eight bits of the state.
    QByteArray aleatorio;
    quint32 estado = 12345;
    for (int i = 0; i < 20000; ++i) {
        estado = estado * 1664525u + 1013904223u;
        aleatorio.append(char(estado >> 24));
    }
    QTest::newRow("aleatorio") << aleatorio;
    // Five bytes: the UTF-16LE mark followed by an odd number of bytes.
    QTest::newRow("UTF-16 impar") << QByteArray("\xFF\xFE"
                                                "7\0\t",
                                                5);
    QTest::newRow("imagen") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
    // Neither a 4 MiB line of digits, a line of 100000 tabs nor unpaired UTF-16 surrogates may end
    // any other way than in a numbered error.
    QTest::newRow("una linea enorme") << QByteArray(4 * 1024 * 1024, '7');
    QTest::newRow("muchos campos") << QByteArray(100000, '\t');
    QTest::newRow("sustitutos sueltos") << QByteArray("\xFF\xFE\x00\xD8\x00\xDC\x00\xDC", 8);
}

void TestListaVueltas::entradaAleatoria()
{
    QFETCH(QByteArray, bytes);
    const QString ruta = Escribir(QStringLiteral("aleatorio.dat"), bytes);
    TListaCoches coches;
    TListaVueltas lista;
    const QString mensaje = Mensaje([&] { lista.CargarFichero(ruta, coches); });
    // Every input must end in an Error whose message names a line; a load that succeeds leaves the
    // message empty and fails the test.
    QVERIFY2(mensaje.startsWith(QStringLiteral("Error en linea (")), qPrintable(mensaje));
    // One short line whatever the file holds.
    QVERIFY2(mensaje.size() < 200, qPrintable(mensaje.left(200)));
    // No character below 0x20 may appear in the message, so any file bytes quoted in it must have
    // been escaped.
    QVERIFY(
        std::none_of(mensaje.begin(), mensaje.end(), [](QChar c) { return c.unicode() < 0x20; }));
}

QTEST_GUILESS_MAIN(TestListaVueltas)
#include "test_listavueltas.moc"

/*
 * Tests the report command of quenlap-cli from the outside by running the program and reading back
 * what it writes. Races are generated into a temporary folder and turned into PDF, CSV and HTML
 * reports. The PDFs are checked with the poppler command-line tools pdfinfo, pdftotext and
 * pdffonts. The printed results and the CSV sheets are compared with what the export command gives
 * for the same race. initTestCase must run first: it points QUENLAP_CONFIG_DIR at the temporary
 * folder and generates the six-competitor race kept in carrera, which most tests share.
 */
#include "common/testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

namespace {

// Every CLI run in these tests goes through here, with the same 120000 limit passed to
// test::runProgram.
test::ProgramRun Cli(const QStringList &argumentos)
{
    return test::runProgram(QStringLiteral("quenlap-cli"), argumentos, 120000);
}

// A poppler tool's output, empty when it failed.
QString Poppler(const QString &programa, const QStringList &argumentos)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    // A timeout and a nonzero exit both give an empty string, so a caller's search of the text
    // fails its check instead of reading partial output. A tool that cannot be started also lands
    // here, because waitForFinished returns false for a process that never ran.
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0)
        return {};
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

int Paginas(const QString &pdf)
{
    // Built once and shared by every call. If pdfinfo fails or prints no "Pages:" line,
    // captured(1) is empty and toInt gives 0, so the callers' checks for at least one page catch a
    // missing or broken PDF.
    static const QRegularExpression Linea(QStringLiteral("Pages:\\s+(\\d+)"));
    return Linea.match(Poppler(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// The fields of each line of a CSV file, quotes undone.
QList<QStringList> LeerCsv(const QString &ruta)
{
    // A small state machine over the text. citado is true inside quotes, where commas and line
    // breaks stay part of the field. A file without the mark gives an empty list, so the callers'
    // row-count comparisons fail.
    QList<QStringList> filas;
    const QByteArray bytes = test::readFile(ruta);
    // UTF-8 with its byte order mark, so that Excel takes it for UTF-8.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return filas;
    const QString texto = QString::fromUtf8(bytes.mid(3));
    QStringList campos;
    QString campo;
    bool citado = false;
    // Each row is pushed when its '\n' is read. Example: the text `"a ""b""",c` followed by a
    // newline gives one row with the two fields `a "b"` and `c`.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (citado) {
            // A doubled quote inside a quoted field stands for one quote; ++i skips the second one
            // so it does not close the field.
            if (c == u'"' && i + 1 < texto.size() && texto[i + 1] == u'"')
                campo += texto[++i];
            else if (c == u'"')
                citado = false;
            else
                campo += c;
        } else if (c == u'"') {
            citado = true;
        } else if (c == u',') {
            // std::exchange hands over the finished field and leaves an empty one for the next
            // field in a single step.
            campos << std::exchange(campo, {});
        } else if (c == u'\n') {
            campos << std::exchange(campo, {});
            filas << std::exchange(campos, {});
        } else if (c != u'\r') {
            campo += c;
        }
    }
    return filas;
}

// "hh.nn.ss.zzz" or "nn.ss.zzz" of the results lines as the sheet writes the time.
QString TiempoHoja(const QString &resultado)
{
    QStringList partes = resultado.split(QLatin1Char('.'));
    const QString ms = partes.takeLast();
    const int segundos = partes.takeLast().toInt();
    const int minutos = partes.takeLast().toInt();
    const int horas = partes.isEmpty() ? 0 : partes.takeLast().toInt();
    if (horas > 0)
        return QStringLiteral("%1:%2:%3.%4")
            .arg(horas)
            .arg(minutos, 2, 10, QLatin1Char('0'))
            .arg(segundos, 2, 10, QLatin1Char('0'))
            .arg(ms);
    if (minutos > 0)
        return QStringLiteral("%1:%2.%3")
            .arg(minutos, 2, 10, QLatin1Char('0'))
            .arg(segundos, 2, 10, QLatin1Char('0'))
            .arg(ms);
    return QStringLiteral("%1.%2").arg(segundos).arg(ms);
}

} // namespace

// QtTest runs the private slots in declaration order, each _data slot feeding the slot that
// follows it. carpeta holds the settings folder and every file the tests write, and it is removed
// when the test object is destroyed.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clasificacionEnElTexto();
    void papel_data();
    void papel();
    void fuentesIncrustadas();
    void csvIgualQueJson();
    void carrerasCortas_data();
    void carrerasCortas();
    void htmlAutonomo();
    void variasCarreras();
    void ficheroIlegible();

private:
    QString Carrera(const QString &nombre, int competidores, int minutos);
    QString Fichero(const QString &nombre, const QStringList &lineas);
    QTemporaryDir carpeta;
    QString carrera;
};

void TestReport::initTestCase()
{
    QVERIFY(carpeta.isValid());
    // The settings folder of the run: no logo, the default thresholds, Spanish.
    qputenv("QUENLAP_CONFIG_DIR", carpeta.path().toUtf8());
    // Six competitors over five minutes; clasificacionEnElTexto expects exactly six result lines
    // from this race.
    carrera = Carrera(QStringLiteral("carrera.dat"), 6, 5);
}

// Generates a race file in carpeta with the fixed seed 7. qFatal ends the whole run on failure,
// since no test can check anything without its race file.
QString TestReport::Carrera(const QString &nombre, int competidores, int minutos)
{
    const QString ruta = carpeta.filePath(nombre);
    const test::ProgramRun r =
        Cli({QStringLiteral("generate"), QStringLiteral("--competitors"),
             QString::number(competidores), QStringLiteral("--minutes"), QString::number(minutos),
             QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--output"), ruta});
    if (r.exitCode != 0)
        qFatal("generate failed: %s", r.errors.constData());
    return ruta;
}

QString TestReport::Fichero(const QString &nombre, const QStringList &lineas)
{
    const QString ruta = carpeta.filePath(nombre);
    // The lines are joined with CRLF and written as UTF-16LE with a byte order mark, with no line
    // break after the last one. This lets a test feed the report a hand-written race file in that
    // encoding.
    QStringEncoder codificador(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    if (!test::writeFile(ruta, codificador.encode(lineas.join(QStringLiteral("\r\n")))))
        qFatal("cannot write %s", qPrintable(ruta));
    return ruta;
}

void TestReport::clasificacionEnElTexto()
{
    const QString pdf = carpeta.filePath(QStringLiteral("texto.pdf"));
    QCOMPARE(Cli({QStringLiteral("report"), QStringLiteral("--output"), pdf, carrera}).exitCode, 0);
    const QStringList texto =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\n'));
    const test::ProgramRun resultados = Cli(
        {QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("results"), carrera});
    QCOMPARE(resultados.exitCode, 0);
    // One line per competitor of the six-competitor race.
    const QList<QByteArray> lineas = test::splitLines(resultados.output);
    QCOMPARE(lineas.size(), 6);
    for (const QByteArray &linea : lineas) {
        // position, (number), name, laps, total, best lap; the times lose their last digits.
        const QStringList campos = QString::fromUtf8(linea).split(QLatin1Char('\t'));
        QCOMPARE(campos.size(), 6);
        // The results give the number zero-padded inside parentheses, and the PDF prints it
        // without the zero. Example: "(07)" gives mid(1, 2) = "07", which is below 10, so the
        // expected number is "7"; "(12)" stays "12".
        const QString numero =
            campos[1].mid(1, 2).toInt() < 10 ? campos[1].mid(2, 1) : campos[1].mid(1, 2);
        // The line must hold position, number, name, an integer column the results line does not
        // carry, laps, total time and best lap, followed by a space and an opening parenthesis.
        // The trailing \d* lets the PDF show more digits than the results keep. The name and times
        // are escaped because they may contain regex characters; position and laps are plain
        // digits.
        const QRegularExpression fila(
            QStringLiteral("^\\s*%1\\s+%2\\s+%3\\s+\\d+\\s+%4\\s+%5\\d*\\s+%6\\d* \\(")
                .arg(campos[0], numero, QRegularExpression::escape(campos[2].trimmed()), campos[3],
                     QRegularExpression::escape(TiempoHoja(campos[4])),
                     QRegularExpression::escape(TiempoHoja(campos[5]))));
        // The failure message is the results line that found no matching row in the PDF text.
        QVERIFY2(!texto.filter(fila).isEmpty(), linea.constData());
    }
    // The page footer and the fast-lap label come in Spanish, the language of the settings folder
    // set up in initTestCase.
    QVERIFY(!texto.filter(QStringLiteral("Página 1 de")).isEmpty());
    QVERIFY(!texto.filter(QStringLiteral("Vuelta rápida:")).isEmpty());
}

void TestReport::papel_data()
{
    QTest::addColumn<QString>("papel");
    QTest::addColumn<QString>("tamano");
    // The second column is pdfinfo's page-size text for each paper name.
    QTest::newRow("a4") << "a4"
                        << "595 x 842 pts (A4)";
    QTest::newRow("letter") << "letter"
                            << "612 x 792 pts (letter)";
}

void TestReport::papel()
{
    QFETCH(QString, papel);
    QFETCH(QString, tamano);
    // The 20-driver, 60-minute race a club runs fits in 8 pages on either paper.
    static const QString larga = Carrera(QStringLiteral("larga.dat"), 20, 60);
    const QString pdf = carpeta.filePath(papel + QStringLiteral(".pdf"));
    QCOMPARE(Cli({QStringLiteral("report"), QStringLiteral("--paper"), papel,
                  QStringLiteral("--output"), pdf, larga})
                 .exitCode,
             0);
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QStringLiteral("Page size:       ") + tamano), qPrintable(info));
    const int paginas = Paginas(pdf);
    QVERIFY(paginas >= 3);
    QVERIFY2(paginas <= 8, qPrintable(QString::number(paginas)));
    const QString texto = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // The footer of the last page carries the total twice, so "Página N de N" with N from pdfinfo
    // shows the count printed in the footer agrees with the real page count.
    QVERIFY(texto.contains(QStringLiteral("Página %1 de %1").arg(paginas)));
}

void TestReport::fuentesIncrustadas()
{
    const QString pdf = carpeta.filePath(QStringLiteral("fuentes.pdf"));
    QCOMPARE(Cli({QStringLiteral("report"), QStringLiteral("--language"), QStringLiteral("de"),
                  QStringLiteral("--output"), pdf, carrera})
                 .exitCode,
             0);
    const QStringList fuentes =
        Poppler(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // pdffonts prints two header lines before the fonts, so more than two lines means the PDF has
    // at least one font.
    QVERIFY(fuentes.size() > 2);
    // After the two header lines: name, type, encoding, then "yes" or "no" for embedded.
    static const QRegularExpression Incrustada(QStringLiteral("\\s(yes)\\s+(yes|no)\\s+(yes|no)"));
    for (const QString &fuente : fuentes.mid(2))
        QVERIFY2(Incrustada.match(fuente).hasMatch(), qPrintable(fuente));
    // --language gives the texts of that language.
    QVERIFY(Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                .contains(QStringLiteral("Seite 1 von")));
}

void TestReport::csvIgualQueJson()
{
    const QString base = carpeta.filePath(QStringLiteral("hoja.csv"));
    // Only one --output name is given; the sheets are read back as hoja-vueltas.csv and
    // hoja-clasificacion.csv.
    QCOMPARE(Cli({QStringLiteral("report"), QStringLiteral("--format"), QStringLiteral("csv"),
                  QStringLiteral("--output"), base, carrera})
                 .exitCode,
             0);
    // Without --format, export prints the race as JSON, which serves as the reference for both
    // sheets.
    const test::ProgramRun json = Cli({QStringLiteral("export"), carrera});
    const QJsonObject datos = QJsonDocument::fromJson(json.output).object();

    const QList<QStringList> vueltas =
        LeerCsv(carpeta.filePath(QStringLiteral("hoja-vueltas.csv")));
    QList<QStringList> esperadas;
    for (const QJsonValue &valor : datos.value(u"laps").toArray()) {
        const QJsonObject v = valor.toObject();
        // JSON laps numbered 0 or below are left out of the expected rows; only laps from 1 up
        // appear in the sheet.
        if (v.value(u"vuelta").toInt() > 0)
            esperadas << QStringList{QString::number(v.value(u"numero").toInt()),
                                     v.value(u"nombre").toString().trimmed(),
                                     QString::number(v.value(u"vuelta").toInt()),
                                     QString::number(v.value(u"tiempoVuelta").toDouble(), 'f', 3),
                                     QString::number(v.value(u"tiempoCarrera").toDouble(), 'f', 3)};
    }
    // The sheet has one header row on top of one row per counted lap.
    QCOMPARE(vueltas.size(), esperadas.size() + 1);
    QList<QStringList> leidas;
    for (const QStringList &fila : vueltas.mid(1)) {
        QCOMPARE(fila.size(), 6);
        // The sheet has a sixth column that must be filled in but is not compared; only the first
        // five fields are kept.
        QVERIFY(!fila[5].isEmpty());
        leidas << fila.mid(0, 5);
    }
    // The two lists may come in different orders, so both are sorted by competitor number, then
    // lap number, before comparing.
    const auto orden = [](const QStringList &a, const QStringList &b) {
        return std::pair(a[0].toInt(), a[2].toInt()) < std::pair(b[0].toInt(), b[2].toInt());
    };
    std::sort(leidas.begin(), leidas.end(), orden);
    std::sort(esperadas.begin(), esperadas.end(), orden);
    QCOMPARE(leidas, esperadas);

    const QList<QStringList> clasificacion =
        LeerCsv(carpeta.filePath(QStringLiteral("hoja-clasificacion.csv")));
    const QJsonArray competidores = datos.value(u"competitors").toArray();
    // Unlike the laps, the classification rows are compared in the same order as the JSON
    // competitors, after the header row, with eleven fields each and times to three decimals.
    QCOMPARE(clasificacion.size(), competidores.size() + 1);
    for (int i = 0; i < competidores.size(); ++i) {
        const QJsonObject c = competidores[i].toObject();
        const QStringList esperada = {QString::number(c.value(u"posicion").toInt()),
                                      QString::number(c.value(u"numero").toInt()),
                                      c.value(u"nombre").toString().trimmed(),
                                      QString::number(c.value(u"carril").toInt()),
                                      QString::number(c.value(u"vueltas").toInt()),
                                      QString::number(c.value(u"tiempoTotal").toDouble(), 'f', 3),
                                      QString::number(c.value(u"mejorVuelta").toDouble(), 'f', 3),
                                      QString::number(c.value(u"vueltaMejor").toInt()),
                                      QString::number(c.value(u"media").toDouble(), 'f', 3),
                                      c.value(u"diff").toString(),
                                      c.value(u"gap").toString()};
        QCOMPARE(clasificacion[i + 1], esperada);
    }
}

void TestReport::carrerasCortas_data()
{
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QString>("texto");
    // A race file holding only the closing "-1" line has no laps at all.
    QTest::newRow("no laps") << QStringList{QStringLiteral("-1")}
                             << QStringLiteral("Esta carrera no tiene vueltas.");
    // One competitor with two laps. Each line gives number, name, lap, time so far, lap time, an
    // empty field and the rank.
    QTest::newRow("one competitor")
        << QStringList{QStringLiteral("3\tLuis\t1\t00:00:05.001\t00:05.001\t\tRnk 1"),
                       QStringLiteral("3\tLuis\t2\t00:00:09.950\t00:04.949\t\tRnk 1"),
                       QStringLiteral("-1")}
        << QStringLiteral("Ganador: Luis");
}

void TestReport::carrerasCortas()
{
    QFETCH(QStringList, lineas);
    QFETCH(QString, texto);
    // Fichero writes each data row to the same corta.dat, replacing the previous row's file.
    const QString fichero = Fichero(QStringLiteral("corta.dat"), lineas);
    const QString pdf = carpeta.filePath(QStringLiteral("corta.pdf"));
    const test::ProgramRun r =
        Cli({QStringLiteral("report"), QStringLiteral("--output"), pdf, fichero});
    QCOMPARE(r.exitCode, 0);
    // Each Paginas call runs pdfinfo again; a short race must fill one or two pages.
    QVERIFY(Paginas(pdf) >= 1);
    QVERIFY(Paginas(pdf) <= 2);
    QVERIFY(Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(texto));
}

void TestReport::htmlAutonomo()
{
    const QString html = carpeta.filePath(QStringLiteral("hoja.html"));
    QCOMPARE(Cli({QStringLiteral("report"), QStringLiteral("--format"), QStringLiteral("html"),
                  QStringLiteral("--output"), html, carrera})
                 .exitCode,
             0);
    const QByteArray pagina = test::readFile(html);
    // Both charts inline, and nothing fetched from elsewhere.
    QCOMPARE(pagina.count("<svg"), 2);
    QVERIFY(!pagina.contains("src=\"http"));
    QVERIFY(!pagina.contains("<link"));
    QVERIFY(!pagina.contains("<script"));
    QVERIFY(pagina.contains("<table class=\"clasificacion\">"));
}

void TestReport::variasCarreras()
{
    // A second, smaller race so the combined report has two races of different sizes.
    const QString otra = Carrera(QStringLiteral("otra.dat"), 3, 2);
    const QString juntas = carpeta.filePath(QStringLiteral("juntas.pdf"));
    QCOMPARE(Cli({QStringLiteral("report"), QStringLiteral("--combined"),
                  QStringLiteral("--output"), juntas, carrera, otra})
                 .exitCode,
             0);
    const QString texto = Poppler(QStringLiteral("pdftotext"), {juntas, QStringLiteral("-")});
    // With --combined, one PDF is written and its text opens with the contents page.
    QVERIFY(texto.startsWith(QStringLiteral("Contenido")));

    const QString sueltas = carpeta.filePath(QStringLiteral("sueltas.pdf"));
    QCOMPARE(Cli({QStringLiteral("report"), QStringLiteral("--output"), sueltas, carrera, otra})
                 .exitCode,
             0);
    // Without --combined, each race gets its own PDF, named after the --output name with "-" and
    // the race file's base name added.
    const int una = Paginas(carpeta.filePath(QStringLiteral("sueltas-carrera.pdf")));
    const int dos = Paginas(carpeta.filePath(QStringLiteral("sueltas-otra.pdf")));
    QVERIFY(una > 0 && dos > 0);
    // The contents page comes on top of the two sheets.
    QCOMPARE(Paginas(juntas), una + dos + 1);
}

void TestReport::ficheroIlegible()
{
    const QString falta = carpeta.filePath(QStringLiteral("no-existe.dat"));
    const QString pdf = carpeta.filePath(QStringLiteral("nada.pdf"));
    const test::ProgramRun r =
        Cli({QStringLiteral("report"), QStringLiteral("--output"), pdf, falta});
    // An unreadable race file gives exit code 1, an error naming the path, and no PDF left behind.
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.errors.contains(falta.toUtf8()));
    QVERIFY(!QFile::exists(pdf));
}

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TestReport)
#include "test_report.moc"

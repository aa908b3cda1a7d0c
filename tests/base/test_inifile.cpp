/*
 * Tests IniFile and the encoding and colour helpers used with it, each test working on a
 * tarvel.ini inside a fresh temporary folder. A test writes raw bytes with write(), drives
 * IniFile's read and write calls, then checks either the returned values or the exact bytes on
 * disk through contents(), so line ends, spacing, comments and encoding are all covered.
 * Data-driven tests use QTest's _data rows, where a null QByteArray means no file at all and an
 * empty one means an empty file. Some tests also set the settings folder or put a size limit on
 * the disk.
 */
#include "base/colors.h"
#include "base/cp1252.h"
#include "base/error.h"
#include "base/global.h"
#include "base/inifile.h"
#include "base/textencoding.h"
#include "common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <unistd.h>

using namespace quenlap;

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsWithoutRegardToCase();
    void lineForms_data();
    void lineForms();
    void missingGivesDefault_data();
    void missingGivesDefault();
    void integers_data();
    void integers();
    void values_data();
    void values();
    void writeKeepsTheRestOfTheFile_data();
    void writeKeepsTheRestOfTheFile();
    void encodings_data();
    void encodings();
    void windows1252WithAccents();
    void asciiStaysWindows1252_data();
    void asciiStaysWindows1252();
    void characterOutsideCodePageKeepsEverything();
    void nothingCached();
    void sections();
    void settingsFolderCreatedOnFirstWrite();
    void unwritable_data();
    void unwritable();
    void colors_data();
    void colors();
    void cp1252RoundTrip();

private:
    QString write(const QByteArray &bytes);
    QByteArray contents() const;

    // Recreated by init() for every test, so a file written by one test is never seen by the next;
    // replacing the pointer removes the old folder.
    std::unique_ptr<QTemporaryDir> dir;
    // Path of tarvel.ini inside dir; the file exists only once a test writes it.
    QString path;
};

void TestIniFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    path = dir->filePath(QStringLiteral("tarvel.ini"));
    // Sets freshly constructed format settings before each test, so how floats are read and
    // written does not depend on what another test left set.
    FormatSettings settings;
    FijarAjustesFormato(settings);
}

// Returns path if the bytes were written and an empty string if not; most callers ignore the
// result and let the later comparisons fail instead.
QString TestIniFile::write(const QByteArray &bytes)
{
    return quenlap::test::writeFile(path, bytes) ? path : QString();
}

QByteArray TestIniFile::contents() const
{
    return quenlap::test::readFile(path);
}

// Case folding covers accented letters as well as A to Z: ñANDÚ finds [Ñandú] and árbol finds
// Árbol.
void TestIniFile::readsWithoutRegardToCase()
{
    write("[Configuracion]\r\nIDIOMA=de_DE\r\n[Ñandú]\r\nÁrbol=1\r\n");
    const IniFile ini(path);
    QCOMPARE(ini.readString(QStringLiteral("CONFIGURACION"), QStringLiteral("Idioma"), u"es"_qs),
             QStringLiteral("de_DE"));
    QCOMPARE(ini.readString(QStringLiteral("configuracion"), QStringLiteral("idioma"), u"es"_qs),
             QStringLiteral("de_DE"));
    QCOMPARE(ini.readInteger(QStringLiteral("ñANDÚ"), QStringLiteral("árbol"), 0), 1);
}

// Each row is a file and the value that reading section "s", key "k" must give, so the lower-case
// names against [S] and K also test case-free lookup. The rows show that blanks around brackets,
// keys and values are trimmed, one pair of matching quotes is removed with the blanks inside kept,
// a lone quote stays, a bare CR ends a line, the first of two equal keys wins, only the first =
// splits, and a missing final line end still ends the value.
void TestIniFile::lineForms_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("blanks around everything")
        << QByteArray("[ S ]\n  \tK  =  v w  \n") << u"v w"_qs;
    QTest::newRow("double quotes") << QByteArray("[S]\nK=\" v \"\n") << u" v "_qs;
    QTest::newRow("single quotes") << QByteArray("[S]\nK='v'\n") << u"v"_qs;
    QTest::newRow("unbalanced quote kept") << QByteArray("[S]\nK=\"v\n") << u"\"v"_qs;
    // An empty value reads as an empty string, not as the default "default".
    QTest::newRow("empty value") << QByteArray("[S]\nK=\n") << QString();
    QTest::newRow("CR line ends") << QByteArray("[S]\rA=1\rK=v\r") << u"v"_qs;
    QTest::newRow("first of two keys") << QByteArray("[S]\nK=1\nk=2\n") << u"1"_qs;
    QTest::newRow("equals in the value") << QByteArray("[S]\nK=a=b\n") << u"a=b"_qs;
    QTest::newRow("no line end at all") << QByteArray("[S]\nK=v") << u"v"_qs;
}

void TestIniFile::lineForms()
{
    QFETCH(QByteArray, file);
    write(file);
    QTEST(IniFile(path).readString(QStringLiteral("s"), QStringLiteral("k"), u"default"_qs),
          "expected");
}

void TestIniFile::missingGivesDefault_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("no section") << QByteArray("[OTRA]\nIdioma=en_US\n");
    QTest::newRow("no key") << QByteArray("[CONFIGURACION]\nOtra=en_US\n");
    // Only the first [CONFIGURACION] is searched, so the key in the later repeat is not found.
    QTest::newRow("key only in a later duplicate section")
        << QByteArray("[CONFIGURACION]\nA=1\n[X]\n[CONFIGURACION]\nIdioma=en_US\n");
    QTest::newRow("commented out") << QByteArray("[CONFIGURACION]\n;Idioma=en_US\n");
    // A key above every section header belongs to no section.
    QTest::newRow("key before any section") << QByteArray("Idioma=en_US\n[CONFIGURACION]\n");
}

// Each typed reader must return the caller's default and valueExists must be false; the default es
// differs from the file's en_US, so a value read by mistake would show.
void TestIniFile::missingGivesDefault()
{
    QFETCH(QByteArray, file);
    if (!file.isNull())
        write(file);
    const IniFile ini(path);
    const QString section = QStringLiteral("CONFIGURACION");
    const QString key = QStringLiteral("Idioma");
    QCOMPARE(ini.readString(section, key, QStringLiteral("es")), QStringLiteral("es"));
    QCOMPARE(ini.readInteger(section, key, 7), 7);
    QCOMPARE(ini.readBool(section, key, true), true);
    QCOMPARE(ini.readFloat(section, key, 2.5), 2.5);
    QCOMPARE(ini.readColor(section, key, Colores::clNavy), Colores::clNavy);
    QVERIFY(!ini.valueExists(section, key));
}

// readInteger trims the text and takes its leading digits, so "12abc" gives 12. "0x1F" is read as
// hex, 1×16+15 = 31. Text with no leading number gives the default -99, and 99999999999, past the
// int range, is clamped to 2147483647, the largest int.
void TestIniFile::integers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << QStringLiteral("42") << 42;
    QTest::newRow("negative") << QStringLiteral("-3") << -3;
    QTest::newRow("leading digits") << QStringLiteral("12abc") << 12;
    QTest::newRow("blanks around") << QStringLiteral("  8  ") << 8;
    QTest::newRow("hexadecimal") << QStringLiteral("0x1F") << 31;
    QTest::newRow("not a number gives the default") << QStringLiteral("abc") << -99;
    QTest::newRow("empty gives the default") << QString() << -99;
    QTest::newRow("too large") << QStringLiteral("99999999999") << 2147483647;
}

void TestIniFile::integers()
{
    QFETCH(QString, value);
    write("[S]\nK=" + value.toUtf8() + "\n");
    QTEST(IniFile(path).readInteger(QStringLiteral("s"), QStringLiteral("k"), -99), "expected");
}

// Each value must read back unchanged, although lineForms shows that blanks and paired quotes are
// stripped from a plain line when it is read.
void TestIniFile::values_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << QStringLiteral("127.0.0.1:5000");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks around kept") << QStringLiteral("  padded  ");
    QTest::newRow("quotes kept") << QStringLiteral("\"quoted\"");
    QTest::newRow("equals sign") << QStringLiteral("a=b");
    QTest::newRow("semicolon") << QStringLiteral("; not a comment");
    QTest::newRow("accents and CJK") << QStringLiteral("Español 中文");
}

// What is written reads back exactly.
void TestIniFile::values()
{
    QFETCH(QString, value);
    IniFile ini(path);
    // Written as Recientes/Servidor1 and read as RECIENTES/servidor1, so writing uses the same
    // case-free lookup.
    ini.writeString(QStringLiteral("Recientes"), QStringLiteral("Servidor1"), value);
    QCOMPARE(ini.readString(QStringLiteral("RECIENTES"), QStringLiteral("servidor1"), u"x"_qs),
             value);

    ini.writeInteger(QStringLiteral("Recientes"), QStringLiteral("Total"), -12);
    QCOMPARE(ini.readInteger(QStringLiteral("Recientes"), QStringLiteral("Total"), 0), -12);
    // writeBool stores "1" and "0", and readBool reads them back.
    ini.writeBool(QStringLiteral("TTS"), QStringLiteral("Activo"), true);
    QCOMPARE(ini.readString(QStringLiteral("TTS"), QStringLiteral("Activo"), QString()),
             QStringLiteral("1"));
    ini.writeBool(QStringLiteral("TTS"), QStringLiteral("Activo"), false);
    QCOMPARE(ini.readString(QStringLiteral("TTS"), QStringLiteral("Activo"), QString()),
             QStringLiteral("0"));
    QCOMPARE(ini.readBool(QStringLiteral("TTS"), QStringLiteral("Activo"), true), false);
    // 0.1 must come back equal to the double 0.1, so writeFloat keeps enough digits for an exact
    // round trip.
    ini.writeFloat(QStringLiteral("KINETRA"), QStringLiteral("Escala"), 0.1);
    QCOMPARE(ini.readFloat(QStringLiteral("KINETRA"), QStringLiteral("Escala"), 5.0), 0.1);
    // A colour that has a name is stored by that name, clNavy, and not as a number.
    ini.writeColor(QStringLiteral("COLORES"), QStringLiteral("Fondo"), Colores::clNavy);
    QCOMPARE(ini.readString(QStringLiteral("COLORES"), QStringLiteral("Fondo"), QString()),
             QStringLiteral("clNavy"));
    QCOMPARE(ini.readColor(QStringLiteral("COLORES"), QStringLiteral("Fondo"), 0), Colores::clNavy);
}

// Each row gives the file before, the section and key (in any case), and the exact bytes after
// writing "nuevo".
void TestIniFile::writeKeepsTheRestOfTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    const QByteArray file = "; Tarvel settings\r\n"
                            "\r\n"
                            "[CONFIGURACION]\r\n"
                            "Idioma = es\r\n"
                            "; pick one\r\n"
                            "Otra=1\r\n"
                            "\r\n"
                            "[Monitor]\r\n"
                            "Logo=C:\\logo.jpg\r\n";
    // The existing line is changed in place: the key keeps its spelling Idioma and the blanks
    // around the =.
    QTest::newRow("change a key, keep its spelling and spacing")
        << file << QStringLiteral("configuracion") << QStringLiteral("IDIOMA")
        << QByteArray(file).replace("Idioma = es", "Idioma = nuevo");
    // Inserted right after Otra=1, the section's last key, so it goes before the blank line and
    // [Monitor]; the comment lines stay where they are.
    QTest::newRow("new key after the section's last key")
        << file << QStringLiteral("CONFIGURACION") << QStringLiteral("Nueva")
        << QByteArray(file).replace("Otra=1\r\n", "Otra=1\r\nNueva=nuevo\r\n");
    QTest::newRow("new key in the last section")
        << file << QStringLiteral("MONITOR") << QStringLiteral("Nueva") << file + "Nueva=nuevo\r\n";
    // A new section is appended after one blank line and uses the file's CRLF line ends.
    QTest::newRow("new section at the end")
        << file << QStringLiteral("TTS") << QStringLiteral("Nueva")
        << file + "\r\n[TTS]\r\nNueva=nuevo\r\n";
    // The missing final line break is added before the new key, and the file's LF ends are used,
    // not CRLF.
    QTest::newRow("last line without its line break")
        << QByteArray("[A]\nx=1") << QStringLiteral("A") << QStringLiteral("y")
        << QByteArray("[A]\nx=1\ny=nuevo\n");
    // [A] has no keys, so the new key goes straight after its header and before [B].
    QTest::newRow("empty section") << QByteArray("[A]\n[B]\nz=2\n") << QStringLiteral("a")
                                   << QStringLiteral("y") << QByteArray("[A]\ny=nuevo\n[B]\nz=2\n");
    // A file that does not exist yet is created with CRLF line ends.
    QTest::newRow("new file") << QByteArray() << QStringLiteral("A") << QStringLiteral("y")
                              << QByteArray("[A]\r\ny=nuevo\r\n");
}

void TestIniFile::writeKeepsTheRestOfTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    if (!before.isNull())
        write(before);
    IniFile(path).writeString(section, key, QStringLiteral("nuevo"));
    QTEST(contents(), "after");
}

// The encoding is stored as int in the row and cast back to Codificacion in the test.
void TestIniFile::encodings_data()
{
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-16 LE") << int(Codificacion::Utf16LE);
    QTest::newRow("UTF-16 BE") << int(Codificacion::Utf16BE);
    QTest::newRow("UTF-8 with mark") << int(Codificacion::Utf8Bom);
    QTest::newRow("UTF-8") << int(Codificacion::Utf8);
    QTest::newRow("Windows-1252") << int(Codificacion::Cp1252);
}

// Each encoding reads, and a write keeps it.
void TestIniFile::encodings()
{
    QFETCH(int, encoding);
    const auto codificacion = Codificacion(encoding);
    const QString text = QStringLiteral("[IDIOMAS]\r\nEspañol=es\r\nFrançais=fr_FR\r\n");
    // BytesDeTexto encodes the same text in the row's encoding, so only the encoding differs
    // between rows.
    write(BytesDeTexto(text, codificacion));
    IniFile ini(path);
    QCOMPARE(ini.readString(QStringLiteral("idiomas"), QStringLiteral("FRANÇAIS"), QString()),
             QStringLiteral("fr_FR"));
    // readSection lists key names in file order, spelled as in the file.
    QCOMPARE(ini.readSection(QStringLiteral("IDIOMAS")),
             QStringList({QStringLiteral("Español"), QStringLiteral("Français")}));
    ini.writeString(QStringLiteral("IDIOMAS"), QStringLiteral("Português"), QStringLiteral("pt"));
    // TextoDeBytes detects the encoding from the bytes; matching the row shows that the write kept
    // the file's encoding, and the appended line uses the file's CRLF.
    const TextoDecodificado after = TextoDeBytes(contents());
    QCOMPARE(int(after.codificacion), encoding);
    QCOMPARE(after.texto, text + QStringLiteral("Português=pt\r\n"));
}

void TestIniFile::windows1252WithAccents()
{
    // "Configuración" with ó as the single byte F3, as Windows writes it.
    write("[CONFIGURACION]\r\nNombre=Configuraci\xF3n \x80 \x93ok\x94\r\n");
    // Bytes that have no mark and are not UTF-8 are read as Windows-1252, which is how 80, 93 and
    // 94 become €, “ and ”.
    const IniFile ini(path);
    QCOMPARE(ini.readString(QStringLiteral("CONFIGURACION"), QStringLiteral("Nombre"), QString()),
             QStringLiteral("Configuración € “ok”"));
}

// Rows: the file before, the value written to CONFIGURACION/Nombre, the exact bytes after, and the
// encoding then detected.
void TestIniFile::asciiStaysWindows1252_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("encoding");
    // é fits Windows-1252 as the single byte E9, so an ASCII file stays single-byte.
    QTest::newRow("ASCII file, accented value")
        << QByteArray("[CONFIGURACION]\r\nIdioma=es\r\n") << QStringLiteral("José")
        << QByteArray("[CONFIGURACION]\r\nIdioma=es\r\nNombre=Jos\xE9\r\n")
        << int(Codificacion::Cp1252);
    QTest::newRow("new file, accented value")
        << QByteArray() << QStringLiteral("José")
        << QByteArray("[CONFIGURACION]\r\nNombre=Jos\xE9\r\n") << int(Codificacion::Cp1252);
    // A file that already holds UTF-8 sequences stays UTF-8, and é is written as C3 A9.
    QTest::newRow("UTF-8 file stays UTF-8")
        << QByteArray("[CONFIGURACION]\r\nIdioma=espa\xC3\xB1ol\r\n") << QStringLiteral("José")
        << QByteArray("[CONFIGURACION]\r\nIdioma=espa\xC3\xB1ol\r\nNombre=Jos\xC3\xA9\r\n")
        << int(Codificacion::Utf8);
    // 中文 has no Windows-1252 byte, so the whole file, old lines included, is rewritten as UTF-16
    // LE.
    QTest::newRow("ASCII file, value outside the code page")
        << QByteArray("[CONFIGURACION]\r\nIdioma=es\r\n") << QStringLiteral("中文")
        << BytesDeTexto(u"[CONFIGURACION]\r\nIdioma=es\r\nNombre=中文\r\n", Codificacion::Utf16LE)
        << int(Codificacion::Utf16LE);
}

// The Windows product reads a file without a mark as Windows-1252: one that is not UTF-8 already
// does not become UTF-8.
void TestIniFile::asciiStaysWindows1252()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, value);
    QFETCH(int, encoding);
    if (!before.isNull())
        write(before);
    IniFile ini(path);
    ini.writeString(QStringLiteral("CONFIGURACION"), QStringLiteral("Nombre"), value);
    QTEST(contents(), "after");
    QCOMPARE(int(TextoDeBytes(contents()).codificacion), encoding);
    // The same IniFile object reads the value back, so it sees the new encoding on the next read.
    QCOMPARE(ini.readString(QStringLiteral("CONFIGURACION"), QStringLiteral("Nombre"), QString()),
             value);
}

// The ç here is the Windows-1252 byte E7; adding a key outside that code page turns the file into
// UTF-16 LE, and Français must come through the conversion intact.
void TestIniFile::characterOutsideCodePageKeepsEverything()
{
    write("[IDIOMAS]\r\nFran\xE7"
          "ais=fr_FR\r\n");
    IniFile ini(path);
    ini.writeString(QStringLiteral("IDIOMAS"), QStringLiteral("中文"), QStringLiteral("zh_CN"));
    QCOMPARE(int(TextoDeBytes(contents()).codificacion), int(Codificacion::Utf16LE));
    QCOMPARE(ini.readSection(QStringLiteral("IDIOMAS")),
             QStringList({QStringLiteral("Français"), QStringLiteral("中文")}));
}

// Every call goes back to the file: a read with no file gives the default, bytes written behind
// the object's back are seen at once, and a write through a second IniFile is seen by the first.
void TestIniFile::nothingCached()
{
    const IniFile ini(path);
    QCOMPARE(ini.readInteger(QStringLiteral("A"), QStringLiteral("b"), 1), 1);
    write("[A]\nb=2\n");
    QCOMPARE(ini.readInteger(QStringLiteral("A"), QStringLiteral("b"), 1), 2);
    IniFile other(path);
    other.writeInteger(QStringLiteral("a"), QStringLiteral("B"), 3);
    QCOMPARE(ini.readInteger(QStringLiteral("A"), QStringLiteral("b"), 1), 3);
}

void TestIniFile::sections()
{
    write("[A]\nx=1\n; c=3\ny=2\n[B]\nz=3\n");
    IniFile ini(path);
    QVERIFY(ini.sectionExists(QStringLiteral("a")));
    QVERIFY(!ini.sectionExists(QStringLiteral("C")));
    QCOMPARE(ini.readSection(QStringLiteral("a")),
             QStringList({QStringLiteral("x"), QStringLiteral("y")}));
    // deleteKey removes only the x line, leaving the comment that followed it.
    ini.deleteKey(QStringLiteral("A"), QStringLiteral("X"));
    QCOMPARE(contents(), QByteArray("[A]\n; c=3\ny=2\n[B]\nz=3\n"));
    // eraseSection removes the header and every line up to the next section, the comment included.
    ini.eraseSection(QStringLiteral("a"));
    QCOMPARE(contents(), QByteArray("[B]\nz=3\n"));
}

// reason is text that the error message must contain; an empty reason checks only for the file
// name, because every string contains the empty string.
void TestIniFile::unwritable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << QStringLiteral("missing") << QStringLiteral("no existe");
    QTest::newRow("read-only file")
        << QStringLiteral("read-only") << QStringLiteral("solo lectura");
    QTest::newRow("a folder in the file's place") << QStringLiteral("folder") << QString();
    QTest::newRow("full disk") << QStringLiteral("full") << QString();
}

void TestIniFile::unwritable()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Default target, used by the missing-folder row: a file under folders that do not exist.
    QString target = dir->filePath(QStringLiteral("no/such/folder/quenlap.ini"));
    if (kind == QStringLiteral("read-only")) {
        // The superuser ignores file permissions, so the write would succeed and the row could not
        // fail.
        if (geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        write("[A]\nx=1\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
        target = path;
    } else if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("quenlap.ini")));
        target = dir->filePath(QStringLiteral("quenlap.ini"));
    }
    // Used only by the full row; the limit is the file's current size, the 8 bytes of
    // "[A]\nx=1\n", while the 300-character value needs more than that.
    std::optional<test::FileSizeLimit> lleno;
    if (kind == QStringLiteral("full")) {
        write("[A]\nx=1\n");
        target = path;
        lleno.emplace(contents().size());
    }
    IniFile ini(target);
    try {
        // Longer than the file: a full disk takes part of it, never the old file.
        ini.writeString(QStringLiteral("A"), QStringLiteral("x"), QString(300, QLatin1Char('2')));
        QFAIL("no error");
    } catch (const Error &error) {
        QVERIFY2(error.message().contains(QStringLiteral("quenlap.ini")) ||
                     error.message().contains(QStringLiteral("tarvel.ini")),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
    // The size limit is lifted before the file is read back.
    lleno.reset();
    // For read-only and full the old file must still be there byte for byte.
    if (kind == QStringLiteral("read-only") || kind == QStringLiteral("full"))
        QCOMPARE(contents(), QByteArray("[A]\nx=1\n"));
}

// A fresh installation: the settings folder (and its parents) appear with the first setting,
// whatever the folder's name; another missing folder is still an error.
void TestIniFile::settingsFolderCreatedOnFirstWrite()
{
    // None of these nested folders exist yet.
    const QString carpeta = dir->filePath(QStringLiteral("home/Documents/Tarvel"));
    FijarCarpetaConfiguracion(carpeta);
    IniFile ini(RutaTarvelIni());
    ini.writeString(QStringLiteral("Idioma"), QStringLiteral("Actual"), QStringLiteral("de_DE"));
    QVERIFY(QFileInfo(carpeta).isDir());
    QCOMPARE(IniFile(RutaTarvelIni())
                 .readString(QStringLiteral("Idioma"), QStringLiteral("Actual"), QString()),
             QStringLiteral("de_DE"));

    // A trailing slash gives the same folder, and quenlap.ini must land inside it.
    FijarCarpetaConfiguracion(carpeta + QLatin1Char('/'));
    QVERIFY(QDir(carpeta).removeRecursively());
    // The folder was removed first, so this write must create it again for RutaQuenlapIni as well.
    IniFile(RutaQuenlapIni()).writeInteger(QStringLiteral("A"), QStringLiteral("x"), 1);
    QVERIFY(QFileInfo::exists(carpeta + QStringLiteral("/quenlap.ini")));

    // Only the settings folder is created: a path anywhere else throws Error and its folder stays
    // absent.
    IniFile otro(dir->filePath(QStringLiteral("elsewhere/quenlap.ini")));
    QVERIFY_THROWS_EXCEPTION(Error, otro.writeInteger(QStringLiteral("A"), QStringLiteral("x"), 1));
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("elsewhere"))));
}

void TestIniFile::colors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("written");

    QTest::newRow("name") << QStringLiteral("clWhite") << true << quint32(Colores::clWhite)
                          << QStringLiteral("clWhite");
    QTest::newRow("name in any case")
        << QStringLiteral("CLNAVY") << true << quint32(Colores::clNavy) << QStringLiteral("clNavy");
    QTest::newRow("system colour") << QStringLiteral("clBtnFace") << true
                                   << quint32(Colores::clBtnFace) << QStringLiteral("clBtnFace");
    // $-prefixed hex is read as given; a value with no colour name is written back in the same $
    // form with eight digits.
    QTest::newRow("platform hex") << QStringLiteral("$00123456") << true << quint32(0x123456)
                                  << QStringLiteral("$00123456");
    // 0x hex and plain decimal are accepted on reading, but writing uses a colour name whenever
    // one matches.
    QTest::newRow("C hex") << QStringLiteral("0x0000FF") << true << quint32(Colores::clRed)
                           << QStringLiteral("clRed");
    QTest::newRow("decimal") << QStringLiteral("16777215") << true << quint32(Colores::clWhite)
                             << QStringLiteral("clWhite");
    QTest::newRow("negative decimal") << QStringLiteral("-16777201") << true
                                      << quint32(Colores::clBtnFace) << QStringLiteral("clBtnFace");
    // An unknown name or empty text makes StringToColor return false, and the row stops there.
    QTest::newRow("unknown name") << QStringLiteral("clRojo") << false << quint32(0) << QString();
    QTest::newRow("empty") << QString() << false << quint32(0) << QString();
}

void TestIniFile::colors()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(quint32, color);
    QFETCH(QString, written);
    // parsed starts at a set value, so a valid row only passes if StringToColor really stores the
    // colour.
    TColor parsed = 0xABCDEF;
    QCOMPARE(StringToColor(text, parsed), valid);
    if (!valid)
        return;
    QCOMPARE(parsed, color);
    QCOMPARE(ColorToString(parsed), written);
    // These checks do not depend on the row: clNavy splits into 0, 0, 128 and clInfoBk, a system
    // colour, into 255, 255, 225.
    int r = 0, g = 0, b = 0;
    ColorToRgb(Colores::clNavy, r, g, b);
    QCOMPARE((QList<int>{r, g, b}), (QList<int>{0, 0, 128}));
    ColorToRgb(Colores::clInfoBk, r, g, b);
    QCOMPARE((QList<int>{r, g, b}), (QList<int>{255, 255, 225}));
}

// All 256 byte values decode: 80 gives the euro sign U+20AC, and 81, which has no character in the
// code page, comes back as U+0081. Encoding the result gives the same 256 bytes and sets exact. A
// character outside the page becomes ? and clears exact, so "a中b" gives "a?b".
void TestIniFile::cp1252RoundTrip()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString text = Cp1252ToString(all);
    QCOMPARE(text[0x80], QChar(0x20AC));
    QCOMPARE(text[0x81], QChar(0x81));
    QCOMPARE(text[0xE9], QChar(u'é'));
    bool exact = false;
    QCOMPARE(StringToCp1252(text, &exact), all);
    QVERIFY(exact);
    QCOMPARE(StringToCp1252(u"a中b", &exact), QByteArray("a?b"));
    QVERIFY(!exact);
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "test_inifile.moc"

/*
 * Checks how TAjustesMonitor reads and writes the monitor settings in an INI file, and how the
 * display helpers build pictures, strip layouts and fonts. Each slot makes its own settings object
 * and, where it needs files, a fresh temporary folder, so no test depends on another. The
 * data-driven slots colores, fondoPanel and disposicionFranja take their rows from the matching
 * _data slot.
 */
#include "base/inifile.h"
#include "common/testsupport.h"
#include "displays/ajustesmonitor.h"
#include "displays/dibujomonitor.h"
#include "displays/franjamonitor.h"
#include "displays/imagenesmonitor.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

namespace {

// Returns the path of the written file, or an empty string when writing failed.
QString Escribir(const QTemporaryDir &carpeta, const QByteArray &contenido)
{
    const QString ruta = carpeta.filePath(QStringLiteral("quenlap.ini"));
    return test::writeFile(ruta, contenido) ? ruta : QString();
}

} // namespace

class TestAjustesMonitor : public QObject
{
    Q_OBJECT

private slots:
    void porDefecto()
    {
        // The INI path is never written, so Leer finds no file, and every setting must come out at
        // its default with no warning.
        QTemporaryDir carpeta;
        TAjustesMonitor ajustes;
        QStringList avisos;
        ajustes.Leer(IniFile(carpeta.filePath(QStringLiteral("quenlap.ini"))), avisos);
        QVERIFY(avisos.isEmpty());
        // Every column is on by default except the second.
        const std::array<bool, 11> columnas = {true, false, true, true, true, true,
                                               true, true,  true, true, true};
        QCOMPARE(ajustes.Columnas, columnas);
        QCOMPARE(ajustes.ColorLetraMonitor, Colores::clWhite);
        QCOMPARE(ajustes.ColorLetraMonitor2, Colores::clYellow);
        QCOMPARE(ajustes.ColorSombraLetraMonitor, Colores::clBlack);
        QCOMPARE(ajustes.ColorCabeceraMonitor, Colores::clNavy);
        QCOMPARE(ajustes.ColorLetraCabeceraMonitor, Colores::clWhite);
        QCOMPARE(ajustes.ColorFondoMonitor, Colores::clWhite);
        QCOMPARE(ajustes.FicheroFondoMonitor, QStringLiteral("default"));
        QCOMPARE(ajustes.VueltaRapida, Colores::clFuchsia);
    }

    void colores_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<TColor>("color");
        QTest::addColumn<bool>("valido");

        // Names match in any case and system colours count. Numbers are read as decimal,
        // $-prefixed hex or 0x-prefixed hex, all in the 0x00BBGGRR order the decimal row names, so
        // 0x00FF0000 is clBlue.
        QTest::newRow("name") << "clNavy" << Colores::clNavy << true;
        QTest::newRow("name, any case") << "CLAQUA" << Colores::clAqua << true;
        QTest::newRow("less common name") << "clMoneyGreen" << TColor(0xC0DCC0) << true;
        QTest::newRow("system colour") << "clBtnFace" << Colores::clBtnFace << true;
        QTest::newRow("decimal 0x00BBGGRR") << "13203582" << TColor(13203582) << true;
        QTest::newRow("platform hex") << "$000080FF" << TColor(0x0080FF) << true;
        QTest::newRow("C hex") << "0x00FF0000" << Colores::clBlue << true;
        // Invalid values leave each key at its own default: clWhite for ColorLetraMonitor and
        // clFuchsia for VueltaRapida.
        QTest::newRow("not a colour") << "reddish" << Colores::clWhite << false;
        QTest::newRow("empty") << "" << Colores::clWhite << false;
    }

    void colores()
    {
        QFETCH(QString, valor);
        QFETCH(TColor, color);
        QFETCH(bool, valido);

        QTemporaryDir carpeta;
        // The value goes into two keys in two sections, with a valid ColorCabeceraMonitor between
        // them, to show that a bad value neither spreads to other keys nor stops the rest of the
        // file being read.
        const QString ruta = Escribir(
            carpeta, "[MONITOR]\nColorLetraMonitor=" + valor.toUtf8() +
                         "\nColorCabeceraMonitor=clRed\n[COLORES]\nVueltaRapida=" + valor.toUtf8() +
                         "\n");
        TAjustesMonitor ajustes;
        QStringList avisos;
        ajustes.Leer(IniFile(ruta), avisos);
        QCOMPARE(ajustes.ColorLetraMonitor, color);
        QCOMPARE(ajustes.ColorCabeceraMonitor, Colores::clRed);
        // ColorLetraMonitor's default, clWhite, is also the expected colour of the invalid rows,
        // so only VueltaRapida needs an explicit fallback here.
        QCOMPARE(ajustes.VueltaRapida, valido ? color : Colores::clFuchsia);
        // One message for each value that does not convert, naming it.
        QCOMPARE(avisos.size(), valido ? 0 : 2);
        // The first warning must name ColorLetraMonitor, the first bad key in the file.
        if (!valido)
            QVERIFY(avisos.first().contains(QStringLiteral("ColorLetraMonitor")));
    }

    void columnas()
    {
        QTemporaryDir carpeta;
        // Numero=1 turns on the column that is off by default and TiempoTotal=0 turns one off; the
        // checks expect these at positions 1 and 4.
        const QString ruta = Escribir(carpeta, "[MONITOR]\nNumero=1\nTiempoTotal=0\n");
        TAjustesMonitor ajustes;
        QStringList avisos;
        ajustes.Leer(IniFile(ruta), avisos);
        QVERIFY(ajustes.Columnas[1]);
        QVERIFY(!ajustes.Columnas[4]);

        // The last column is switched off in memory and the whole array is written back; each key
        // is then read through the same IniFile object.
        ajustes.Columnas[10] = false;
        IniFile ini(ruta);
        ajustes.EscribirColumnas(ini);
        for (std::size_t i = 0; i < ajustes.Columnas.size(); ++i) {
            const QString clave = QString::fromLatin1(TAjustesMonitor::ClavesColumnas[i]);
            // Columns are stored as 1 or 0 under MONITOR, each under the ClavesColumnas key at its
            // position in the array.
            QCOMPARE(ini.readString(QStringLiteral("MONITOR"), clave, QString()),
                     ajustes.Columnas[i] ? QStringLiteral("1") : QStringLiteral("0"));
        }
        // Colours are never written.
        QVERIFY(!ini.valueExists(QStringLiteral("MONITOR"), QStringLiteral("ColorLetraMonitor")));
    }

    void fondoPanel_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<bool>("hay");
        QTest::addColumn<bool>("vacio");

        // An empty name means no background at all. default, in any case, and resource names give
        // a picture. An unknown name still gives a value, but a null image.
        QTest::newRow("empty: no background") << "" << false << false;
        QTest::newRow("default") << "default" << true << false;
        QTest::newRow("DEFAULT") << "DEFAULT" << true << false;
        QTest::newRow("a resource by name, any case") << "fondo" << true << false;
        QTest::newRow("no such resource: an empty picture") << "Nada.jpg" << true << true;
    }

    void fondoPanel()
    {
        QFETCH(QString, fichero);
        QFETCH(bool, hay);
        QFETCH(bool, vacio);

        TAjustesMonitor ajustes;
        ajustes.FicheroFondoMonitor = fichero;
        const std::optional<QImage> fondo = FondoPanel(ajustes);
        QCOMPARE(fondo.has_value(), hay);
        if (fondo)
            QCOMPARE(fondo->isNull(), vacio);
    }

    void fondoFranja()
    {
        TAjustesMonitor ajustes;
        QStringList avisos;
        ajustes.FicheroFondoMonitor.clear();
        ajustes.ColorFondoMonitor = Colores::clGreen;
        // With no file, the strip is filled with ColorFondoMonitor, and clGreen reads back as
        // qRgb(0, 128, 0). Masking with 0xFFFFFF drops the alpha byte so only the colour is
        // compared.
        const QImage lleno = FondoFranja(ajustes, QSize(300, 124), avisos);
        QCOMPARE(lleno.pixel(150, 60) & 0xFFFFFF, qRgb(0, 128, 0) & 0xFFFFFF);

        QTemporaryDir carpeta;
        const QString jpeg = carpeta.filePath(QStringLiteral("franja.jpg"));
        QImage azul(40, 20, QImage::Format_RGB32);
        azul.fill(Qt::blue);
        QVERIFY(azul.save(jpeg, "JPG"));
        ajustes.FicheroFondoMonitor = jpeg;
        // A readable JPEG comes back at its own 40 by 20 size, not stretched to the 300 by 124
        // asked for, and raises no warning.
        QCOMPARE(FondoFranja(ajustes, QSize(300, 124), avisos).size(), QSize(40, 20));
        QVERIFY(avisos.isEmpty());

        ajustes.FicheroFondoMonitor = carpeta.filePath(QStringLiteral("missing.jpg"));
        const QImage propio = FondoFranja(ajustes, QSize(300, 124), avisos);
        QCOMPARE(propio.size(), QSize(300, 124));
        // avisos builds up over all three calls, so its single entry comes from the missing file,
        // which falls back to a picture of the requested size.
        QCOMPARE(avisos.size(), 1);
    }

    void imagenesEstado()
    {
        using namespace ImagenesMonitor;
        for (const Estado estado : {Estado::Azul, Estado::Rojo, Estado::Verde}) {
            // true gives the wide picture, 281 by 81, and false the narrow one, 214 by 81, the
            // same widths the strip layout uses below.
            QCOMPARE(DibujarEstado(estado, true).size(), QSize(281, 81));
            QCOMPARE(DibujarEstado(estado, false).size(), QSize(214, 81));
        }
        // Each state reads as its colour in the middle of the picture.
        const QColor azul = DibujarEstado(Estado::Azul, true).pixelColor(140, 60);
        const QColor rojo = DibujarEstado(Estado::Rojo, true).pixelColor(140, 60);
        const QColor verde = DibujarEstado(Estado::Verde, false).pixelColor(107, 60);
        QVERIFY(azul.blue() > azul.red() + 60 && azul.blue() > azul.green() + 40);
        QVERIFY(rojo.red() > rojo.green() + 60 && rojo.red() > rojo.blue() + 60);
        QVERIFY(verde.green() > verde.red() + 40 && verde.green() > verde.blue() + 40);
        QCOMPARE(NombreEstado(Estado::Verde, false), QStringLiteral("VueltasVerde"));
        QVERIFY(Recurso(QStringLiteral("FONDO")).has_value());
    }

    void disposicionFranja_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::newRow("1280") << 1280;
        QTest::newRow("1920") << 1920;
        QTest::newRow("odd width") << 1001;
    }

    void disposicionFranja()
    {
        QFETCH(int, ancho);
        const TFranjaMonitor::Disposicion d = TFranjaMonitor::Colocar(ancho);
        // a is the centred span of the clock box, the gap and the laps box. For 1280, a is 510 and
        // sCrono starts at 640 - 255 = 385; for the odd width 1001, integer halving gives 500 -
        // 255 = 245.
        const int a = 281 + 214 + 15;
        QCOMPARE(d.sCrono.left(), ancho / 2 - a / 2);
        QCOMPARE(d.sCrono.size(), QSize(281, 81));
        QCOMPARE(d.iCrono.left(), d.sCrono.left());
        QCOMPARE(d.iCrono.height(), 17);
        QCOMPARE(d.lCrono.left(), d.sCrono.left() + 281 - 270);
        QCOMPARE(d.lCrono.width(), 260);
        // For 1280, iVUeltas starts at 385 + 281 + 15 = 681 and ImageLogo at 681 + 214 + 8 = 903,
        // which leaves the logo 1280 - 903 - 8 = 369 pixels.
        QCOMPARE(d.iVUeltas.left(), d.sCrono.left() + 281 + 15);
        QCOMPARE(d.sVueltas.left(), d.iVUeltas.left());
        QCOMPARE(d.sVueltas.size(), QSize(214, 81));
        QCOMPARE(d.lVueltas.left(), d.sVueltas.left() + 4);
        QCOMPARE(d.lVueltas.width(), 205);
        QCOMPARE(d.sDescripcion.left(), 4);
        // The description box fills the space left of the clock, from 4 pixels in from the edge to
        // 8 before sCrono, which gives 373 pixels for 1280.
        QCOMPARE(d.sDescripcion.width(), d.sCrono.left() - 4 - 8);
        QCOMPARE(d.lDescripcion.left(), 8);
        QCOMPARE(d.lDescripcion.width(), d.sCrono.left() - 8 - 16);
        QCOMPARE(d.ImageLogo.left(), d.sVueltas.left() + 214 + 8);
        QCOMPARE(d.ImageLogo.width(), ancho - d.ImageLogo.left() - 8);
        // Everything inside the strip's height.
        for (const QRect &r : {d.sCrono, d.iCrono, d.sVueltas, d.sDescripcion})
            QVERIFY(r.top() >= 0 && r.bottom() < TFranjaMonitor::Alto);
    }

    void textosGrandesCaben()
    {
        // A clock past an hour in the 260-pixel box: smaller than 67 points, never cut.
        const QSize caja(260, 81);
        const QFont fuente = TFranjaMonitor::FuenteGrande(QStringLiteral("01:02:03"), caja);
        QVERIFY(QFontMetrics(fuente).horizontalAdvance(QStringLiteral("01:02:03")) <= 260);
        const QFont corta = TFranjaMonitor::FuenteGrande(QStringLiteral("7"), caja);
        // A single digit needs no shrinking, so it gets the full size. The integer sum converts 67
        // points at 96 pixels to 72 points and rounds: (6432 + 36) / 72 = 89.
        QCOMPARE(corta.pixelSize(), (67 * 96 + 36) / 72);
        const QString largo = QStringLiteral("Gran Premio de Invierno del Club de Slot de Madrid");
        const QSize descripcion(360, 108);
        const QFont nombre = TFranjaMonitor::FuenteDescripcion(largo, descripcion);
        // The long description must fit the 360 by 108 box once word-wrapped, measured with the
        // same centred, wrapping flags.
        const QRect ocupado = QFontMetrics(nombre).boundingRect(
            QRect(QPoint(0, 0), descripcion), Qt::AlignCenter | Qt::TextWordWrap, largo);
        QVERIFY(ocupado.height() <= 108);
    }
};

QTEST_MAIN(TestAjustesMonitor)
#include "test_ajustesmonitor.moc"

/*
 * Tests TTrackSimulator loading a track archive, written by EscribirArchivoPista, and its picture.
 * The archive comes from disk, a blocking URL or a background TCargaPista download from a local
 * ServidorHttp. The simulator fits the picture into the panel size set in TamanoPadre and runs
 * replays through its TLapSimulator. A refused load throws Error with a message, and the archive
 * shown before stays in place. LineasArchivo, DireccionImagen and EsFuenteLocal are also checked.
 * A ManualClock keeps replay time under the test's control.
 */
#include "base/clock.h"
#include "base/error.h"
#include "common/servidorhttp.h"
#include "replay/cargapista.h"
#include "replay/imagencapas.h"
#include "replay/lapsimulator.h"
#include "replay/trackarchive.h"
#include "replay/trackpath.h"
#include "replay/tracksimulator.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;
using quenlap::test::ServidorHttp;

namespace {

// Five points going round an 1800 by 800 rectangle and closing on the first. Each entry gives X,
// Y, the segment from the previous point and the running distance, up to 5200.
std::vector<TTrackPoint> Cuadrado()
{
    return {{100, 100, 0, 0},
            {1900, 100, 1800, 1800},
            {1900, 900, 800, 2600},
            {100, 900, 1800, 4400},
            {100, 100, 800, 5200}};
}

QImage Imagen(int ancho, int alto)
{
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    // A mid grey fill, so the load that turns pure white transparent leaves the picture opaque.
    imagen.fill(QColor(80, 80, 80));
    return imagen;
}

// Encodes the image as BMP bytes in memory, for files written by hand and for serving over HTTP.
QByteArray Bmp(const QImage &imagen)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "BMP");
    return bytes;
}

// A track archive and its picture in a folder of their own.
struct ArchivoEnDisco
{
    QTemporaryDir carpeta;
    // Declared after carpeta, so the folder exists when its path is taken.
    QString ruta = carpeta.filePath(QStringLiteral("pista.tvs"));

    explicit ArchivoEnDisco(double wide = 2000, const QImage &imagen = Imagen(1000, 500))
    {
        imagen.save(carpeta.filePath(QStringLiteral("pista.png")));
        // The archive names the picture by its bare file name beside it, with width as given and
        // length 1000.
        Escribir(EscribirArchivoPista("pista.png", wide, 1000, Cuadrado()));
    }
    void Escribir(const QByteArray &texto) const
    {
        // Overwrites the archive, so a test can replace the good text with a bad one.
        QFile fichero(ruta);
        fichero.open(QIODevice::WriteOnly);
        fichero.write(texto);
    }
};

struct Escena
{
    ManualClock reloj;
    TImagenCapas imagen;
    TTrackSimulator sim{imagen, reloj};
};

// Returns the message of an Error thrown by the action, or an empty string when it succeeds. Other
// exception types pass through.
QString MensajeDe(const std::function<void()> &accion)
{
    try {
        accion();
    } catch (const Error &error) {
        return error.message();
    }
    return {};
}

TCargaPista Esperar(const QByteArray &direccion)
{
    QObject receptor;
    std::optional<TCargaPista> resultado;
    // The receiver is the callback's context object, and the result is only stored.
    TCargaPista::Iniciar(direccion, &receptor,
                         [&resultado](const TCargaPista &carga) { resultado = carga; });
    // QTRY_ macros return from the enclosing function on failure, which a function returning a
    // value cannot do, so they run in a lambda. On a timeout an empty TCargaPista comes back.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(resultado.has_value(), 20000); }();
    return resultado.value_or(TCargaPista{});
}

QByteArray Mudo(const QTcpServer &servidor)
{
    // A URL on a server that accepts connections but never answers.
    return "http://127.0.0.1:" + QByteArray::number(servidor.serverPort()) + "/mudo.tvs";
}

} // namespace

class TestTrackSimulator : public QObject
{
    Q_OBJECT

private slots:
    void encajeEnElPanel_data()
    {
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QRect>("mostrada");
        QTest::addColumn<int>("trackScale");
        // The 1000x500 picture keeps its 0.5 aspect. It fills 600x300 in the square panel, centred
        // 150 down, and is 400x200 in the wide panel, centred 100 across. TrackScale matches ImgW
        // * 50 / Wide: 600 * 50 / 2000 = 15.
        QTest::newRow("600x600") << QSize(600, 600) << QRect(0, 150, 600, 300) << 15;
        QTest::newRow("600x200") << QSize(600, 200) << QRect(100, 0, 400, 200) << 10;
    }
    void encajeEnElPanel()
    {
        QFETCH(QSize, panel);
        QFETCH(QRect, mostrada);
        QFETCH(int, trackScale);
        ArchivoEnDisco archivo;
        Escena escena;
        escena.imagen.TamanoPadre = panel;
        escena.sim.LoadFromFile(archivo.ruta);
        QCOMPARE(escena.sim.Source, archivo.ruta);
        QCOMPARE(escena.sim.Wide, 2000.0);
        QCOMPARE(escena.sim.Long, 1000.0);
        QCOMPARE(escena.sim.Aspect, 0.5);
        QCOMPARE(QRect(escena.sim.Path->OffsetX, escena.sim.Path->OffsetY, escena.sim.ImgW,
                       escena.sim.ImgH),
                 mostrada);
        QCOMPARE(escena.sim.TrackScale, trackScale);
        QCOMPARE(escena.sim.Path->Scale, trackScale);
        QCOMPARE(escena.imagen.Bitmap.size(), panel);
        const QImage vista = escena.imagen.Componer();
        // White around the picture, the picture inside, the yellow path on it.
        QCOMPARE(vista.pixelColor(mostrada.left() + 2, mostrada.top() + 25), QColor(80, 80, 80));
        // Points[1] is the top right corner (1900, 100). Three pixels left of it lies on the
        // yellow top edge.
        const QPoint esquina = escena.sim.Path->ToScreen(escena.sim.Path->Points[1]);
        QCOMPARE(vista.pixelColor(esquina.x() - 3, esquina.y()), QColor(255, 255, 0));
        // (5,5) is above the picture in the square panel and left of it in the wide one.
        QCOMPARE(vista.pixelColor(5, 5), QColor(Qt::white));
    }

    void elBlancoSeVuelveTransparente()
    {
        QImage dibujo = Imagen(100, 50);
        // Only pure white becomes transparent. A pixel one step off white keeps its colour.
        dibujo.setPixelColor(3, 3, Qt::white);
        dibujo.setPixelColor(4, 3, QColor(255, 254, 255));
        ArchivoEnDisco archivo(2000, dibujo);
        Escena escena;
        escena.sim.LoadFromFile(archivo.ruta);
        QCOMPARE(escena.sim.Picture.pixelColor(3, 3).alpha(), 0);
        QCOMPARE(escena.sim.Picture.pixelColor(4, 3), QColor(255, 254, 255));
    }

    void sinArchivoNoPintaNada()
    {
        Escena escena;
        escena.imagen.TamanoPadre = QSize(300, 200);
        // With no archive loaded, Render leaves the panel bitmap null.
        escena.sim.Render();
        QVERIFY(escena.imagen.Bitmap.isNull());
        // An empty name loads nothing and does not throw.
        escena.sim.LoadFromFile(QString());
        QVERIFY(escena.sim.Source.isEmpty());
    }

    void archivosRechazados_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QString>("mensaje");
        const QString noEs =
            QStringLiteral("This file doesn't like to be a Tarvel Track Simulator archive");
        const QByteArray resto = "\r\npista.png\r\n00000000000040A0\r\n0000000000008F40\r\n1\r\n";
        // The header must match exactly, case and version included, and fewer lines than a whole
        // archive are refused. The hex lines in resto are used only as filler.
        QTest::newRow("header in other case") << "TARVEL Track Simulator#1.0" + resto << noEs;
        QTest::newRow("other version") << "Tarvel Track Simulator#1.1" + resto << noEs;
        QTest::newRow("three lines")
            << QByteArray("Tarvel Track Simulator#1.0\npista.png\n0\n") << noEs;
        QTest::newRow("empty") << QByteArray() << noEs;
        const QString ancho = QStringLiteral(
            "The track width of this archive is not a number above 0, so its path cannot be "
            "placed on the picture");
        // A width of 0 or less, or one that is not hex, gets its own message.
        QTest::newRow("width 0") << EscribirArchivoPista("pista.png", 0, 10, Cuadrado()) << ancho;
        QTest::newRow("width negative")
            << EscribirArchivoPista("pista.png", -20, 10, Cuadrado()) << ancho;
        QTest::newRow("width not hexadecimal")
            << QByteArray("Tarvel Track Simulator#1.0\npista.png\nancho\n0\n") << ancho;
        // otra.png is not in the folder. An empty message here makes the test check only the
        // "Cannot load the picture " start.
        QTest::newRow("picture missing")
            << EscribirArchivoPista("otra.png", 2000, 10, Cuadrado()) << QString();
    }
    void archivosRechazados()
    {
        QFETCH(QByteArray, texto);
        QFETCH(QString, mensaje);
        ArchivoEnDisco bueno;
        Escena escena;
        escena.imagen.TamanoPadre = QSize(300, 200);
        // Loads a good archive first, so the failed load can be shown not to replace it.
        escena.sim.LoadFromFile(bueno.ruta);
        ArchivoEnDisco malo;
        malo.Escribir(texto);
        const QString error = MensajeDe([&] { escena.sim.LoadFromFile(malo.ruta); });
        if (mensaje.isEmpty())
            QVERIFY(error.startsWith(QStringLiteral("Cannot load the picture ")));
        else
            QCOMPARE(error, mensaje);
        // The archive shown before stays whole.
        QCOMPARE(escena.sim.Source, bueno.ruta);
        QCOMPARE(escena.sim.Wide, 2000.0);
        QCOMPARE(escena.sim.Path->Count(), 5);
    }

    // A bitmap cut short is refused with the reason, never drawn with what memory held; a
    // picture named in the Windows code page is found under its name on this system.
    void imagenesDelArchivo_data()
    {
        QTest::addColumn<QByteArray>("nombreEnArchivo");
        QTest::addColumn<QString>("nombreEnDisco");
        QTest::addColumn<int>("cortarA");
        QTest::addColumn<QString>("error");
        QTest::newRow("whole bitmap")
            << QByteArray("pista.bmp") << QStringLiteral("pista.bmp") << 0 << QString();
        QTest::newRow("bitmap cut short") << QByteArray("pista.bmp") << QStringLiteral("pista.bmp")
                                          << 1000 << QStringLiteral("the picture is incomplete");
        // The archive holds the name as single-byte code-page text, while the file on disk carries
        // the same name in UTF-8.
        QTest::newRow("Windows-1252 name")
            << QByteArray("pista_\xF1.bmp") << QString::fromUtf8("pista_ñ.bmp") << 0 << QString();
    }

    void imagenesDelArchivo()
    {
        QFETCH(QByteArray, nombreEnArchivo);
        QFETCH(QString, nombreEnDisco);
        QFETCH(int, cortarA);
        QFETCH(QString, error);
        ArchivoEnDisco archivo;
        QByteArray bmp = Bmp(Imagen(200, 100));
        // Cuts the BMP to its first 1000 bytes, fewer than a 200x100 bitmap needs.
        if (cortarA > 0)
            bmp.truncate(cortarA);
        QFile imagen(archivo.carpeta.filePath(nombreEnDisco));
        QVERIFY(imagen.open(QIODevice::WriteOnly));
        imagen.write(bmp);
        imagen.close();
        archivo.Escribir(EscribirArchivoPista(nombreEnArchivo, 2000, 1000, Cuadrado()));
        Escena escena;
        const QString mensaje = MensajeDe([&] { escena.sim.LoadFromFile(archivo.ruta); });
        if (error.isEmpty()) {
            QCOMPARE(mensaje, QString());
            QCOMPARE(escena.sim.ImgW, 200);
        } else {
            QCOMPARE(
                mensaje,
                QStringLiteral("Cannot load the picture %1: %2").arg(imagen.fileName(), error));
        }
    }

    void ficheroQueNoExiste()
    {
        Escena escena;
        const QString nombre = QStringLiteral("/no/such/folder/pista.tvs");
        QCOMPARE(MensajeDe([&] { escena.sim.LoadFromFile(nombre); }),
                 QStringLiteral("File doesn't exist ") + nombre);
    }

    void finesDeLinea()
    {
        // CRLF, LF and lone CR all end a line. An empty line between two others is kept, but a
        // final line end adds no empty entry.
        QCOMPARE(LineasArchivo("a\r\nb\nc\rd"), (QList<QByteArray>{"a", "b", "c", "d"}));
        QCOMPARE(LineasArchivo("a\r\n\r\nb\r\n"), (QList<QByteArray>{"a", "", "b"}));
    }

    void direccionDeLaImagen_data()
    {
        QTest::addColumn<QByteArray>("archivo");
        QTest::addColumn<QByteArray>("imagen");
        QTest::newRow("folder") << QByteArray("http://club.example/pistas/oval.tvs")
                                << QByteArray("http://club.example/pistas/oval.bmp");
        QTest::newRow("no slash") << QByteArray("oval.tvs") << QByteArray("oval.bmp");
    }
    void direccionDeLaImagen()
    {
        QFETCH(QByteArray, archivo);
        QFETCH(QByteArray, imagen);
        // The picture address is the archive address with its last part replaced by the picture
        // name, or just the name when there is no slash.
        QCOMPARE(DireccionImagen(archivo, "oval.bmp"), imagen);
        // The file scheme is recognised in any letter case. http addresses and bare names are not
        // local.
        QVERIFY(EsFuenteLocal(QStringLiteral("FILE:///pistas/oval.tvs")));
        QVERIFY(!EsFuenteLocal(QString::fromLatin1(archivo)));
    }

    void startReplaySoloConRuta()
    {
        Escena escena;
        // Without a loaded path, StartReplay stays stopped instead of throwing.
        escena.sim.StartReplay(true);
        QCOMPARE(escena.sim.GetState(), 0);
        ArchivoEnDisco archivo;
        escena.sim.LoadFromFile(archivo.ruta);
        TLapSimulator &animacion = escena.sim.Animacion();
        animacion.AddCar(Colores::clRed, 1, QStringLiteral("Ana"));
        animacion.AddLap(1, 0.0001);
        // false keeps the lap already counted. A later StartReplay(true) sets LapCount back to 0.
        escena.sim.StartReplay(false);
        QCOMPARE(escena.sim.GetState(), 2);
        QCOMPARE(animacion.FindCar(1)->LapCount, 1);
        escena.sim.Pause();
        QCOMPARE(escena.sim.GetState(), 1);
        escena.sim.Resume();
        escena.sim.Stop();
        QCOMPARE(escena.sim.GetState(), 0);
        escena.sim.StartReplay(true);
        QCOMPARE(animacion.FindCar(1)->LapCount, 0);
    }

    void descargaSinBloquear()
    {
        ServidorHttp servidor;
        servidor.contenidos.insert("/pistas/oval.tvs",
                                   EscribirArchivoPista("oval.bmp", 2000, 1000, Cuadrado()));
        servidor.contenidos.insert("/pistas/oval.bmp", Bmp(Imagen(200, 100)));
        const TCargaPista carga = Esperar(servidor.Direccion("/pistas/oval.tvs"));
        QCOMPARE(carga.Fallo, QString());
        QVERIFY(carga.Archivo.has_value());
        QCOMPARE(carga.Imagen.size(), QSize(200, 100));
        // The server's log shows the archive fetched first and then the picture, at the address
        // DireccionImagen gives.
        QCOMPARE(servidor.pedidos,
                 (QList<QByteArray>{"/pistas/oval.tvs Quenlap", "/pistas/oval.bmp QuenlapBMP"}));

        Escena escena;
        escena.imagen.TamanoPadre = QSize(400, 400);
        escena.sim.Aplicar(*carga.Archivo, carga.Imagen);
        QCOMPARE(escena.sim.Path->Count(), 5);
        // The 200x100 picture fitted to 400x400 is 400 wide: 400 * 50 / 2000 = 10.
        QCOMPARE(escena.sim.TrackScale, 10);
    }

    void descargaBloqueante()
    {
        ServidorHttp servidor;
        servidor.contenidos.insert("/oval.tvs",
                                   EscribirArchivoPista("oval.bmp", 2000, 1000, Cuadrado()));
        servidor.contenidos.insert("/oval.bmp", Bmp(Imagen(200, 100)));
        Escena escena;
        escena.imagen.TamanoPadre = QSize(400, 400);
        const QByteArray direccion = servidor.Direccion("/oval.tvs");
        // The blocking download needs the server on another thread: run it on one.
        QThread hilo;
        servidor.moveToThread(&hilo);
        hilo.start();
        escena.sim.LoadFromUrl(direccion);
        hilo.quit();
        hilo.wait();
        // Source keeps the URL as given.
        QCOMPARE(escena.sim.Source, QString::fromLatin1(direccion));
        QCOMPARE(escena.sim.Path->Count(), 5);
    }

    void fallosDeDescarga_data()
    {
        QTest::addColumn<QByteArray>("ruta");
        QTest::addColumn<QString>("empieza");
        // A path the server has no content for ends in the archive refusal. Bytes that are not a
        // bitmap end in the picture-at-URL message. Either way no archive is returned.
        QTest::newRow("not an archive")
            << QByteArray("/nada.tvs") << QStringLiteral("This file doesn't like");
        QTest::newRow("picture not a bitmap")
            << QByteArray("/sinbmp.tvs") << QStringLiteral("The picture at URL ");
    }
    void fallosDeDescarga()
    {
        QFETCH(QByteArray, ruta);
        QFETCH(QString, empieza);
        ServidorHttp servidor;
        servidor.contenidos.insert("/sinbmp.tvs",
                                   EscribirArchivoPista("sinbmp.bmp", 2000, 1000, Cuadrado()));
        servidor.contenidos.insert("/sinbmp.bmp", "no es un bitmap");
        const TCargaPista carga = Esperar(servidor.Direccion(ruta));
        QVERIFY2(carga.Fallo.startsWith(empieza), qPrintable(carga.Fallo));
        QVERIFY(!carga.Archivo.has_value());
    }

    void direccionQueNoResponde()
    {
        QTcpServer cerrado;
        // Listens on a free port and closes it, so nothing answers there.
        cerrado.listen(QHostAddress::LocalHost, 0);
        const quint16 puerto = cerrado.serverPort();
        cerrado.close();
        const QByteArray direccion = "http://127.0.0.1:" + QByteArray::number(puerto) + "/p.tvs";
        const TCargaPista carga = Esperar(direccion);
        QCOMPARE(carga.Fallo, QStringLiteral("Cannot open URL ") + QString::fromLatin1(direccion));
    }

    // A server that takes the connection and never answers: closing the window that waits gives
    // the download up, and nothing reaches the window that is gone.
    void receptorDestruidoDuranteLaDescarga()
    {
        QTcpServer mudo;
        mudo.listen(QHostAddress::LocalHost, 0);
        bool oida = false;
        {
            QObject receptor;
            TCargaPista::Iniciar(Mudo(mudo), &receptor,
                                 [&oida](const TCargaPista &) { oida = true; });
            // Waiting for the connection to reach the server makes sure the download is in
            // progress before the receiver goes.
            QTRY_VERIFY_WITH_TIMEOUT(mudo.hasPendingConnections(), 20000);
            QCOMPARE(TCargaPista::EnCurso(), 1);
        }
        // The count of running downloads drops to 0 once the receiver is destroyed. The extra
        // event pass lets any queued callback run before the check.
        QTRY_COMPARE_WITH_TIMEOUT(TCargaPista::EnCurso(), 0, 20000);
        QCoreApplication::processEvents();
        QVERIFY(!oida);
    }

    // The same server still silent when the program ends: the download is cancelled and the
    // process ends cleanly instead of aborting on a thread that still runs.
    void descargaEnCursoAlSalir()
    {
        // Both objects are children of the application, so they live on past this test with the
        // download still running.
        auto *mudo = new QTcpServer(QCoreApplication::instance());
        mudo->listen(QHostAddress::LocalHost, 0);
        auto *receptor = new QObject(QCoreApplication::instance());
        TCargaPista::Iniciar(Mudo(*mudo), receptor, [](const TCargaPista &) {
            QFAIL("a download from a silent server ended");
        });
        QTRY_VERIFY_WITH_TIMEOUT(mudo->hasPendingConnections(), 20000);
        QCOMPARE(TCargaPista::EnCurso(), 1);
    }

    // Random bytes, and good archives with bytes changed, cut or lines dropped: read or refused,
    // never a crash, and what is drawn stays inside the image.
    void archivosDanados()
    {
        QTemporaryDir carpeta;
        Imagen(64, 32).save(carpeta.filePath(QStringLiteral("p.png")));
        const QByteArray bueno = EscribirArchivoPista("p.png", 2000, 1000, Cuadrado());
        // A fixed seed makes the same 400 cases on each run.
        QRandomGenerator azar(20261212);
        Escena escena;
        escena.imagen.TamanoPadre = QSize(120, 90);
        escena.sim.Animacion().AddCar(Colores::clRed, 1, QStringLiteral("Ana"));
        for (int caso = 0; caso < 400; ++caso) {
            QByteArray texto = bueno;
            // The cases cycle through four kinds: up to 299 random bytes, 1 to 12 bytes changed,
            // the text cut at a random length, or the line reading 5 (if there is one) replaced by
            // a count from -3 to 9998.
            switch (caso % 4) {
            case 0:
                texto.resize(azar.bounded(300));
                for (char &c : texto)
                    c = char(azar.bounded(256));
                break;
            case 1:
                for (int i = 0; i < 1 + azar.bounded(12); ++i)
                    texto[azar.bounded(texto.size())] = char(azar.bounded(256));
                break;
            case 2:
                texto.truncate(azar.bounded(texto.size()));
                break;
            default:
                texto.replace("\r\n5\r\n",
                              "\r\n" + QByteArray::number(azar.bounded(-3, 9999)) + "\r\n");
            }
            const QString ruta = carpeta.filePath(QStringLiteral("p.tvs"));
            QFile fichero(ruta);
            QVERIFY(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
            fichero.write(texto);
            fichero.close();
            // A refused archive is expected and ignored. The replay then runs on whatever path the
            // simulator holds.
            try {
                escena.sim.LoadFromFile(ruta);
            } catch (const Error &) {
            }
            escena.sim.Animacion().AddLap(1, 1e-4);
            escena.sim.StartReplay(false);
            // 777 ms and one Tick move the car before the layers are composed.
            escena.reloj.advanceMs(777);
            escena.sim.Animacion().Tick();
            QCOMPARE(escena.imagen.Componer().size(), escena.imagen.Bitmap.size());
        }
    }
};

// The test class is declared in this .cpp file, so its moc output is included here for Q_OBJECT.
QTEST_MAIN(TestTrackSimulator)
#include "test_tracksimulator.moc"

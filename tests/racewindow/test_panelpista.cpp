/*
 * Tests the track replay panel of the race window. Each test writes KINETRA settings to a
 * temporary ini file, builds a TFrmListaVueltas on a manual clock and checks several things:
 * whether the panel shows, what the simulator read, how the play menu and the options dialog move
 * its state, how race snapshots and laps reach the lap animation, and how a track downloaded from
 * a local HTTP server replaces it. Error reports are caught once into informes. Before each test,
 * init deletes the ini and empties informes so no test sees another's settings or reports.
 */
#include "base/clock.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "base/inifile.h"
#include "common/servidorhttp.h"
#include "model/vueltacorredor.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/frmtrackoptions.h"
#include "racewindow/panelpista.h"
#include "racewindow/uiseams.h"
#include "replay/cargapista.h"
#include "replay/imagencapas.h"
#include "replay/lapsimulator.h"
#include "replay/trackarchive.h"
#include "replay/trackpath.h"
#include "replay/tracksimulator.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace quenlap;
using quenlap::test::ServidorHttp;

namespace {

const QString Oval = QStringLiteral(QUENLAP_SAMPLES "/oval.tvs");
// One second as a fraction of a day; lap and race times are handed over in days, so 4 seconds is 4
// * Segundo.
constexpr double Segundo = 1.0 / 86400;

QStringList Corredores()
{
    // Two runners as tab-separated fields; the first field is the number LineaVuelta uses, so car
    // 1 is Ana and car 2 is Luis.
    return {QStringLiteral("1\t1\tAna"), QStringLiteral("2\t2\tLuis")};
}

// Builds one lap line with the name that matches Corredores, converting seconds to days;
// LineaVuelta(2, 1, 10, 5) is car 1's second lap at 10 s of race and 5 s of lap.
QString LineaVuelta(int vuelta, int numero, double carrera, double tiempo)
{
    return FormatearLineaVuelta(numero,
                                numero == 1 ? QStringLiteral("Ana") : QStringLiteral("Luis"),
                                vuelta, carrera * Segundo, tiempo * Segundo, QString(), 0);
}

// Encodes a plain grey image of the given size as BMP bytes, for the server to hand out beside a
// track archive.
QByteArray Bmp(int ancho, int alto)
{
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(QColor(60, 60, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "BMP");
    return bytes;
}

} // namespace

class TestPanelPista : public QObject
{
    Q_OBJECT

private slots:
    // Points settings at the temporary folder, answers every message box with Ok and collects
    // error reports in informes instead of showing them.
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        FijarCarpetaConfiguracion(carpeta.path());
        ui::MessageBox::setAnswerAll(QMessageBox::Ok);
        ErrorReporter::setHandler([this](const QString &mensaje) { informes << mensaje; });
    }
    void init()
    {
        QFile::remove(RutaTarvelIni());
        informes.clear();
    }
    void cleanupTestCase() { ErrorReporter::setHandler({}); }

    // With no TrackSimulatorFile set, the panel stays hidden and the simulator keeps its defaults:
    // 30 fps, path hidden.
    void sinPistaNoSeMuestra()
    {
        TFrmListaVueltas ventana(reloj);
        QVERIFY(!ventana.PanelTrack->isVisibleTo(&ventana));
        QCOMPARE(ventana.PanelPista->Simulador().Animacion().Fps, 30);
        QVERIFY(!ventana.PanelPista->Simulador().Trazado().ShowPath);
        QCOMPARE(ventana.PanelPista->Play1->text(), QStringLiteral("&Play"));
        QCOMPARE(ventana.PanelPista->Pause1->text(), QStringLiteral("Pa&use"));
        QCOMPARE(ventana.PanelPista->Stop1->text(), QStringLiteral("&Stop"));
        QCOMPARE(ventana.PanelPista->OptionsTrack->text(), QStringLiteral("&Opciones"));
    }

    void leeKinetra()
    {
        IniFile tarvel(RutaTarvelIni());
        // FPS 25 here must override the default of 30, proving the settings are read when the
        // window is built.
        tarvel.writeInteger(QStringLiteral("KINETRA"), QStringLiteral("FPS"), 25);
        tarvel.writeString(QStringLiteral("KINETRA"), QStringLiteral("TrackSimulatorFile"), Oval);
        tarvel.writeBool(QStringLiteral("KINETRA"), QStringLiteral("ShowPath"), true);
        TFrmListaVueltas ventana(reloj);
        ventana.resize(1280, 720);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        TTrackSimulator &simulador = ventana.PanelPista->Simulador();
        QVERIFY(ventana.PanelTrack->isVisible());
        QCOMPARE(simulador.Animacion().Fps, 25);
        QVERIFY(simulador.Trazado().ShowPath);
        QCOMPARE(simulador.Source, Oval);
        QCOMPARE(simulador.Wide, 1000.0);
        // The bitmap is resized only after the window is shown and laid out, so the size is polled
        // rather than compared at once.
        QTRY_COMPARE(simulador.Imagen().Bitmap.size(), ventana.PanelTrack->size());
        // The debug label begins with the track's width and length; the width matches Wide above.
        QVERIFY(ventana.PanelPista->debugtrack->text().startsWith(
            QStringLiteral("wide: 1,000.00; long: 600.00; imgw: ")));
    }

    void archivoQueFallaEscondeLaPista()
    {
        IniFile tarvel(RutaTarvelIni());
        // A track path that does not exist leaves the panel hidden and raises no error report.
        tarvel.writeString(QStringLiteral("KINETRA"), QStringLiteral("TrackSimulatorFile"),
                           QStringLiteral("/no/such/track.tvs"));
        TFrmListaVueltas ventana(reloj);
        QVERIFY(!ventana.PanelTrack->isVisibleTo(&ventana));
        QVERIFY(informes.isEmpty());
    }

    void laCarreraLlegaALaRepeticion()
    {
        IniFile(RutaTarvelIni())
            .writeString(QStringLiteral("KINETRA"), QStringLiteral("TrackSimulatorFile"), Oval);
        TFrmListaVueltas ventana(reloj);
        ventana.Origen = TFrmListaVueltas::OrigenTarvel;
        TLapSimulator &animacion = ventana.PanelPista->Simulador().Animacion();
        // Car 1 has two laps and car 2 has one, so car 1 ends with LapCount 2 and LapIndex 1.
        const QStringList vueltas = {LineaVuelta(1, 1, 5, 5), LineaVuelta(1, 2, 6, 6),
                                     LineaVuelta(2, 1, 10, 5)};
        ventana.TarvelEstado(QStringLiteral("Carrera"), Corredores(), vueltas);
        QCOMPARE(animacion.Cars.size(), std::size_t(2));
        QCOMPARE(animacion.FindCar(1)->LapCount, 2);
        QCOMPARE(animacion.FindCar(1)->LapIndex, 1);
        QCOMPARE(animacion.FindCar(2)->LapCount, 1);
        // A second snapshot does not count the laps twice.
        ventana.TarvelEstado(QStringLiteral("Carrera"), Corredores(), vueltas);
        QCOMPARE(animacion.FindCar(1)->LapCount, 2);

        // The start of a race wipes the laps from the snapshot and puts the animation in state 2,
        // the state Play reaches from a stop.
        ventana.TarvelInicio(QStringLiteral("Carrera"), 0);
        QCOMPARE(animacion.State, 2);
        QCOMPARE(animacion.FindCar(1)->LapCount, 0);
        ventana.TarvelVuelta(LineaVuelta(1, 2, 4, 4));
        QCOMPARE(animacion.FindCar(2)->LapCount, 1);
        QCOMPARE(animacion.FindCar(2)->LapTimes[0], 4 * Segundo);
        // The manual clock moves 1 s only when told, so the single Tick after it is what moves car
        // 2 off its starting point.
        reloj.advanceMs(1000);
        animacion.Tick();
        QVERIFY(animacion.FindCar(2)->Position.X > 0);
        // The end of the race only asks the animation to stop once it has finished; it keeps
        // playing, in state 2.
        ventana.TarvelFin();
        QVERIFY(animacion.StopWhenDone);
        QCOMPARE(animacion.State, 2);
    }

    void menuDeReproduccion()
    {
        IniFile(RutaTarvelIni())
            .writeString(QStringLiteral("KINETRA"), QStringLiteral("TrackSimulatorFile"), Oval);
        TFrmListaVueltas ventana(reloj);
        TPanelPista &pista = *ventana.PanelPista;
        // Pause while stopped does nothing; from there Play gives 2, Play again gives 1, Pause
        // turns 1 back into 2 and Stop gives 0.
        pista.Pause1->trigger();
        QCOMPARE(pista.Simulador().GetState(), 0);
        pista.Play1->trigger();
        QCOMPARE(pista.Simulador().GetState(), 2);
        pista.Play1->trigger();
        QCOMPARE(pista.Simulador().GetState(), 1);
        pista.Pause1->trigger();
        QCOMPARE(pista.Simulador().GetState(), 2);
        pista.Stop1->trigger();
        QCOMPARE(pista.Simulador().GetState(), 0);
        // Emptying the track removes its points and hides the path layer.
        pista.VaciarPista();
        QVERIFY(!pista.ConPuntos());
        QVERIFY(!pista.Simulador().Trazado().PathLayer->Visible);
    }

    void descargaDesdeLaDireccion()
    {
        ServidorHttp servidor;
        // An archive of three points that names its image club.bmp, which is served in the same
        // folder as the archive.
        servidor.contenidos.insert(
            "/pistas/club.tvs",
            EscribirArchivoPista("club.bmp", 400, 200,
                                 {{10, 10, 0, 0}, {390, 10, 380, 380}, {10, 10, 380, 760}}));
        servidor.contenidos.insert("/pistas/club.bmp", Bmp(400, 200));
        TFrmListaVueltas ventana(reloj);
        ventana.resize(1280, 720);
        ventana.show();
        ventana.PonerUrlPista(servidor.Direccion("/pistas/club.tvs"));
        QCOMPARE(ventana.UrlPista, servidor.Direccion("/pistas/club.tvs"));
        // The window goes on while the download runs; the replay appears when it is in.
        QVERIFY(!ventana.PanelTrack->isVisible());
        // The download runs without blocking, so the test waits up to 20 s for the panel to
        // appear.
        QTRY_VERIFY_WITH_TIMEOUT(ventana.PanelTrack->isVisible(), 20000);
        QCOMPARE(ventana.PanelPista->Simulador().Trazado().Count(), 3);
        // For a downloaded track, Source holds the URL rather than a local path.
        QCOMPARE(ventana.PanelPista->Simulador().Source,
                 QString::fromLatin1(servidor.Direccion("/pistas/club.tvs")));
        QVERIFY(informes.isEmpty());
    }

    void descargaQueFalla()
    {
        ServidorHttp servidor;
        TFrmListaVueltas ventana(reloj);
        // The server has nothing at this path, so the reply is not an archive; exactly one report
        // follows and the panel stays hidden.
        ventana.PonerUrlPista(servidor.Direccion("/nada.tvs"));
        QTRY_COMPARE_WITH_TIMEOUT(informes.size(), 1, 20000);
        QCOMPARE(informes.first(),
                 QStringLiteral("Error conectando con Tarvel. This file doesn't like to be a "
                                "Tarvel Track Simulator archive"));
        QVERIFY(!ventana.PanelTrack->isVisibleTo(&ventana));
    }

    // A race window closed while its track comes from a server that never answers: the
    // download is given up and nothing reaches the window that is gone.
    void ventanaCerradaDuranteLaDescarga()
    {
        QTcpServer mudo;
        // Port 0 lets the system choose a free port; the server accepts the connection but never
        // answers it.
        mudo.listen(QHostAddress::LocalHost, 0);
        {
            TFrmListaVueltas ventana(reloj);
            ventana.PonerUrlPista("http://127.0.0.1:" + QByteArray::number(mudo.serverPort()) +
                                  "/pista.tvs");
            QTRY_VERIFY_WITH_TIMEOUT(mudo.hasPendingConnections(), 20000);
            // EnCurso counts the downloads still running, here the one the window started.
            QCOMPARE(TCargaPista::EnCurso(), 1);
        }
        // The window is destroyed at the closing brace; the count must still reach 0, and
        // processEvents delivers anything queued, so a late report would show up in informes.
        QTRY_COMPARE_WITH_TIMEOUT(TCargaPista::EnCurso(), 0, 20000);
        QCoreApplication::processEvents();
        QVERIFY(informes.isEmpty());
    }

    void dialogoMuestraLoQueRige()
    {
        IniFile(RutaTarvelIni())
            .writeString(QStringLiteral("KINETRA"), QStringLiteral("TrackSimulatorFile"), Oval);
        TFrmListaVueltas ventana(reloj);
        TTrackSimulator &simulador = ventana.PanelPista->Simulador();
        TFrmTrackOptions dialogo;
        // The dialog shows the simulator's current values, not the ones in the ini, and the track
        // path cannot be edited by hand.
        dialogo.SetSimulator(simulador);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Pistaro - Opciones"));
        QCOMPARE(dialogo.EFPS->value(), 30);
        QCOMPARE(dialogo.SimPlaySpeed->value(), 1);
        QVERIFY(!dialogo.ChkTrackSImulatorPath->isChecked());
        QCOMPARE(dialogo.ETrackFile->text(), Oval);
        QVERIFY(dialogo.ETrackFile->isReadOnly());
        QCOMPARE(dialogo.ChkTrackSimulator->text(), QStringLiteral("Activar Kine&tra®"));

        // Each control changes the simulator at once; with 0 fps the animation timer falls back to
        // a 1000 ms interval.
        dialogo.SimPlaySpeed->setValue(9);
        QCOMPARE(simulador.Animacion().Speed, 9);
        dialogo.EFPS->setValue(0);
        QCOMPARE(simulador.Animacion().Fps, 0);
        QCOMPARE(simulador.Animacion().Temporizador().interval(), 1000);
        dialogo.ChkTrackSImulatorPath->click();
        QVERIFY(simulador.Trazado().ShowPath);

        // The start and pause buttons are checkable and follow the simulator's state: playing 2,
        // paused 1, stopped 0.
        dialogo.btnStartSim->click();
        QCOMPARE(simulador.GetState(), 2);
        QVERIFY(dialogo.btnStartSim->isChecked());
        dialogo.BtnPauseSim->click();
        QCOMPARE(simulador.GetState(), 1);
        QVERIFY(!dialogo.btnStartSim->isChecked());
        QVERIFY(dialogo.BtnPauseSim->isChecked());
        dialogo.BtnStopSim->click();
        QCOMPARE(simulador.GetState(), 0);
        dialogo.BtnCerrar->click();
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        // Nothing of it is written to the settings.
        QVERIFY(!IniFile(RutaTarvelIni())
                     .valueExists(QStringLiteral("KINETRA"), QStringLiteral("FPS")));
    }

    void dialogoCargaOtraPista()
    {
        TFrmListaVueltas ventana(reloj);
        TTrackSimulator &simulador = ventana.PanelPista->Simulador();
        TFrmTrackOptions dialogo;
        dialogo.SetSimulator(simulador);
        // The file dialog returns the queued names in turn: a missing file first, then the oval.
        ui::FileDialog::setNextFileNames({QStringLiteral("/no/such/track.tvs")});
        dialogo.BtnExploreTrack->click();
        // The missing file is reported by name and the path field stays empty; the oval then loads
        // with more than 100 path points.
        QCOMPARE(informes, QStringList{QStringLiteral("File doesn't exist /no/such/track.tvs")});
        QVERIFY(dialogo.ETrackFile->text().isEmpty());
        ui::FileDialog::setNextFileNames({Oval});
        dialogo.BtnExploreTrack->click();
        QCOMPARE(dialogo.ETrackFile->text(), Oval);
        QVERIFY(simulador.Trazado().Count() > 100);
    }

private:
    // Settings folder for the whole test case; it must stay valid until the last test has run.
    QTemporaryDir carpeta;
    // Clock shared by every window built here; it moves only when a test advances it.
    ManualClock reloj;
    // Error reports gathered by the handler set in initTestCase and cleared before each test.
    QStringList informes;
};

QTEST_MAIN(TestPanelPista)
#include "test_panelpista.moc"

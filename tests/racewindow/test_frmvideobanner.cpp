/*
 * Tests the frameless scoreboard window TFrmVideoBanner, built over a VistaListaCoches of a small
 * car list. The tests cover its initial flags and menu, font size keys and their lower limit, and
 * reading and writing its VideoBanner settings section. They also cover the size prompt, menu
 * toggles, the font dialog, hiding on close, dragging, first placement and keeping the window on
 * screen, drawing only while shown, and the calls a race window makes. Dialogs are replaced by
 * assigning PedirTexto and PedirFuente, so nothing blocks. init deletes the settings file before
 * each test, so settings saved by one test do not feed the next.
 */
#include "base/clock.h"
#include "base/global.h"
#include "base/inifile.h"
#include "base/racetime.h"
#include "displays/videobanner.h"
#include "displays/vistaclasificacion.h"
#include "model/listacoches.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/frmvideobanner.h"
#include "racewindow/uiseams.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace quenlap;

namespace {

// Car i (counted from 1) gets number i, position i and 10 - (i - 1) laps. For example, three cars
// have 10, 9 and 8 laps.
std::unique_ptr<TListaCoches> Coches(int n)
{
    auto lista = std::make_unique<TListaCoches>();
    for (int i = 0; i < n; ++i) {
        auto coche = std::make_unique<TCoche>();
        coche->Numero = i + 1;
        coche->Nombre = QStringLiteral("Piloto %1").arg(i + 1);
        coche->Posicion = i + 1;
        coche->Vueltas = 10 - i;
        lista->Agregar(std::move(coche));
    }
    return lista;
}

bool Contiene(const QImage &imagen, const QRect &zona, const QColor &color)
{
    // Only the part of zona inside the image is scanned. If the area lies fully outside, the loops
    // do not run and the result is false.
    const QRect dentro = zona.intersected(imagen.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            if (imagen.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}

// The inside of a competitor's position box, which only a drawn cell fills.
QColor CajaPosicion(const TVideoBanner &marcador, int celda)
{
    const QRect r = marcador.CellRect(celda);
    // Samples the pixel two in from the cell's top left corner, inside the box.
    return marcador.Image().pixelColor(r.left() + 2, r.top() + 2);
}

// Converts UTF-8 literals, which texts with "ñ" such as "Tamaño ..." need.
QStringList Textos(std::initializer_list<const char *> textos)
{
    QStringList lista;
    for (const char *texto : textos)
        lista.append(QString::fromUtf8(texto));
    return lista;
}

} // namespace

class TestFrmVideoBanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        FijarCarpetaConfiguracion(carpeta.path());
        QDir::setCurrent(carpeta.path());
        ui::MessageBox::setAnswerAll(QMessageBox::Ok);
    }

    // Runs before each test, so every window starts from default settings.
    void init() { QFile::remove(RutaTarvelIni()); }

    void creacion()
    {
        const auto lista = Coches(3);
        TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista));
        // A new window is hidden, top-level, frameless and not kept on top.
        QVERIFY(ventana.isHidden());
        QVERIFY(ventana.isWindow());
        QCOMPARE(ventana.parentWidget(), nullptr);
        QVERIFY(ventana.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!ventana.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Video ScoreBoard"));
        // The window and its image widget both take the banner image's size.
        QCOMPARE(ventana.size(), ventana.Marcador().Image().size());
        QCOMPARE(ventana.imagen->size(), ventana.Marcador().Image().size());
        // The default dialog font is Calibri at 16 points. Later tests count their font changes
        // from 16.
        QCOMPARE(ventana.FuenteDialogo().family(), QStringLiteral("Calibri"));
        QCOMPARE(ventana.FuenteDialogo().pointSize(), 16);
        QVERIFY(!ventana.Primerplano1->isChecked());
        QVERIFY(!ventana.Marco1->isChecked());
        QVERIFY(ventana.MuestraDiff1->isChecked());
        QVERIFY(ventana.MejorVuelta1->isChecked());
        QVERIFY(ventana.Titulo1->isChecked());
        QVERIFY(ventana.Leyenda1->isChecked());
        QVERIFY(!ventana.Vertical1->isChecked());
        QStringList textos;
        for (const QAction *accion : ventana.PopupMenu2->actions())
            textos.append(accion->isSeparator() ? QStringLiteral("-") : accion->text());
        QCOMPARE(textos,
                 Textos({"&Tipo de letra ...", "Aumentar Ctrl +", "Disminuir Ctrl -", "-",
                         "&Primer plano", "Marco", "-", "Tamaño ...", "Mostrar", "&Vertical"}));
    }

    void teclas_data()
    {
        // Each row gives a key, its modifiers and the expected change in point size. Ctrl with
        // Shift or Alt, or plus without Ctrl, must leave the size at 16.
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<int>("cambio");

        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl and plus") << int(Qt::Key_Plus) << ctrl << 1;
        // The plus/equals key without Shift counts as plus.
        QTest::newRow("Ctrl and the plus/equals key") << int(Qt::Key_Equal) << ctrl << 1;
        QTest::newRow("Ctrl and keypad plus")
            << int(Qt::Key_Plus) << int(ctrl | Qt::KeypadModifier) << 1;
        QTest::newRow("Ctrl and minus") << int(Qt::Key_Minus) << ctrl << -1;
        QTest::newRow("Ctrl and keypad minus")
            << int(Qt::Key_Minus) << int(ctrl | Qt::KeypadModifier) << -1;
        QTest::newRow("Ctrl, Shift and plus")
            << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl, Alt and minus")
            << int(Qt::Key_Minus) << int(ctrl | Qt::AltModifier) << 0;
        QTest::newRow("plus alone") << int(Qt::Key_Plus) << 0 << 0;
    }

    void teclas()
    {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        QFETCH(int, cambio);

        const auto lista = Coches(3);
        TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista));
        // Column width before the key press. A larger font must widen the columns and a smaller
        // one narrow them.
        const int ancho = ventana.Marcador().ColumnWidth();
        QTest::keyClick(&ventana, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        QCOMPARE(ventana.FuenteDialogo().pointSize(), 16 + cambio);
        QCOMPARE(ventana.Marcador().BannerFont().pointSize(), 16 + cambio);
        if (cambio > 0)
            QVERIFY(ventana.Marcador().ColumnWidth() > ancho);
        else if (cambio < 0)
            QVERIFY(ventana.Marcador().ColumnWidth() < ancho);
        // After any change, the window is resized to the new image.
        QCOMPARE(ventana.size(), ventana.Marcador().Image().size());
    }

    void tamanoMinimo()
    {
        const auto lista = Coches(3);
        TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista));
        // Thirty decrements from 16. The size must stop at TamanoMinimo, and the banner must still
        // lay out with a positive line height and an image.
        for (int i = 0; i < 30; ++i)
            ventana.DisminuirFont->trigger();
        QCOMPARE(ventana.FuenteDialogo().pointSize(), TFrmVideoBanner::TamanoMinimo);
        QVERIFY(ventana.Marcador().LineHeight() > 0);
        QVERIFY(!ventana.Marcador().Image().isNull());
        ventana.AumentarFont->trigger();
        // Going up from the minimum works again, one point per step.
        QCOMPARE(ventana.FuenteDialogo().pointSize(), TFrmVideoBanner::TamanoMinimo + 1);
    }

    void ajustesIdaYVuelta()
    {
        QImage logo(8, 8, QImage::Format_RGB32);
        logo.fill(QColor(0, 200, 100));
        const QString ficheroLogo = carpeta.filePath(QStringLiteral("logo.png"));
        QVERIFY(logo.save(ficheroLogo));
        {
            // The settings are written before the window exists. MuestraBest is left out so its
            // default applies, which the checks show to be on.
            IniFile ini(RutaTarvelIni());
            const QString s = QStringLiteral("VideoBanner");
            ini.writeInteger(s, QStringLiteral("NumeroPilotos"), 2);
            ini.writeBool(s, QStringLiteral("MuestraDiff"), false);
            ini.writeBool(s, QStringLiteral("MuestraTitulo"), false);
            ini.writeBool(s, QStringLiteral("MuestraLeyenda"), false);
            ini.writeBool(s, QStringLiteral("Vertical"), true);
            ini.writeInteger(s, QStringLiteral("FontSize"), 20);
            ini.writeString(s, QStringLiteral("FontName"), QStringLiteral("Arial"));
            ini.writeString(s, QStringLiteral("Logo"), ficheroLogo);
        }
        const auto lista = Coches(5);
        {
            TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista));
            // LeerAjustes must update both the banner and the menu check marks.
            ventana.LeerAjustes(IniFile(RutaTarvelIni()));
            const TVideoBanner &marcador = ventana.Marcador();
            QCOMPARE(marcador.MaxCompetitors, 2);
            QVERIFY(!marcador.GetShowDiff());
            QVERIFY(marcador.GetShowBest());
            QVERIFY(!marcador.ShowTitle);
            QVERIFY(!marcador.GetShowLegend());
            QVERIFY(marcador.GetVertical());
            QCOMPARE(marcador.BannerFont().pointSize(), 20);
            QCOMPARE(marcador.BannerFont().family(), QStringLiteral("Arial"));
            QVERIFY(!ventana.MuestraDiff1->isChecked());
            QVERIFY(ventana.MejorVuelta1->isChecked());
            QVERIFY(!ventana.Titulo1->isChecked());
            QVERIFY(!ventana.Leyenda1->isChecked());
            QVERIFY(ventana.Vertical1->isChecked());
            // The logo file's picture fills the logo's place in cell 0.
            QCOMPARE(marcador.Image().pixelColor(marcador.ColumnWidth() / 2, 4),
                     QColor(0, 200, 100));

            // These toggle diff, legend and vertical, and add one point of font. Leaving the block
            // destroys the window, after which the file holds the new values.
            ventana.MuestraDiff1->trigger();
            ventana.Leyenda1->trigger();
            ventana.Vertical1->trigger();
            ventana.AumentarFont->trigger();
        }
        IniFile ini(RutaTarvelIni());
        const QString s = QStringLiteral("VideoBanner");
        QCOMPARE(ini.readInteger(s, QStringLiteral("NumeroPilotos"), -1), 2);
        QCOMPARE(ini.readBool(s, QStringLiteral("MuestraDiff"), false), true);
        QCOMPARE(ini.readBool(s, QStringLiteral("MuestraBest"), false), true);
        QCOMPARE(ini.readBool(s, QStringLiteral("MuestraTitulo"), true), false);
        QCOMPARE(ini.readBool(s, QStringLiteral("MuestraLeyenda"), false), true);
        QCOMPARE(ini.readBool(s, QStringLiteral("Vertical"), true), false);
        // 20 from the file plus one increase gives 21.
        QCOMPARE(ini.readInteger(s, QStringLiteral("FontSize"), 0), 21);
        QCOMPARE(ini.readString(s, QStringLiteral("FontName"), QString()), QStringLiteral("Arial"));
        QCOMPARE(ini.readString(s, QStringLiteral("Logo"), QString()), ficheroLogo);
        // Keys already in the file keep their order. MuestraBest, missing before, is appended at
        // the end.
        QCOMPARE(ini.readSection(s),
                 Textos({"NumeroPilotos", "MuestraDiff", "MuestraTitulo", "MuestraLeyenda",
                         "Vertical", "FontSize", "FontName", "Logo", "MuestraBest"}));
    }

    void logoQueNoCarga()
    {
        const auto lista = Coches(1);
        TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista));
        const QImage antes = ventana.Marcador().Image();
        // A logo file that does not exist leaves the image as it was, even after a new Layout.
        ventana.CargarLogo(carpeta.filePath(QStringLiteral("no-such-logo.png")));
        ventana.Marcador().Layout();
        QCOMPARE(ventana.Marcador().Image(), antes);
    }

    void tamano_data()
    {
        // The prompt's answer and the limit expected after it. "0" and a non-number both give 0,
        // which shows every competitor. An empty answer makes the stub return the default, like a
        // cancelled prompt, so the limit stays 4.
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<int>("maximo");

        QTest::newRow("three") << "3" << 3;
        QTest::newRow("zero shows all") << "0" << 0;
        QTest::newRow("not a number shows all") << "tres" << 0;
        QTest::newRow("cancelled keeps the value") << "" << 4;
    }

    void tamano()
    {
        QFETCH(QString, respuesta);
        QFETCH(int, maximo);

        const auto lista = Coches(6);
        TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista));
        // A limit of 4 is set first, so the prompt must offer "4" as its default.
        ventana.Marcador().MaxCompetitors = 4;
        QString titulo, etiqueta, defecto;
        // The stub records what the prompt was given and returns either the row's answer or the
        // default.
        ventana.PedirTexto = [&](QWidget *, const QString &t, const QString &e, const QString &d) {
            titulo = t;
            etiqueta = e;
            defecto = d;
            return respuesta.isEmpty() ? d : respuesta;
        };
        // The list is set and the window shown, so the competitors are actually drawn and
        // ShownCount can be checked.
        ventana.MuestraLista();
        ventana.show();
        ventana.Tamao1->trigger();
        QCOMPARE(titulo, QStringLiteral("Tamaño del marcador"));
        QCOMPARE(etiqueta, QStringLiteral("Número de pilotos"));
        QCOMPARE(defecto, QStringLiteral("4"));
        QCOMPARE(ventana.Marcador().MaxCompetitors, maximo);
        // A limit of 0 shows all six cars.
        QCOMPARE(ventana.Marcador().ShownCount(), maximo > 0 ? maximo : 6);
        QCOMPARE(ventana.size(), ventana.Marcador().Image().size());
    }

    void opcionesDelMenu()
    {
        const auto lista = Coches(2);
        TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista));
        TVideoBanner &marcador = ventana.Marcador();
        // Each option is toggled once from its default, and both the banner and the check mark
        // must follow.
        ventana.MuestraDiff1->trigger();
        QVERIFY(!marcador.GetShowDiff());
        QVERIFY(!ventana.MuestraDiff1->isChecked());
        ventana.MejorVuelta1->trigger();
        QVERIFY(!marcador.GetShowBest());
        QVERIFY(!ventana.MejorVuelta1->isChecked());
        // With diff and best lap both off, each competitor takes two lines.
        QCOMPARE(marcador.LinesPerCompetitor(), 2);
        ventana.Titulo1->trigger();
        QVERIFY(!marcador.ShowTitle);
        QVERIFY(!ventana.Titulo1->isChecked());
        ventana.Leyenda1->trigger();
        QVERIFY(!marcador.GetShowLegend());
        ventana.Vertical1->trigger();
        QVERIFY(marcador.GetVertical());
        QVERIFY(ventana.Vertical1->isChecked());
        QCOMPARE(ventana.size(), marcador.Image().size());

        // Stay-on-top and frame are window flags. Two triggers of each return the flag to where it
        // began.
        ventana.Primerplano1->trigger();
        QVERIFY(ventana.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        ventana.Primerplano1->trigger();
        QVERIFY(!ventana.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        ventana.Marco1->trigger();
        QVERIFY(!ventana.windowFlags().testFlag(Qt::FramelessWindowHint));
        ventana.Marco1->trigger();
        QVERIFY(ventana.windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    void dialogoDeFuente()
    {
        const auto lista = Coches(2);
        TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista));
        QFont ofrecida;
        // This stub records the font offered and cancels, so the banner font must stay at 16.
        ventana.PedirFuente = [&](QWidget *, const QFont &actual) -> std::optional<QFont> {
            ofrecida = actual;
            return std::nullopt;
        };
        ventana.Setfont1->trigger();
        // The family that stands in for "Calibri", which the dialog can show.
        QCOMPARE(ofrecida.family(), QFontInfo(QFont(QStringLiteral("Calibri"))).family());
        QCOMPARE(ofrecida.pointSize(), 16);
        QCOMPARE(ventana.Marcador().BannerFont().pointSize(), 16);

        // OK without a change keeps "Calibri" in the settings.
        ventana.PedirFuente = [](QWidget *, const QFont &actual) -> std::optional<QFont> {
            return actual;
        };
        ventana.Setfont1->trigger();
        QCOMPARE(ventana.FuenteDialogo().family(), QStringLiteral("Calibri"));

        // A font chosen in the dialog replaces the banner's family and size.
        ventana.PedirFuente = [](QWidget *, const QFont &) -> std::optional<QFont> {
            QFont fuente(QStringLiteral("Liberation Serif"));
            fuente.setPointSize(12);
            return fuente;
        };
        ventana.Setfont1->trigger();
        QCOMPARE(ventana.Marcador().BannerFont().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(ventana.Marcador().BannerFont().pointSize(), 12);
    }

    void cerrarOculta()
    {
        const auto lista = Coches(2);
        TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista));
        ventana.show();
        QVERIFY(ventana.isVisible());
        // Closing only hides the window. The object stays usable.
        ventana.close();
        QVERIFY(ventana.isHidden());
    }

    void arrastrar()
    {
        const auto lista = Coches(2);
        TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista));
        ventana.show();
        const QPoint antes = ventana.pos();
        // Press at (100, 100), then move to (130, 120) with the left button held: the window moves
        // by (30, 20).
        ventana.ImagenMousePress(QPoint(100, 100));
        ventana.ImagenMouseMove(QPoint(130, 120), Qt::LeftButton);
        // Offscreen has no system move: the window follows the mouse itself.
        QCOMPARE(ventana.pos(), antes + QPoint(30, 20));
        // A move with no button held does not drag.
        ventana.ImagenMouseMove(QPoint(150, 120), Qt::NoButton);
        QCOMPARE(ventana.pos(), antes + QPoint(30, 20));
    }

    // First shown centred on its race's main window with the competitors' size, and kept whole
    // on the screen when it grows.
    void primeraPosicion_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::newRow("horizontal") << false;
        QTest::newRow("vertical") << true;
    }

    void primeraPosicion()
    {
        QFETCH(bool, vertical);
        const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget principal;
        // The main window sits inside the available screen area, 40 pixels in from each side and
        // 30 from the top and bottom. The banner is given it as parent.
        principal.setGeometry(pantalla.adjusted(40, 30, -40, -30));
        principal.show();
        const auto lista = Coches(4);
        TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista), &principal);
        if (vertical)
            ventana.Vertical1->trigger();
        // Size before any list is shown, which the shown list must change.
        const QSize vacia = ventana.size();
        ventana.MuestraLista();
        // Whole on the screen where it fits, else from its top left corner.
        const auto enPantalla = [&] {
            const QRect m = ventana.frameGeometry();
            const QRect &p = pantalla;
            // Taking width as the example: a frame wider than the screen must start at the
            // screen's left edge; otherwise it must lie between both edges. Height follows the
            // same rule.
            return (m.width() > p.width() ? m.left() == p.left()
                                          : m.left() >= p.left() && m.right() <= p.right()) &&
                   (m.height() > p.height() ? m.top() == p.top()
                                            : m.top() >= p.top() && m.bottom() <= p.bottom());
        };
        ventana.show();
        QVERIFY(ventana.size() != vacia);
        QVERIFY(enPantalla());
        const QPoint centro = principal.frameGeometry().center();
        // Centring is checked only along an axis where the window is smaller than the screen, with
        // one pixel allowed for integer halves.
        if (ventana.width() < pantalla.width())
            QVERIFY(qAbs(ventana.frameGeometry().center().x() - centro.x()) <= 1);
        if (ventana.height() < pantalla.height())
            QVERIFY(qAbs(ventana.frameGeometry().center().y() - centro.y()) <= 1);

        // Larger letters, or placed at the bottom: still on the screen; larger than the screen,
        // drawn smaller until it fits, the chosen size kept for the settings.
        for (int i = 0; i < 6; ++i)
            ventana.AplicarFuente(1);
        // Six one-point increases from 16 must still leave the frame on screen.
        QVERIFY(enPantalla());
        // Polled, because the final placement may need events to be processed first.
        QTRY_VERIFY(pantalla.contains(ventana.frameGeometry()));
        // The stored size is 16 + 6 = 22, even if the banner is drawn with a smaller font to fit.
        QCOMPARE(ventana.FuenteDialogo().pointSize(), 22);
        // Drawn smaller before it was ever moved by hand: centred again at that size.
        if (ventana.Marcador().BannerFont().pointSize() < 22)
            QVERIFY(qAbs(ventana.frameGeometry().center().x() - centro.x()) <= 1);
        // Placed with its top ten pixels above the screen's bottom, the window must still lie
        // fully on screen.
        ventana.ColocarArriba(pantalla.bottom() - 10);
        QVERIFY(pantalla.contains(ventana.frameGeometry()));
    }

    // Hidden, the list is only remembered; shown, the competitors are drawn at once.
    void listaMientrasOculta()
    {
        const auto lista = Coches(2);
        TFrmVideoBanner ventana(reloj, std::make_unique<VistaListaCoches>(*lista));
        ventana.MuestraLista();
        // While hidden, the list is remembered but no competitor is drawn.
        QCOMPARE(ventana.Marcador().ShownCount(), 0);
        ventana.show();
        QCOMPARE(ventana.Marcador().ShownCount(), 2);
        // Cells 2 and 3 are sampled, and their position boxes must hold these two colours once
        // drawn.
        QCOMPARE(CajaPosicion(ventana.Marcador(), 2), QColor(255, 0, 0));
        QCOMPARE(CajaPosicion(ventana.Marcador(), 3), QColor(128, 128, 128));
    }

    // The race window's steps: created hidden with the clock stopped, the title and the clock
    // at the race start, the clock on every tick, the last lap, the rebuild of the competitors.
    void ventanaDeCarrera()
    {
        // A separate manual clock for the race window, which starts stopped.
        ManualClock relojCarrera;
        {
            TFrmListaVueltas ventana(relojCarrera);
            TFrmVideoBanner &banner = *ventana.Banner;
            TVideoBanner &marcador = banner.Marcador();
            QVERIFY(banner.isHidden());
            QVERIFY(!marcador.ClockRunning());

            // Opening the sample race must set a last car, and the banner must point at that same
            // car.
            ventana.AbrirFichero(QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat"));
            QVERIFY(ventana.UltimoCoche != nullptr);
            QCOMPARE(marcador.LastLapped(), ventana.UltimoCoche);
            banner.show();
            QCOMPARE(marcador.ShownCount(), ventana.Coches->Count());

            // A race length of 600000 ms, converted to the window's day units by MsToDias.
            ventana.DuracionCarrera = MsToDias(600000);
            ventana.EmpezarCarrera(QStringLiteral("Gran Premio"), 0);
            QCOMPARE(marcador.Title(), QStringLiteral("Gran Premio"));
            QVERIFY(marcador.ClockRunning());
            // Waits up to ten seconds for white pixels in the clock area, which means the running
            // clock has been drawn.
            QTRY_VERIFY_WITH_TIMEOUT(Contiene(marcador.Image(), marcador.ClockArea(), Qt::white),
                                     10000);

            ventana.MostrarParada();
            QVERIFY(!marcador.ClockRunning());
            // After the stop, no white remains in the clock area.
            QVERIFY(!Contiene(marcador.Image(), marcador.ClockArea(), Qt::white));

            // A snapshot rebuilds the competitors: the old last lap is forgotten.
            ventana.TarvelEstado(QStringLiteral("Otra"), {QStringLiteral("1\t1\tAna")}, {});
            // The snapshot rebuilds the car list. The banner's old last-lapped car is cleared, not
            // left pointing at a removed car.
            QCOMPARE(marcador.LastLapped(), nullptr);
            marcador.Redraw();
            banner.ColocarArriba(40);
        }
        IniFile ini(RutaTarvelIni());
        // Destroying the race window saves the banner's settings, so FontName is in the file
        // afterwards.
        QVERIFY(ini.valueExists(QStringLiteral("VideoBanner"), QStringLiteral("FontName")));
    }

private:
    QTemporaryDir carpeta;
    ManualClock reloj;
};

QTEST_MAIN(TestFrmVideoBanner)
#include "test_frmvideobanner.moc"

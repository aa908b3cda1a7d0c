#include "app/arranque.h"

#include "app/frmmain.h"
#include "app/splash.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "base/inifile.h"
#include "base/translator.h"
#include "racewindow/uiseams.h"
#include "racewindow/vozcarrera.h"
#include "speech/espeakengine.h"
#include "speech/frmsapi5.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace quenlap {

int EjecutarVisor(QApplication &app, const QStringList &argumentos, const Clock &clock,
                  const OpcionesArranque &opciones)
{
    Translator traductor;
    traductor.useStartupLanguage(IniFile(RutaTarvelIni()));

    auto splash = std::make_unique<TSplash>(false);
    // The program runs until the main frame closes, splash or not.
    splash->setAttribute(Qt::WA_QuitOnClose, false);
    splash->show();
    app.processEvents();
    QApplication::setApplicationName(QStringLiteral("Tarvel Remote Console"));

    TFrmMain principal(clock, traductor);
    ErrorReporter::setHandler(ErrorReporter::withoutRepeats(
        [&principal](const QString &mensaje) { ui::MessageBox::error(&principal, mensaje); }));
    TFrmSAPI5 lectura(new EspeakEngine(EspeakEngine::Output::Playback), &principal);
    FijarVozCarrera(&lectura);
    principal.PonerVentanaLectura(&lectura);

    // The frame is up before the arguments are handled, and the splash, which stays on top, goes
    // before any error box: a box opens over the frame, never under the splash.
    // Maximised, as the frame of the race windows; where nothing maximises it (no window
    // manager) it still starts over the whole screen. Placed by its frame, not its inside:
    // un-maximised, its title bar stays on the screen, where it can be dragged.
    if (const QScreen *pantalla = principal.screen()) {
        const QRect zona = pantalla->availableGeometry();
        principal.resize(zona.size());
        principal.move(zona.topLeft());
    }
    principal.showMaximized();
    ui::MessageBox::setBeforeShow([&splash] { splash.reset(); });
    principal.ProcesarArgumentos(argumentos);
    if (splash)
        splash->raise();

    QTimer::singleShot(opciones.esperaSplashMs, &principal, [&splash] {
        ui::MessageBox::setBeforeShow({});
        splash.reset();
    });
    if (opciones.salirTrasMs > 0)
        QTimer::singleShot(opciones.salirTrasMs, &principal, &QWidget::close);
    const int resultado = app.exec();
    FijarVozCarrera(nullptr);
    ui::MessageBox::setBeforeShow({});
    ErrorReporter::setHandler({});
    return resultado;
}

} // namespace quenlap

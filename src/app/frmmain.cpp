/*
 * The main window, which holds every race window as a child of a multiple-document area. It reads
 * the start-up arguments and opens race windows from files or from live Tarvel or DS Router
 * connections. It also runs the web server and the MQTT publisher over the shared race registry
 * and builds the translated menus. PrepararVentana builds each window and runs its setup;
 * MostrarVentanaCarrera publishes it to the registry and shows it, and does so only when setup
 * succeeded. Fixed-screen mode hides the open and connect entries and the window menu, and ignores
 * drops. The destructor removes the race windows while the registry still exists.
 */
#include "app/frmmain.h"

#include "app/frminputserver.h"
#include "app/frmservidorweb.h"
#include "app/splash.h"
#include "app/version.h"
#include "base/clock.h"
#include "base/error.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "base/idiomas.h"
#include "base/inifile.h"
#include "base/textos.h"
#include "base/translator.h"
#include "displays/registrocarreras.h"
#include "displays/videobanner.h"
#include "net/mensajestarvel.h"
#include "publish/brokeraddress.h"
#include "publish/racepublisher.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/frmvideobanner.h"
#include "racewindow/panelpista.h"
#include "racewindow/uiseams.h"
#include "web/servidorweb.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

namespace quenlap {

namespace {

// The port used when a DS Router address has none.
constexpr int PuertoDSRouter = 7000;

// Shows the busy cursor while it lives, also when an error escapes.
class CursorOcupado
{
public:
    // Restored in the destructor, so a thrown error cannot leave the busy cursor on.
    CursorOcupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorOcupado() { QApplication::restoreOverrideCursor(); }
    CursorOcupado(const CursorOcupado &) = delete;
    CursorOcupado &operator=(const CursorOcupado &) = delete;
};

QByteArray Latin1(QStringView texto)
{
    return texto.toLatin1();
}

} // namespace

namespace {

// "--web PORT" taken out of the arguments; the port, or 0 without a valid one.
int SacarPuertoWeb(QStringList &argumentos)
{
    // Only the first "--web" is taken.
    const qsizetype donde = argumentos.indexOf(QStringLiteral("--web"));
    if (donde < 0)
        return 0;
    bool valido = false;
    // A missing or non-numeric value leaves valido false.
    const int puerto = donde + 1 < argumentos.size() ? argumentos[donde + 1].toInt(&valido) : 0;
    // Removes the option and its value, or only the option when it is last. For ["a","--web"],
    // min(2,1) removes just "--web".
    argumentos.remove(donde, std::min<qsizetype>(2, argumentos.size() - donde));
    // An out-of-range value such as "--web 70000" gives 0, but the pair is still removed.
    return valido && puerto >= 1 && puerto <= 65535 ? puerto : 0;
}

// "--publish URL" taken out of the arguments; the URL, or nothing.
QString SacarBroker(QStringList &argumentos)
{
    const qsizetype donde = argumentos.indexOf(QStringLiteral("--publish"));
    if (donde < 0)
        return {};
    // SacarPuertoWeb has already run, so a "--web" pair cannot be taken as the URL here.
    const QString url = donde + 1 < argumentos.size() ? argumentos[donde + 1] : QString();
    argumentos.remove(donde, std::min<qsizetype>(2, argumentos.size() - donde));
    return url;
}

} // namespace

ArgumentosArranque LeerArgumentos(const QStringList &todos)
{
    ArgumentosArranque arranque;
    QStringList argumentos = todos;
    arranque.puertoWeb = SacarPuertoWeb(argumentos);
    arranque.publicar = SacarBroker(argumentos);
    // One argument is a file chosen in the file manager; an option alone lacks its address.
    if (argumentos.isEmpty() || (argumentos.size() == 1 && argumentos[0].startsWith(u'-')))
        return arranque;
    // At least two arguments remain here, so argumentos[1] exists.
    const bool dsRouter = argumentos[0] == QLatin1String("-d");
    if (dsRouter || argumentos[0] == QLatin1String("-c")) {
        const DireccionServidor direccion = DividirDireccion(
            argumentos[1], dsRouter ? PuertoDSRouter : TfrmInputServer::PuertoTarvel);
        arranque.pantallaFija = true;
        arranque.dsRouter = dsRouter;
        arranque.host = direccion.host;
        arranque.puerto = direccion.puerto;
    } else {
        // Any other first argument, even an unknown option, makes every remaining argument a file.
        arranque.ficheros = argumentos;
    }
    return arranque;
}

TFrmMain::TFrmMain(const Clock &clock, Translator &traductor, QWidget *parent)
    : QMainWindow(parent), reloj(clock), traductor(traductor),
      registro(std::make_unique<RegistroCarreras>()), idiomas(std::make_unique<TListaIdiomas>())
{
    Area = new QMdiArea(this);
    Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(Area);
    // The menus must exist before retranslateUi puts texts on them.
    CrearMenus();
    retranslateUi();

    idiomas->CargarIdiomas(IniFile(RutaTarvelIni()));
    // The language list is loaded before the menu is built from it.
    ConstruirMenuIdiomas();
    setWindowTitle(TituloPrincipal());
    setWindowState(windowState() | Qt::WindowMaximized);
    setAcceptDrops(true);

    servidorWeb = std::make_unique<ServidorWeb>(*registro, reloj);
    EnlaceWeb = new QLabel(this);
    EnlaceWeb->setOpenExternalLinks(true);
    statusBar()->addPermanentWidget(EnlaceWeb);
    // Connected before the server starts, so a change signal sent on start can reach the link
    // label.
    connect(servidorWeb.get(), &ServidorWeb::Cambiado, this, &TFrmMain::MostrarEnlaceWeb);
    AjustesWeb web;
    // If reading fails, the error is reported and web keeps whatever it held.
    ErrorReporter::guard([&web] { web.Leer(IniFile(RutaQuenlapIni())); });
    if (web.Activo)
        IniciarWeb(web);
    // Created before IniciarPublicacion, because MostrarEstadoPublicacion writes to this label.
    EstadoPublicacion = new QLabel(this);
    statusBar()->addPermanentWidget(EstadoPublicacion);
    if (web.Publicar)
        IniciarPublicacion(web.Broker);
}

void TFrmMain::IniciarPublicacion(const QString &url)
{
    // The old publisher goes first, so an empty url leaves none, and so does a url that fails.
    publicador.reset();
    if (!url.trimmed().isEmpty())
        ErrorReporter::guard([&] {
            publicador =
                std::make_unique<RacePublisher>(*registro, BrokerAddress::parse(url), reloj);
            connect(publicador.get(), &RacePublisher::statusChanged, this,
                    &TFrmMain::MostrarEstadoPublicacion);
        });
    // Also runs with no publisher, which clears the status text.
    MostrarEstadoPublicacion();
}

void TFrmMain::MostrarEstadoPublicacion()
{
    EstadoPublicacion->setText(publicador ? publicador->statusText() : QString());
}

void TFrmMain::IniciarWeb(const AjustesWeb &ajustes)
{
    if (!ajustes.Activo) {
        servidorWeb->Detener();
        return;
    }
    // The report gives the port and the server's own reason.
    if (!servidorWeb->Iniciar(ajustes))
        ErrorReporter::report(tr("No se pudo abrir el servidor web en el puerto %1: %2")
                                  .arg(ajustes.Puerto)
                                  .arg(servidorWeb->Error()));
}

void TFrmMain::MostrarEnlaceWeb()
{
    // The link shows only while the server is active and has an address; the address is
    // HTML-escaped into the anchor.
    const QString direccion = servidorWeb->Activo() ? servidorWeb->Direccion() : QString();
    EnlaceWeb->setText(
        direccion.isEmpty()
            ? QString()
            : QStringLiteral("<a href=\"%1\">%1</a>").arg(direccion.toHtmlEscaped()));
}

void TFrmMain::ServidorWeb1Click()
{
    TFrmServidorWeb dialogo(*servidorWeb, this);
    AjustesWeb ajustes;
    ErrorReporter::guard([&ajustes] { ajustes.Leer(IniFile(RutaQuenlapIni())); });
    dialogo.MostrarAjustes(ajustes);
    // Nothing is saved or applied when the dialog is cancelled.
    if (dialogo.exec() != QDialog::Accepted)
        return;
    ajustes = dialogo.Ajustes();
    ErrorReporter::guard([&ajustes] {
        IniFile ini(RutaQuenlapIni());
        // Saved before applying, so the next start uses the same settings.
        ajustes.Escribir(ini);
    });
    IniciarWeb(ajustes);
    // With publishing turned off, an empty url stops any publisher.
    IniciarPublicacion(ajustes.Publicar ? ajustes.Broker : QString());
}

TFrmMain::~TFrmMain()
{
    // The race windows go while the registry still hears them: their pages and publishers see
    // each race close.
    for (QMdiSubWindow *marco : Area->subWindowList()) {
        // Dropping these connections keeps the destroyed handler from queuing MaximizarActiva on a
        // frame that is going away.
        disconnect(marco, nullptr, this, nullptr);
        delete marco;
    }
    // Closed ones still waiting for their deletion too.
    const QList<TFrmListaVueltas *> restantes = findChildren<TFrmListaVueltas *>();
    qDeleteAll(restantes);
}

RegistroCarreras &TFrmMain::Carreras()
{
    return *registro;
}

void TFrmMain::CrearMenus()
{
    // Menus and actions start with empty text; retranslateUi fills it in.
    Archivo1 = menuBar()->addMenu(QString());
    Abrir1 = Archivo1->addAction(QString(), this, &TFrmMain::Abrir1Click);
    CerrarTodo1 = Archivo1->addAction(QString(), this, &TFrmMain::CerrarTodo1Click);
    N2 = Archivo1->addSeparator();
    Conectar1 = Archivo1->addAction(QString(), this, &TFrmMain::Conectar1Click);
    ConectarDSSlot1 = Archivo1->addAction(QString(), this, &TFrmMain::ConectarDSSlot1Click);
    N1 = Archivo1->addSeparator();
    Salir1 = Archivo1->addAction(QString(), this, &TFrmMain::Salir1Click);

    Ver1 = menuBar()->addMenu(QString());
    Cascada1 = Ver1->addAction(QString(), this, &TFrmMain::Cascada1Click);
    Tile1 = Ver1->addAction(QString(), this, &TFrmMain::Tile1Click);
    Organizar1 = Ver1->addAction(QString(), this, &TFrmMain::Organizar1Click);
    Banner1 = Ver1->addAction(QString(), this, &TFrmMain::Banner1Click);
    Banner1->setCheckable(true);
    Banner1->setEnabled(false);
    // aboutToBlock fires each time the event loop is about to wait, and it serves as the idle
    // hook.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TFrmMain::ApplicationEvents1Idle);
    // The window list is rebuilt each time the menu opens.
    connect(Ver1, &QMenu::aboutToShow, this, &TFrmMain::ActualizarListaVentanas);

    Herramientas1 = menuBar()->addMenu(QString());
    Opciones1 = Herramientas1->addAction(QString(), this, &TFrmMain::Opciones1Click);
    ServidorWeb1 = Herramientas1->addAction(QString(), this, &TFrmMain::ServidorWeb1Click);
    Idioma1 = Herramientas1->addMenu(QString());

    Acercade1 = menuBar()->addAction(QString(), this, &TFrmMain::Acercade1Click);
}

void TFrmMain::retranslateUi()
{
    Archivo1->setTitle(tr("&Archivo"));
    Abrir1->setText(tr("&Abrir"));
    CerrarTodo1->setText(tr("&Cerrar todo"));
    Conectar1->setText(tr("Conectar a &Tarvel"));
    ConectarDSSlot1->setText(tr("Conectar a &DS Router ..."));
    Salir1->setText(tr("&Salir"));
    Ver1->setTitle(tr("&Ventana"));
    Cascada1->setText(tr("&Cascada"));
    Tile1->setText(tr("&Mosaico"));
    Organizar1->setText(tr("&Reorganizar iconos"));
    Banner1->setText(tr("&Banner"));
    Herramientas1->setTitle(tr("&Herramientas"));
    Opciones1->setText(tr("&Lectura ..."));
    ServidorWeb1->setText(tr("Servidor web ..."));
    Idioma1->setTitle(tr("&Idioma"));
    Acercade1->setText(tr("&Acerca de ..."));
}

void TFrmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        setWindowTitle(TituloPrincipal());
    }
    QMainWindow::changeEvent(event);
}

void TFrmMain::ProcesarArgumentos(const QStringList &argumentos)
{
    const ArgumentosArranque arranque = LeerArgumentos(argumentos);
    // This run only: the web server is turned on at the given port, the other settings come from
    // the ini, and nothing is saved.
    if (arranque.puertoWeb > 0) {
        AjustesWeb ajustes;
        ErrorReporter::guard([&ajustes] { ajustes.Leer(IniFile(RutaQuenlapIni())); });
        ajustes.Activo = true;
        ajustes.Puerto = arranque.puertoWeb;
        IniciarWeb(ajustes);
    }
    if (!arranque.publicar.isEmpty())
        IniciarPublicacion(arranque.publicar);
    // In fixed mode the file list is empty, so exactly one live connection is made.
    if (arranque.pantallaFija) {
        PonerModoPantallaFija();
        if (arranque.dsRouter)
            ConectarADSRouter(arranque.host, arranque.puerto, true);
        else
            ConectarATarvel(arranque.host, arranque.puerto, QByteArray(), true);
    } else {
        for (const QString &fichero : arranque.ficheros)
            AbrirFicheroDatos(fichero);
    }
}

void TFrmMain::PonerModoPantallaFija()
{
    pantallaFija = true;
    // The open and connect entries and their separators are hidden; "&Salir" stays.
    for (QAction *accion : {Abrir1, CerrarTodo1, N2, Conectar1, ConectarDSSlot1, N1})
        accion->setVisible(false);
    Ver1->menuAction()->setVisible(false);
    setAcceptDrops(false);
}

QString TFrmMain::LeerLogo() const
{
    // Read from the Tarvel ini on each new window, so a changed logo applies to the next one.
    return IniFile(RutaTarvelIni())
        .readString(QStringLiteral("Monitor"), QStringLiteral("Logo"), QString());
}

TFrmListaVueltas *TFrmMain::MostrarVentanaCarrera(std::unique_ptr<TFrmListaVueltas> ventana)
{
    // The window joins the registry before it joins the frame.
    ventana->Publicar(*registro);
    QMdiSubWindow *marco = Area->addSubWindow(ventana.release());
    // Closing a child window frees it together with the race window inside.
    marco->setAttribute(Qt::WA_DeleteOnClose);
    // Showing one window maximised restores the one that was; when it goes (turned away by its
    // server, or closed), the window the user watched before comes back maximised.
    auto maximizada = std::make_shared<bool>(false);
    connect(marco, &QMdiSubWindow::windowStateChanged, this,
            [maximizada](Qt::WindowStates, Qt::WindowStates estado) {
                *maximizada = estado.testFlag(Qt::WindowMaximized);
            });
    // Queued so it runs once the destruction has finished and the area has another active window,
    // if any.
    connect(marco, &QObject::destroyed, this, [this, maximizada] {
        if (*maximizada)
            QMetaObject::invokeMethod(this, &TFrmMain::MaximizarActiva, Qt::QueuedConnection);
    });
    marco->showMaximized();
    // The frame now owns the window; the pointer returned is only a view of it.
    return qobject_cast<TFrmListaVueltas *>(marco->widget());
}

void TFrmMain::MaximizarActiva()
{
    if (QMdiSubWindow *activa = Area->activeSubWindow())
        activa->showMaximized();
}

TFrmListaVueltas *TFrmMain::PrepararVentana(const char *textoError, const QString &origen,
                                            const std::function<void(TFrmListaVueltas &)> &preparar)
{
    // Joins the frame only once it has its source: a window that fails never shows, so the one
    // the user is watching keeps its state (maximised or not).
    auto ventana = std::make_unique<TFrmListaVueltas>(reloj);
    try {
        ventana->PonerLogo(LeerLogo());
        preparar(*ventana);
    } catch (const std::exception &error) {
        // The message comes from this program's Error type when possible, otherwise from what() in
        // the local 8-bit encoding.
        const auto *propio = dynamic_cast<const Error *>(&error);
        const QString mensaje = propio ? propio->message() : QString::fromLocal8Bit(error.what());
        // Freed, not closed: a window that never got its source has nothing to save.
        ventana.reset();
        // With origen "C:\r.dat" and the reason "bad header", the user reads the resource text,
        // then ". C:\r.dat: bad header".
        const QString donde = origen.isEmpty() ? QString() : origen + QStringLiteral(": ");
        ui::MessageBox::error(this,
                              TextoRecurso(textoError) + QStringLiteral(". ") + donde + mensaje);
        return nullptr;
    }
    return MostrarVentanaCarrera(std::move(ventana));
}

TFrmListaVueltas *TFrmMain::AbrirFicheroDatos(const QString &Fichero)
{
    // The file name is shown with the platform's separators.
    return PrepararVentana(Recursos::ErrorCargandoFichero, QDir::toNativeSeparators(Fichero),
                           [&](TFrmListaVueltas &ventana) { ventana.AbrirFichero(Fichero); });
}

void TFrmMain::AbrirFicherosDatos(const QStringList &Ficheros)
{
    const CursorOcupado cursor;
    for (const QString &fichero : Ficheros)
        AbrirFicheroDatos(fichero);
    if (Ficheros.size() > 1)
        Area->cascadeSubWindows();
}

TFrmListaVueltas *TFrmMain::ConectarATarvel(const QString &host, int puerto,
                                            const QByteArray &urlPista, bool reconectar)
{
    // The busy cursor stays on until the whole connection setup has returned.
    const CursorOcupado cursor;
    return PrepararVentana(
        Recursos::ErrorConectandoTarvel, QString(), [&](TFrmListaVueltas &ventana) {
            ventana.PanelCarrera->show();
            ventana.Reconectar = reconectar;
            // Uses the fixed user name and password from MensajesTarvel, converted to Latin-1.
            ventana.ConectarTarvel(host, puerto, Latin1(MensajesTarvel::UsuarioFijo),
                                   Latin1(MensajesTarvel::ClaveFijo));
            // Places the banner so its bottom edge lines up with the frame's current height.
            ventana.Banner->ColocarArriba(height() - ventana.Banner->height());
            ventana.PonerUrlPista(urlPista);
            // The track shows only when the panel already has points.
            ventana.MostrarPista(ventana.PanelPista->ConPuntos());
        });
}

TFrmListaVueltas *TFrmMain::ConectarADSRouter(const QString &host, int puerto, bool reconectar)
{
    return PrepararVentana(Recursos::ErrorConectandoTarvel, QString(),
                           [&](TFrmListaVueltas &ventana) {
                               ventana.PanelCarrera->show();
                               ventana.Reconectar = reconectar;
                               ventana.DisposicionDSRouter();
                               ventana.ConectarDSRouter(host, puerto);
                           });
}

QList<TFrmListaVueltas *> TFrmMain::VentanasCarrera() const
{
    QList<TFrmListaVueltas *> ventanas;
    // Child windows whose widget is not a race window are skipped.
    for (QMdiSubWindow *marco : Area->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *ventana = qobject_cast<TFrmListaVueltas *>(marco->widget()))
            ventanas.append(ventana);
    }
    return ventanas;
}

void TFrmMain::Abrir1Click()
{
    // Three filters, and "dat" as the default suffix.
    const QStringList ficheros = ui::FileDialog::getOpenFileNames(
        this, QString(),
        tr("Archivos de datos de Tarvel (*.dat)") + QStringLiteral(";;") +
            tr("Archivos de pelta (*.plresult)") + QStringLiteral(";;") +
            tr("Todos los archivos (*.*)"),
        QStringLiteral("dat"));
    if (ficheros.isEmpty())
        return;
    AbrirFicherosDatos(ficheros);
}

void TFrmMain::CerrarTodo1Click()
{
    // Each window closes as if the user closed it, so each can save.
    Area->closeAllSubWindows();
}

void TFrmMain::Conectar1Click()
{
    QString host;
    int puerto = 0;
    QByteArray urlPista;
    bool reconectar = true;
    {
        TfrmInputServer dialogo(this);
        dialogo.PonerPuertoDefecto(TfrmInputServer::PuertoTarvel);
        dialogo.CargarRecientes(CarpetaConfiguracion());
        if (dialogo.exec() != QDialog::Accepted)
            return;
        host = dialogo.Host();
        puerto = dialogo.Puerto();
        // The track URL is sent as Latin-1.
        urlPista = dialogo.EURLTrack->text().toLatin1();
        reconectar = dialogo.ChkAutoConnect->isChecked();
    }
    // A connection from the dialog shows only the track of its address, once it has arrived.
    if (TFrmListaVueltas *ventana = ConectarATarvel(host, puerto, urlPista, reconectar)) {
        ventana->PanelPista->VaciarPista();
        ventana->MostrarPista(false);
    }
}

void TFrmMain::ConectarDSSlot1Click()
{
    QString host;
    int puerto = 0;
    bool reconectar = true;
    {
        TfrmInputServer dialogo(this);
        dialogo.PonerModoDSRouter(tr("Conexion a DS Router - Slot"), tr("Servidor DSRouter"));
        dialogo.PonerPuertoDefecto(PuertoDSRouter);
        // DS Router addresses keep their own recent list in a separate section.
        dialogo.CargarRecientes(CarpetaConfiguracion(), QStringLiteral("RecientesDSRouter"));
        // With no recent entry, localhost is offered.
        if (dialogo.CBServidor->currentText().isEmpty())
            dialogo.CBServidor->setEditText(QStringLiteral("localhost"));
        if (dialogo.exec() != QDialog::Accepted)
            return;
        host = dialogo.Host();
        puerto = dialogo.Puerto();
        reconectar = dialogo.ChkAutoConnect->isChecked();
    }
    ConectarADSRouter(host, puerto, reconectar);
}

void TFrmMain::Salir1Click()
{
    close();
}

void TFrmMain::Cascada1Click()
{
    Area->cascadeSubWindows();
}

void TFrmMain::Tile1Click()
{
    Area->tileSubWindows();
}

void TFrmMain::Organizar1Click()
{
    // Minimised windows line up along the bottom of the area, as icons do.
    const QList<QMdiSubWindow *> marcos = Area->subWindowList(QMdiArea::CreationOrder);
    // x grows by each width. Two minimised windows with hint width 160 sit at x 0 and 160,
    // bottom-aligned.
    int x = 0;
    for (QMdiSubWindow *marco : marcos) {
        if (!marco->isMinimized())
            continue;
        const QSize tamano = marco->minimumSizeHint();
        marco->move(x, Area->viewport()->height() - tamano.height());
        x += tamano.width();
    }
}

TFrmListaVueltas *TFrmMain::VentanaActiva() const
{
    // The current window stays current while the frame itself is not the active window.
    QMdiSubWindow *marco = Area->currentSubWindow();
    return marco ? qobject_cast<TFrmListaVueltas *>(marco->widget()) : nullptr;
}

void TFrmMain::Banner1Click()
{
    TFrmListaVueltas *ventana = VentanaActiva();
    if (!ventana)
        return;
    TFrmVideoBanner &banner = *ventana->Banner;
    // Toggles: the check becomes the opposite of the banner's current visibility.
    Banner1->setChecked(!banner.isVisible());
    banner.setVisible(Banner1->isChecked());
    // With the race clock stopped, the stopped clock is drawn at once.
    if (banner.isVisible() && !ventana->Reloj->isActive())
        banner.Marcador().DrawStoppedClock();
}

void TFrmMain::ApplicationEvents1Idle()
{
    const TFrmListaVueltas *ventana = VentanaActiva();
    // Runs on every idle pass; the action changes only when its state differs.
    const bool hayVentanas = !Area->subWindowList().isEmpty();
    if (Banner1->isEnabled() != hayVentanas)
        Banner1->setEnabled(hayVentanas);
    const bool visible = hayVentanas && ventana && ventana->Banner->isVisible();
    if (Banner1->isChecked() != visible)
        Banner1->setChecked(visible);
}

void TFrmMain::Opciones1Click()
{
    if (!ventanaLectura)
        return;
    // A dialog runs modally and blocks; any other widget is shown application-modal and returns at
    // once.
    if (auto *dialogo = qobject_cast<QDialog *>(ventanaLectura)) {
        dialogo->exec();
        return;
    }
    ventanaLectura->setWindowModality(Qt::ApplicationModal);
    ventanaLectura->show();
}

void TFrmMain::Acercade1Click()
{
    // TSplash in its about-box form.
    TSplash acercaDe(true, this);
    acercaDe.exec();
}

void TFrmMain::ActualizarListaVentanas()
{
    // Last time's entries are removed and deleted before the list is built again.
    for (QAction *accion : std::as_const(accionesVentanas))
        Ver1->removeAction(accion);
    qDeleteAll(std::exchange(accionesVentanas, {}));
    if (pantallaFija)
        return;
    const QList<QMdiSubWindow *> marcos = Area->subWindowList(QMdiArea::CreationOrder);
    if (marcos.isEmpty())
        return;
    QAction *separador = new QAction(Ver1);
    separador->setSeparator(true);
    accionesVentanas.append(separador);
    int numero = 1;
    for (QMdiSubWindow *marco : marcos) {
        // "&1 Title", "&2 Title", ...: the number is the mnemonic.
        auto *accion =
            new QAction(QStringLiteral("&%1 %2").arg(numero++).arg(marco->windowTitle()), Ver1);
        accion->setCheckable(true);
        accion->setChecked(marco == Area->activeSubWindow());
        connect(accion, &QAction::triggered, Area,
                [this, marco] { Area->setActiveSubWindow(marco); });
        accionesVentanas.append(accion);
    }
    Ver1->addActions(accionesVentanas);
}

void TFrmMain::ConstruirMenuIdiomas()
{
    Idioma1->clear();
    for (int i = 0; i < idiomas->Count(); ++i) {
        // Each action keeps its own index for ElegirIdioma.
        Idioma1->addAction(idiomas->Items(i).NombreIdioma, this, [this, i] { ElegirIdioma(i); });
    }
}

void TFrmMain::ElegirIdioma(int indice)
{
    const QString codigo = idiomas->Items(indice).CodigoIdioma;
    // Installing the catalogue sends LanguageChange to every widget: each window translates
    // itself again in its changeEvent.
    traductor.useLanguage(codigo);
    try {
        IniFile tarvel(RutaTarvelIni());
        // If saving the choice fails, the error is shown but the language stays switched.
        Translator::rememberLanguage(tarvel, codigo);
    } catch (const Error &error) {
        ui::MessageBox::error(this, error.message());
    }
    // The menu and title are rebuilt after the switch.
    ConstruirMenuIdiomas();
    setWindowTitle(TituloPrincipal());
}

void TFrmMain::closeEvent(QCloseEvent *event)
{
    // Every race window closes as the user would close it, so each writes its race copy.
    Area->closeAllSubWindows();
    // The frame always closes, whatever the child windows did.
    event->accept();
}

void TFrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    // Any URL is accepted on entry, but only local files are opened on drop.
    if (!pantallaFija && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TFrmMain::dropEvent(QDropEvent *event)
{
    if (pantallaFija)
        return;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            AbrirFicheroDatos(url.toLocalFile());
    }
    event->acceptProposedAction();
}

} // namespace quenlap

/*
 * The race window. CrearComponentes builds its tabbed pages, status bar, timers, menu and two
 * sources, a Tarvel client and a DS Router socket; the constructor then adds the parser, the DS
 * feed, the banner, the lists and the charts. A file (AbrirFichero) or one live source, recorded
 * in Origen, fills it. Every lost connection goes through TrasPerdida, which shows the stop and,
 * while Reconectar holds, arms a retry: TimerConexion after a disconnect, TimerReintento after a
 * socket error. Race state changes reach one EventosCarrera listener set with Publicar. Cerrando
 * makes source callbacks and queued attempts do nothing once closing starts.
 */
#include "racewindow/frmlistavueltas.h"

#include "base/clock.h"
#include "base/colors.h"
#include "base/error.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "base/inifile.h"
#include "base/racetime.h"
#include "base/textoerror.h"
#include "displays/colorqt.h"
#include "displays/eventoscarrera.h"
#include "displays/relojcarrera.h"
#include "displays/videobanner.h"
#include "model/clasificacion.h"
#include "model/coche.h"
#include "model/copiacarrera.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"
#include "net/clientetarvel.h"
#include "net/clientsocket.h"
#include "net/dsrouter.h"
#include "racewindow/carreradsrouter.h"
#include "racewindow/carreraventana.h"
#include "racewindow/cuadros.h"
#include "racewindow/frmvideobanner.h"
#include "racewindow/graficavueltas.h"
#include "racewindow/informeventana.h"
#include "racewindow/modelolog.h"
#include "racewindow/paginalog.h"
#include "racewindow/paginamonitor.h"
#include "racewindow/panelpista.h"
#include "racewindow/uiseams.h"
#include "racewindow/vistaventana.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Resources of a static library are only linked when something asks for them by name.
static void CargarRecursosVentana()
{
    // Q_INIT_RESOURCE declares its init function where it expands, so the wrapper stays outside
    // the namespace.
    Q_INIT_RESOURCE(racewindow);
}

namespace quenlap {

namespace {

constexpr int IntervaloConexionMs = 3000;
constexpr int IntervaloRelojMs = 100;
// A refused connect on Windows takes about a second to come back; here it is instant, and a retry
// "at once" after each refusal would spin the user-interface thread. The next attempt after a
// socket error waits this long, posted like the immediate one.
constexpr int PausaReintentoMs = 1000;

// Without automatic fill the Window colour is never painted behind a label, so the new palette
// would not show.
void PonerFondo(QWidget *widget, TColor color)
{
    QPalette paleta = widget->palette();
    paleta.setColor(QPalette::Window, ColorQt(color));
    widget->setPalette(paleta);
    widget->setAutoFillBackground(true);
}

// No margins and no spacing let each page's panels fill the whole tab.
QWidget *CrearPagina(QWidget *parent)
{
    auto *pagina = new QWidget(parent);
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return pagina;
}

} // namespace

TFrmListaVueltas::TFrmListaVueltas(const Clock &clock, QWidget *parent)
    : QMainWindow(parent), reloj(clock)
{
    // Texts are set right after the widgets exist, since code that runs later in the constructor
    // reads them.
    CrearComponentes();
    retranslateUi();

    CopiaCarrera = std::make_unique<TCopiaCarrera>();
    Image1->hide();
    Image2->hide();

    // Parser failures become source warnings, and opening the parser's log puts a navy line on the
    // Log page.
    Router = std::make_unique<TDSRouter>(reloj);
    Router->AlFallar = [this](const QString &mensaje) { AvisoFuente(mensaje); };
    Router->AlAbrirLog = [this](const QString &ruta) {
        PanelLog->Modelo->Anadir(tr("Log del DS Router: %1").arg(QDir::toNativeSeparators(ruta)),
                                 Colores::clNavy);
    };
    // The feed keeps a reference to this window and reaches the parser through it, so Router must
    // already exist.
    CarreraDS = std::make_unique<TCarreraDSRouter>(*this);
    Origen = OrigenFichero;
    Banner = std::make_unique<TFrmVideoBanner>(reloj, std::make_unique<VistaVentana>(*this), this);
    Banner->LeerAjustes(IniFile(RutaTarvelIni()));

    LeerOpciones();
    // The list starts sorted by column 0, ascending; a file opened later switches it to column 2.
    ColumnaOrden = 0;
    OrdenAscendente = true;

    Coches = std::make_unique<TListaCoches>();
    ListaVueltas = std::make_unique<TListaVueltas>();
    CrearPaginasCarrera();
    CrearGraficas();
    Monitor->CrearMonitor(BmpCronoRojo, BmpVueltasRojo);
    // Runs again now that the race pages, charts and monitor have been built.
    retranslateUi();
    Banner->MuestraLista();
    Banner->Marcador().DrawStoppedClock();
}

TFrmListaVueltas::~TFrmListaVueltas()
{
    // Pages and publishers hear the race end while it can still be read.
    if (oyente) {
        // The listener reads a Terminada state through carrera before both are dropped; guard
        // keeps its exceptions inside the destructor.
        estadoCarrera = EstadoCarrera::Terminada;
        ErrorReporter::guard([this] { oyente->Cerrada(*carrera); });
        oyente = nullptr;
    }
    // Nothing of the sources may reach a window that is going away.
    Cerrando = true;
    // Stopped timers cannot fire a handler on members that are about to be destroyed.
    TimerConexion->stop();
    TimerReintento->stop();
    Reloj->stop();
    // A full-screen page goes back to be freed with the window.
    Monitor->PantallaCompleta(false);
    // The socket is a child freed later by QObject. Any signal it sends while it goes down would
    // otherwise reach slots of a window whose members are gone.
    QObject::disconnect(ClienteDS, nullptr, this, nullptr);
    // The Tarvel client is connected to this window, so it is freed while the members its slots
    // use are still alive.
    Tarvel.reset();
    Banner.reset();

    // Errors while saving options are handled by the closing guard and do not leave the
    // destructor.
    ErrorReporter::guardWhileClosing([this] { GuardarOpciones(); });
    LimpiarRejilla();
    VueltasPorNumero.clear();
    tablas.reset();
    // Laps point at their competitors: they go first.
    ListaVueltas.reset();
    // The raw competitor pointers are cleared before the list that owns the competitors is freed.
    UltimoCoche = nullptr;
    MejorCoche = nullptr;
    LiderAnunciado = nullptr;
    Coches.reset();
    Router.reset();
}

// Builds every widget, timer and source the rest of the window relies on; retranslateUi and the
// constructor require all of it to exist first.
void TFrmListaVueltas::CrearComponentes()
{
    Paginas = new QTabWidget(this);
    setCentralWidget(Paginas);

    PaginaCorredores = CrearPagina(Paginas);
    CrearPanelCarrera();
    Splitter1 = new QSplitter(Qt::Vertical, PaginaCorredores);
    auto *zona = new QWidget(Splitter1);
    ZonaCoches = new QVBoxLayout(zona);
    ZonaCoches->setContentsMargins(0, 0, 0, 0);
    Panel3 = new QWidget(Splitter1);
    Panel3->setMinimumHeight(0);
    auto *layoutPanel3 = new QHBoxLayout(Panel3);
    layoutPanel3->setContentsMargins(0, 0, 0, 0);
    Panel2 = new QWidget(Panel3);
    PanelPista = new TPanelPista(reloj, Panel3);
    PanelPista->AlMostrar = [this](bool visible) { MostrarPista(visible); };
    // The track panel reports when it is shown or hidden, and MostrarPista adjusts the layout to
    // match.
    PanelTrack = PanelPista;
    layoutPanel3->addWidget(Panel2);
    layoutPanel3->addWidget(PanelTrack, 1);
    // Shown once the position chart is in it (CrearGraficas).
    Panel3->hide();
    Splitter1->addWidget(zona);
    Splitter1->addWidget(Panel3);
    // Stretch factor 1 gives any extra height to the competitors' zone, not to the track panel.
    Splitter1->setStretchFactor(0, 1);
    PaginaCorredores->layout()->addWidget(PanelCarrera);
    PaginaCorredores->layout()->addWidget(Splitter1);

    PaginaTiempos = CrearPagina(Paginas);
    ZonaTiempos = static_cast<QVBoxLayout *>(PaginaTiempos->layout());
    Image2 = new QLabel(PaginaTiempos);
    PaginaGrafica = CrearPagina(Paginas);
    TabMonitor = CrearPagina(Paginas);
    Monitor = new TPaginaMonitor(*this, TabMonitor);
    TabMonitor->layout()->addWidget(Monitor);
    PaginaLog = CrearPagina(Paginas);
    // The tab order fixes the indices used by retranslateUi and by ConectarTarvel, where 3 is
    // Monitor.
    for (QWidget *pagina : {PaginaCorredores, PaginaTiempos, PaginaGrafica, TabMonitor, PaginaLog})
        Paginas->addTab(pagina, QString());

    // The labels alternate caption and value: 0, 2 and 4 get captions in retranslateUi, while 1, 3
    // and 5 hold values starting at "0". Only the last label stretches.
    const std::array<int, 6> anchos = {50, 50, 70, 30, 80, 50};
    for (std::size_t i = 0; i < StatusBar.size(); ++i) {
        StatusBar[i] = new QLabel(this);
        StatusBar[i]->setMinimumWidth(anchos[i]);
        statusBar()->addWidget(StatusBar[i], i + 1 == StatusBar.size() ? 1 : 0);
    }
    EstadoConexion = new QLabel(this);
    statusBar()->addPermanentWidget(EstadoConexion);
    StatusBar[1]->setText(QStringLiteral("0"));
    StatusBar[3]->setText(QStringLiteral("0"));
    StatusBar[5]->setText(QStringLiteral("0"));

    // TimerConexion repeats, but its handler stops it first, so each start fires it once.
    // TimerReintento is single-shot.
    TimerConexion = new QTimer(this);
    TimerConexion->setInterval(IntervaloConexionMs);
    connect(TimerConexion, &QTimer::timeout, this, &TFrmListaVueltas::TimerConexionTimer);
    TimerReintento = new QTimer(this);
    TimerReintento->setSingleShot(true);
    TimerReintento->setInterval(PausaReintentoMs);
    connect(TimerReintento, &QTimer::timeout, this, &TFrmListaVueltas::Reconexion);
    Informe = new TInformeVentana(*this);
    Archivo1 = menuBar()->addMenu(QString());
    Informe->AnadirAlMenu(*Archivo1);
    Reloj = new QTimer(this);
    Reloj->setInterval(IntervaloRelojMs);
    connect(Reloj, &QTimer::timeout, this, &TFrmListaVueltas::RelojTimer);

    PopupMenu2 = new QMenu(this);
    CopiarRejilla1 = PopupMenu2->addAction(QString());
    Desconectar1 = PopupMenu2->addAction(QString());
    // Visibility of "Desconectar" is decided each time the menu is about to open.
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TFrmListaVueltas::PopupMenu2Popup);
    connect(Desconectar1, &QAction::triggered, this, &TFrmListaVueltas::Desconectar1Click);

    Tarvel = std::make_unique<TClienteTarvel>();
    TClienteTarvel *cliente = Tarvel.get();
    connect(cliente, &TClienteTarvel::OnConnect, this, &TFrmListaVueltas::TarvelConnect);
    connect(cliente, &TClienteTarvel::OnDisconnect, this, &TFrmListaVueltas::TarvelDisconnect);
    connect(cliente, &TClienteTarvel::OnEquipoNoEncontrado, this,
            &TFrmListaVueltas::EquipoNoEncontrado);
    connect(cliente, &TClienteTarvel::OnSocketException, this, &TFrmListaVueltas::AvisoFuente);
    // The lambda drops the connection argument that TarvelSocketError does not take.
    connect(cliente, &TClienteTarvel::OnSocketError, this,
            [this](TConexion *, SocketErrorEvent evento, int codigo) {
                TarvelSocketError(evento, codigo);
            });
    connect(cliente, &TClienteTarvel::OnEstado, this, &TFrmListaVueltas::TarvelEstado);
    connect(cliente, &TClienteTarvel::OnInicio, this, &TFrmListaVueltas::TarvelInicio);
    connect(cliente, &TClienteTarvel::OnVuelta, this, &TFrmListaVueltas::TarvelVuelta);
    connect(cliente, &TClienteTarvel::OnFin, this, &TFrmListaVueltas::TarvelFin);
    connect(cliente, &TClienteTarvel::OnPausa, this, &TFrmListaVueltas::TarvelPausa);
    connect(cliente, &TClienteTarvel::OnCrono, this, &TFrmListaVueltas::TarvelCrono);
    connect(cliente, &TClienteTarvel::OnTTS, this, &TFrmListaVueltas::TarvelTTS);
    connect(cliente, &TClienteTarvel::OnLimiteConexion, this,
            &TFrmListaVueltas::TarvelLimiteConexion);
    connect(cliente, &TClienteTarvel::OnFinCoche, this, &TFrmListaVueltas::TarvelFinCoche);
    connect(cliente, &TClienteTarvel::OnDuracion, this, &TFrmListaVueltas::TarvelDuracion);
    connect(cliente, &TClienteTarvel::OnDescartarPrimeraVuelta, this,
            &TFrmListaVueltas::TarvelDescartarPrimeraVuelta);

    // The socket is a child of the window; its five signals drive the whole DS Router path.
    ClienteDS = new ClientSocket(this);
    connect(ClienteDS, &ClientSocket::connected, this, &TFrmListaVueltas::ClienteDSConnect);
    connect(ClienteDS, &ClientSocket::disconnected, this, &TFrmListaVueltas::ClienteDSDisconnect);
    connect(ClienteDS, &ClientSocket::readable, this, &TFrmListaVueltas::ClienteDSRead);
    connect(ClienteDS, &ClientSocket::errorOccurred, this, &TFrmListaVueltas::ClienteDSError);
    connect(ClienteDS, &ClientSocket::lookupFailed, this, &TFrmListaVueltas::EquipoNoEncontrado);

    CargarBitmaps();
}

void TFrmListaVueltas::CrearPanelCarrera()
{
    PanelCarrera = new QFrame(PaginaCorredores);
    PanelCarrera->setFixedHeight(80);
    PonerFondo(PanelCarrera, Colores::clBackground);
    auto *layout = new QHBoxLayout(PanelCarrera);
    layout->setContentsMargins(4, 2, 4, 2);

    Image1 = new QLabel(PanelCarrera);
    lCarrera = new QLabel(PanelCarrera);
    lCarrera->setAlignment(Qt::AlignCenter);
    lCarrera->setWordWrap(true);
    QFont fuenteCarrera(QStringLiteral("Verdana"), 20);
    fuenteCarrera.setBold(true);
    lCarrera->setFont(fuenteCarrera);
    QPalette paletaCarrera = lCarrera->palette();
    paletaCarrera.setColor(QPalette::WindowText, ColorQt(Colores::clYellow));
    lCarrera->setPalette(paletaCarrera);

    PanelCrono = new QLabel(QStringLiteral("0:00:00.0"), PanelCarrera);
    PanelCrono->setFont(QFont(QStringLiteral("Verdana"), 37));
    PanelCrono->setAlignment(Qt::AlignCenter);
    PanelCrono->setMinimumWidth(300);
    QPalette paletaCrono = PanelCrono->palette();
    paletaCrono.setColor(QPalette::WindowText, ColorQt(Colores::clWhite));
    PanelCrono->setPalette(paletaCrono);
    PonerFondo(PanelCrono, Colores::clRed);

    Bevel1 = new QFrame(PanelCarrera);
    Bevel1->setFrameShape(QFrame::VLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    layout->addWidget(Image1);
    layout->addWidget(lCarrera, 1);
    layout->addWidget(Bevel1);
    layout->addWidget(PanelCrono);
    PanelCarrera->hide();
}

void TFrmListaVueltas::CargarBitmaps()
{
    // Resources are registered before the first ":/racewindow/..." lookup. Example: "CronoRojo"
    // loads ":/racewindow/CronoRojo.bmp", and a missing file leaves a null pixmap.
    CargarRecursosVentana();
    const auto cargar = [](const char *nombre) {
        return QPixmap(QStringLiteral(":/racewindow/%1.bmp").arg(QLatin1String(nombre)));
    };
    BmpCronoRojo = cargar("CronoRojo");
    BmpCronoAzul = cargar("CronoAzul");
    BmpCronoVerde = cargar("CronoVerde");
    BmpVueltasRojo = cargar("VueltasRojo");
    BmpVueltasAzul = cargar("VueltasAzul");
    BmpVueltasVerde = cargar("VueltasVerde");
}

void TFrmListaVueltas::retranslateUi()
{
    Archivo1->setTitle(tr("&Archivo"));
    Paginas->setTabText(0, tr("Corredores"));
    Paginas->setTabText(1, tr("Tiempos"));
    Paginas->setTabText(2, tr("Gráfica Vueltas"));
    Paginas->setTabText(3, tr("Monitor"));
    Paginas->setTabText(4, tr("Log"));
    StatusBar[0]->setText(tr("Vueltas"));
    StatusBar[2]->setText(tr("Corredores"));
    StatusBar[4]->setText(tr("Mejor Tiempo"));
    // The best lap's text holds a translated word too.
    MostrarMejorTiempo();
    CopiarRejilla1->setText(tr("&Copiar al portapales"));
    Desconectar1->setText(tr("&Desconectar"));
    // Re-setting the current title puts it in the new language.
    PonerTitulo(titulo);
}

void TFrmListaVueltas::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Shown in its own window or in the main frame's: that window paints once a frame.
    TCuadros::Acompasar(this, clock());
}

void TFrmListaVueltas::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The base handler runs after the texts change.
    QMainWindow::changeEvent(event);
}

void TFrmListaVueltas::PonerTitulo(Titulo nuevo)
{
    titulo = nuevo;
    switch (titulo) {
    case Titulo::Inicial:
        setWindowTitle(tr("Vueltas de carrera"));
        break;
    case Titulo::Fichero:
        // The file part is ficheroAbierto as it stands when the title is set, including after a
        // language change.
        setWindowTitle(tr("Vueltas de ") + ficheroAbierto);
        break;
    case Titulo::ConectadoTarvel:
        setWindowTitle(tr("Conectado a Tarvel"));
        break;
    case Titulo::Desconectado:
        setWindowTitle(tr("Desconectado"));
        break;
    case Titulo::Reconectando:
        setWindowTitle(tr("Reconectando a Tarvel"));
        break;
    case Titulo::ConectadoDSRouter:
        setWindowTitle(tr("Conectado a DSRouter"));
        break;
    case Titulo::ReconectandoDSRouter:
        setWindowTitle(tr("Reconectando a DSRouter"));
        break;
    }
}

void TFrmListaVueltas::PonerLogo(const QString &Fichero)
{
    // There is no built-in logo: without a file the pictures stay as they are.
    if (Fichero.isEmpty())
        return;
    QPixmap logo;
    // A file that fails to load shows an error, and the pictures keep what they had.
    if (!logo.load(Fichero)) {
        ui::MessageBox::error(this, tr("No se puede cargar la imagen %1").arg(Fichero));
        return;
    }
    Image1->setPixmap(logo);
    Image2->setPixmap(logo);
}

void TFrmListaVueltas::AbrirFichero(const QString &Fichero)
{
    // The grid is hidden while every lap is added one by one, then classification, sort, chart
    // averages and log are done before it shows again.
    ListaVueltas->Clear();
    ListaVueltas->CargarFichero(Fichero, *Coches);
    ficheroAbierto = Fichero;
    PonerTitulo(Titulo::Fichero);
    ReiniciarTabla(false);
    FijarReferencia(false, 0);
    if (GridVueltas)
        GridVueltas->hide();
    for (const std::unique_ptr<TVueltaCorredor> &vuelta : *ListaVueltas)
        AnadirVuelta(*vuelta, false);
    CalcularClasificacion();
    ColumnaOrden = 2;
    OrdenAscendente = true;
    OrdenarLista();
    GraficaVueltas->RecargarMedias();
    if (GridVueltas)
        GridVueltas->show();
    PanelLog->CargarLog(Fichero);
    // Set directly, so listeners get no Estado event; the Instantanea snapshot carries the new
    // state.
    estadoCarrera = EstadoCarrera::Terminada;
    Avisar(&EventosCarrera::Instantanea);
}

void TFrmListaVueltas::ConectarTarvel(const QString &Servidor, int Puerto,
                                      const QByteArray &Usuario, const QByteArray &Clave)
{
    // A Tarvel race opens on the Monitor page. The credentials are kept for the logon in
    // TarvelConnect, and server and port are kept for reconnections.
    Paginas->setCurrentIndex(3);
    Origen = OrigenTarvel;
    this->Usuario = Usuario;
    this->Clave = Clave;
    this->Servidor = Servidor;
    this->Puerto = Puerto;
    Tarvel->Conectar(Servidor, Puerto);
}

void TFrmListaVueltas::ConectarDSRouter(const QString &Servidor, int Puerto)
{
    // A port outside the range would be cut silently into another one.
    if (Puerto < 0 || Puerto > 65535)
        throw Error(TextoPuertoNoValido(Puerto));
    Origen = OrigenDSRouter;
    this->Servidor = Servidor;
    this->Puerto = Puerto;
    ClienteDS->setHost(Servidor);
    // The range check above keeps this conversion lossless.
    ClienteDS->setPort(quint16(Puerto));
    ClienteDS->open();
}

void TFrmListaVueltas::DisposicionDSRouter()
{
    if (!LVCoches)
        return;
    QFont fuente = LVCoches->font();
    // At 30 points a width of 0 hides a column. Example: if "Pista 88" in bold is 180 pixels wide
    // and icons are 16, the name column becomes max(140, 180 + 16 + 24) = 220.
    fuente.setPointSize(30);
    LVCoches->setFont(fuente);
    // "N", "Piloto", "Pos", "V", "Total", "Diff", "Gap", "Ultima", "Mejor", "Media"; "Est" keeps
    // its width.
    std::array<int, 10> anchos = {0, 140, 90, 0, 220, 165, 220, 240, 165, 0};
    // At this size a lane's name in bold, after the last-lap mark, needs more than 140 pixels
    // with the fonts here.
    QFont negrita = fuente;
    negrita.setBold(true);
    const int nombre = QFontMetrics(negrita).horizontalAdvance(QStringLiteral("Pista 88"));
    anchos[1] = std::max(anchos[1], nombre + LVCoches->iconSize().width() + 24);
    for (std::size_t columna = 0; columna < anchos.size(); ++columna) {
        LVCoches->setColumnHidden(int(columna), anchos[columna] == 0);
        if (anchos[columna] > 0)
            LVCoches->setColumnWidth(int(columna), anchos[columna]);
    }
}

void TFrmListaVueltas::PonerUrlPista(const QByteArray &Url)
{
    UrlPista = Url;
    PanelPista->PonerUrlPista(Url);
}

void TFrmListaVueltas::Publicar(EventosCarrera &oyente_)
{
    // Only the first listener is kept, and later calls do nothing. Avisar and AvisarVuelta also do
    // nothing without one, so carrera is read only once it exists.
    if (oyente)
        return;
    oyente = &oyente_;
    carrera = std::make_unique<CarreraVentana>(*this);
    Avisar(&EventosCarrera::Abierta);
}

void TFrmListaVueltas::Avisar(void (EventosCarrera::*evento)(const CarreraAbierta &))
{
    if (oyente)
        (oyente->*evento)(*carrera);
}

void TFrmListaVueltas::AvisarVuelta(const TVueltaCorredor &vuelta)
{
    if (oyente)
        oyente->Vuelta(*carrera, vuelta);
}

void TFrmListaVueltas::PonerEstadoCarrera(EstadoCarrera estado)
{
    // Setting the same state again sends no event.
    if (estado == estadoCarrera)
        return;
    estadoCarrera = estado;
    Avisar(&EventosCarrera::Estado);
}

void TFrmListaVueltas::MostrarPista(bool Visible)
{
    PanelTrack->setVisible(Visible);
    if (Visible && Panel3->isHidden()) {
        Panel3->show();
        // The first time the track shows, it gets 322 pixels and the list gets the rest, at least
        // 100. A 700-pixel splitter gives 378 and 322; a 350-pixel one gives 100 and 322.
        Splitter1->setSizes({std::max(Splitter1->height() - 322, 100), 322});
    }
    if (Visible) {
        // The side panel has a fixed width only while the track is visible; hidden, it may take
        // any width.
        Panel2->setFixedWidth(450);
    } else {
        Panel2->setMinimumWidth(0);
        Panel2->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

QString TFrmListaVueltas::FormatoTiempo(bool Literal, double Tiempo) const
{
    return quenlap::FormatoTiempo(Literal, Tiempo);
}

void TFrmListaVueltas::PonerColorCrono(quint32 color)
{
    PonerFondo(PanelCrono, color);
}

void TFrmListaVueltas::MostrarPausa(bool EnMarcha)
{
    if (EnMarcha) {
        PonerColorCrono(Colores::clNavy);
        Monitor->PonerEstado(BmpCronoAzul, BmpVueltasAzul);
        // Running shows navy and blue and ticks the clock every IntervaloRelojMs; paused shows
        // green and blue is replaced by green, and the clock stops.
        Reloj->start(IntervaloRelojMs);
    } else {
        PonerColorCrono(Colores::clGreen);
        Monitor->PonerEstado(BmpCronoVerde, BmpVueltasVerde);
        Reloj->stop();
    }
    PonerEstadoCarrera(EnMarcha ? EstadoCarrera::EnMarcha : EstadoCarrera::Pausada);
}

void TFrmListaVueltas::MostrarParada()
{
    PonerColorCrono(Colores::clRed);
    Monitor->PonerEstado(BmpCronoRojo, BmpVueltasRojo);
    Reloj->stop();
    Banner->Marcador().DrawStoppedClock();
    // Each stop saves the race copy before listeners hear Terminada.
    GuardarCopia();
    PonerEstadoCarrera(EstadoCarrera::Terminada);
}

void TFrmListaVueltas::MostrarDesconectado()
{
    MostrarParada();
    PonerTitulo(Titulo::Desconectado);
    // Reconectando replaces Terminada only when a reconnection will actually follow.
    if (Reconectar && !Cerrando)
        PonerEstadoCarrera(EstadoCarrera::Reconectando);
}

void TFrmListaVueltas::RelojTimer()
{
    const LecturaReloj lectura =
        LeerReloj(DuracionCarrera, InicioCarrera, DateTimeToDias(reloj.now()));
    PanelCrono->setText(lectura.texto);
    Monitor->PonerCrono(lectura.texto);
    // An expired clock draws the stopped banner, and the last text is still drawn over it.
    if (lectura.agotado)
        Banner->Marcador().DrawStoppedClock();
    Banner->Marcador().DrawClock(lectura.texto);
}

void TFrmListaVueltas::TarvelConnect()
{
    FuenteConectada();
    PonerTitulo(Titulo::ConectadoTarvel);
    // Credentials are kept as bytes and sent decoded as Latin-1.
    Tarvel->EnviarLogon(QString::fromLatin1(Usuario), QString::fromLatin1(Clave));
}

void TFrmListaVueltas::TarvelDisconnect()
{
    TrasPerdida(*TimerConexion);
}

void TFrmListaVueltas::TarvelSocketError(SocketErrorEvent, int &ErrorCode)
{
    // A socket error retries after PausaReintentoMs through TimerReintento, while a clean
    // disconnect waits for TimerConexion.
    ErrorCode = 0;
    TrasPerdida(*TimerReintento);
}

void TFrmListaVueltas::TrasPerdida(QTimer &intento)
{
    if (Cerrando)
        return;
    // The source was not connected when the loss came, so a connection attempt has failed. A
    // connection that dropped shows "Desconectado" until TimerConexionTimer switches the title.
    const bool intentoFallido = !fuenteConectada;
    fuenteConectada = false;
    MostrarDesconectado();
    if (!Reconectar)
        return;
    // start restarts a timer that is already running, so repeated losses arm a single attempt.
    intento.start();
    // Attempts that keep failing are one long reconnection; a connection just lost shows
    // "Desconectado" until the next attempt starts.
    if (intentoFallido)
        PonerTituloReconectando();
}

void TFrmListaVueltas::PonerTituloReconectando()
{
    if (Origen == OrigenTarvel)
        PonerTitulo(Titulo::Reconectando);
    else if (Origen == OrigenDSRouter)
        PonerTitulo(Titulo::ReconectandoDSRouter);
}

void TFrmListaVueltas::FuenteConectada()
{
    fuenteConectada = true;
    // A later lookup failure is reported again, even with the same message.
    equipoAvisado.clear();
    EstadoConexion->clear();
    EstadoConexion->setToolTip(QString());
    // Connected, nothing told yet: the source's next messages say how the race stands.
    PonerEstadoCarrera(EstadoCarrera::Esperando);
}

void TFrmListaVueltas::AvisoFuente(const QString &mensaje)
{
    // The bar keeps room for the best lap: the whole text is in the tooltip and on the Log page.
    const int ancho = std::clamp(width() / 3, 120, 360);
    EstadoConexion->setText(
        EstadoConexion->fontMetrics().elidedText(mensaje, Qt::ElideMiddle, ancho));
    EstadoConexion->setToolTip(mensaje);
    const QString hora = FormatDateTime(u"hh:nn:ss", DateTimeToDias(reloj.now()));
    PanelLog->Modelo->Anadir(hora + QLatin1Char(' ') + mensaje, Colores::clRed);
}

void TFrmListaVueltas::Vigilar(const std::function<void()> &trabajo)
{
    try {
        trabajo();
    } catch (...) {
        // Any exception, standard or not, becomes a warning and is not rethrown.
        AvisoFuente(ErrorReporter::messageOf(std::current_exception()));
    }
}

void TFrmListaVueltas::EquipoNoEncontrado(const QString &mensaje)
{
    EstadoConexion->setText(Reconectar ? tr("%1. Reintentando").arg(mensaje) : mensaje);
    // The status updates on every failure, but the same message is reported once until a
    // connection succeeds.
    if (mensaje == equipoAvisado)
        return;
    equipoAvisado = mensaje;
    ErrorReporter::report(mensaje);
}

void TFrmListaVueltas::ClienteDSConnect()
{
    FuenteConectada();
    PonerTitulo(Titulo::ConectadoDSRouter);
    // Logged before the feed resets the window.
    Router->Log("**** DSROUTER CONECTADO ****");
    CarreraDS->ClienteDSConnect();
}

void TFrmListaVueltas::ClienteDSDisconnect()
{
    Router->Log("**** DSROUTER DESCONECTADO ****");
    FinDeConexionDS();
    TrasPerdida(*TimerConexion);
}

// Called for a clean disconnect and for a socket error. AtenderPendientes must run before Limpiar,
// or complete records already received would be thrown away with the unfinished line.
void TFrmListaVueltas::FinDeConexionDS()
{
    // The records that arrived before the loss count; only an unfinished line goes with it.
    Vigilar([this] { CarreraDS->AtenderPendientes(); });
    Router->Limpiar();
}

void TFrmListaVueltas::ClienteDSRead()
{
    CarreraDS->ClienteDSRead();
}

void TFrmListaVueltas::ClienteDSError(SocketErrorEvent, int &ErrorCode)
{
    // The code is logged before it is zeroed.
    Router->Log(QByteArrayLiteral("**** DSROUTER ERROR (") + QByteArray::number(ErrorCode) +
                QByteArrayLiteral(") ****"));
    ErrorCode = 0;
    FinDeConexionDS();
    TrasPerdida(*TimerReintento);
}

void TFrmListaVueltas::Reconexion()
{
    // "&Desconectar" or closing may have come while the attempt waited in the queue.
    if (Cerrando || !Reconectar)
        return;
    // Reached from TimerReintento after a socket error.
    ReconectarFuente();
    PonerTituloReconectando();
}

void TFrmListaVueltas::TimerConexionTimer()
{
    // The timer repeats, so it is stopped before one attempt is made.
    TimerConexion->stop();
    if (!Reconectar || Cerrando)
        return;
    ReconectarFuente();
    PonerTituloReconectando();
}

void TFrmListaVueltas::ReconectarFuente()
{
    // Errors from opening a source are reported through guard; a file-opened race has no source to
    // reopen.
    ErrorReporter::guard([this] {
        if (Origen == OrigenTarvel)
            Tarvel->Conectar(Servidor, Puerto);
        else if (Origen == OrigenDSRouter)
            ClienteDS->open();
    });
}

void TFrmListaVueltas::PopupMenu2Popup()
{
    // Also while attempts are being retried: the user can stop them.
    const bool reintentando = Reconectar && Origen == OrigenTarvel && !fuenteConectada;
    Desconectar1->setVisible(Tarvel->Conectado() || reintentando);
}

void TFrmListaVueltas::DejarDeReconectar()
{
    Reconectar = false;
    TimerConexion->stop();
    TimerReintento->stop();
}

void TFrmListaVueltas::Desconectar1Click()
{
    // Stopping the retries first keeps the disconnect that follows from arming a new attempt.
    DejarDeReconectar();
    Tarvel->Desconectar();
    // The title and status change here only if the client reports no connection right after the
    // call.
    if (!Tarvel->Conectado()) {
        EstadoConexion->clear();
        PonerTitulo(Titulo::Desconectado);
    }
}

QSize TFrmListaVueltas::sizeHint() const
{
    return QSize(760, 520);
}

void TFrmListaVueltas::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TFrmListaVueltas::FormClose()
{
    TimerConexion->stop();
    TimerReintento->stop();
    // Cerrando is set before the copy is saved, so source callbacks and queued attempts arriving
    // meanwhile do nothing.
    Cerrando = true;
    ErrorReporter::guardWhileClosing([this] { GuardarCopia(); });
}

} // namespace quenlap

#include "base/clock.h"
#include "base/errorreporter.h"
#include "base/formatw.h"
#include "base/global.h"
#include "base/inifile.h"
#include "base/racetime.h"
#include "displays/eventoscarrera.h"
#include "displays/videobanner.h"
#include "model/clasificacion.h"
#include "model/coche.h"
#include "model/copiacarrera.h"
#include "model/datosrejilla.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"
#include "model/vueltacorredor.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/frmvideobanner.h"
#include "racewindow/graficavueltas.h"
#include "racewindow/informeventana.h"
#include "racewindow/modelocoches.h"
#include "racewindow/modelovueltas.h"
#include "racewindow/paginalog.h"
#include "racewindow/paginamonitor.h"
#include "racewindow/panelpista.h"
#include "racewindow/portapapeles.h"
#include "racewindow/uiseams.h"
#include "racewindow/vistascarrera.h"
#include "racewindow/vozcarrera.h"
#include "speech/frmsapi5.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace quenlap {

struct TFrmListaVueltas::Tablas
{
    explicit Tablas(TFrmListaVueltas &ventana)
        : rejilla(ventana.VueltasPorNumero), modeloCoches(std::make_unique<TModeloCoches>()),
          modeloVueltas(std::make_unique<TModeloVueltas>(rejilla))
    {}

    TDatosRejilla rejilla;
    // Owned here, not by the window: they go (and their views let go of them) with the grid's
    // data, before the competitors and laps they show.
    std::unique_ptr<TModeloCoches> modeloCoches;
    std::unique_ptr<TModeloVueltas> modeloVueltas;
    TPanelCalidad *panelCalidad = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *LeerTodas1 = nullptr;
    // The grid hears of the laps of a file or a snapshot once, when they are all in.
    bool rejillaEnBloque = false;
    // A position chart paint asked for by a lap of such a block: made once, at its end.
    bool posicionesEnBloque = false;
};

void TFrmListaVueltas::BorrarTablas::operator()(Tablas *tablas) const
{
    std::unique_ptr<Tablas> borrar(tablas);
}

QMenu *TFrmListaVueltas::PopupMenu1() const
{
    return tablas->PopupMenu1;
}

const TModeloCoches &TFrmListaVueltas::ModeloCoches() const
{
    return *tablas->modeloCoches;
}

const TDatosRejilla &TFrmListaVueltas::Rejilla() const
{
    return tablas->rejilla;
}

TModeloCoches &TFrmListaVueltas::ModeloCoches()
{
    return *tablas->modeloCoches;
}

void TFrmListaVueltas::VaciarCoches()
{
    // The displays let go of the old laps and competitors before these are freed.
    tablas->modeloCoches->Limpiar();
    tablas->modeloVueltas->Reiniciar();
    ListaVueltas->Clear();
    // Whatever still points at the old competitors must not outlive them.
    UltimoCoche = nullptr;
    MejorCoche = nullptr;
    LiderAnunciado = nullptr;
    if (GraficaVueltas)
        GraficaVueltas->QuitarCorredores();
    Coches->Clear();
    ++GeneracionCoches;
    // The laps come again with the new competitors: the replay cars must not count them twice.
    PanelPista->OlvidarVueltas();
}

void TFrmListaVueltas::CrearPaginasCarrera()
{
    tablas.reset(new Tablas(*this));

    LVCoches = CrearLVCoches(tablas->modeloCoches.get(), PaginaCorredores);
    ZonaCoches->addWidget(LVCoches);
    connect(LVCoches->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TFrmListaVueltas::LVCochesColumnClick);

    tablas->PopupMenu1 = new QMenu(this);
    tablas->LeerTodas1 = tablas->PopupMenu1->addAction(tr("&Leer Vueltas"));
    tablas->LeerTodas1->setCheckable(true);
    connect(tablas->PopupMenu1, &QMenu::aboutToShow, this, [this] {
        const TCoche *coche = CocheSeleccionado();
        // Translated as it opens, so a change of language reaches it too.
        tablas->LeerTodas1->setText(tr("&Leer Vueltas"));
        tablas->LeerTodas1->setVisible(coche != nullptr);
        tablas->LeerTodas1->setChecked(coche && coche->LeerVueltas);
    });
    connect(tablas->LeerTodas1, &QAction::triggered, this, [this] {
        if (TCoche *coche = CocheSeleccionado())
            coche->LeerVueltas = !coche->LeerVueltas;
    });
    connect(LVCoches, &QWidget::customContextMenuRequested, this, [this](const QPoint &punto) {
        tablas->PopupMenu1->popup(LVCoches->viewport()->mapToGlobal(punto));
    });
    PanelLog = new TPaginaLog(PaginaLog);
    PaginaLog->layout()->addWidget(PanelLog);
    PanelLog->AnadirAlMenu(*tablas->PopupMenu1, *Paginas, [this] { CopiarCorredores(); });
    tablas->PopupMenu1->addSeparator();
    Informe->AnadirAlMenu(*tablas->PopupMenu1);
    connect(CopiarRejilla1, &QAction::triggered, this, &TFrmListaVueltas::Copiaralportapales2Click);

    tablas->panelCalidad = new TPanelCalidad(PaginaTiempos);
    Panel1 = tablas->panelCalidad;
    ZonaTiempos->addWidget(Panel1);
    GridVueltas = CrearGridVueltas(tablas->modeloVueltas.get(), PaginaTiempos);
    ZonaTiempos->addWidget(GridVueltas, 1);
    connect(GridVueltas, &QWidget::customContextMenuRequested, this, [this](const QPoint &punto) {
        PopupMenu2->popup(GridVueltas->viewport()->mapToGlobal(punto));
    });

    tablas->panelCalidad->MostrarUmbrales();
    connect(tablas->panelCalidad, &TPanelCalidad::UmbralesCambiados, this,
            [this] { FijarReferencia(true, MediaReferencia); });
    FijarReferencia(true, MediaReferencia);
    ReiniciarTabla(false);
}

TCoche *TFrmListaVueltas::CocheSeleccionado() const
{
    if (!tablas || !LVCoches || !LVCoches->selectionModel())
        return nullptr;
    const QModelIndexList filas = LVCoches->selectionModel()->selectedRows();
    return filas.isEmpty() ? nullptr : tablas->modeloCoches->Coche(filas.first().row());
}

void TFrmListaVueltas::LeerOpciones()
{
    TUmbralesCalidad::Globales().Leer(IniFile(RutaQuenlapIni()));
    Monitor->LeerOpciones(IniFile(RutaQuenlapIni()));
    PanelPista->LeerOpciones(IniFile(RutaTarvelIni()));
}

void TFrmListaVueltas::GuardarOpciones()
{
    IniFile ini(RutaQuenlapIni());
    TUmbralesCalidad::Globales().Escribir(ini);
    Monitor->GuardarOpciones(ini);
}

void TFrmListaVueltas::CopiarCorredores()
{
    Portapapeles::Copiar(Portapapeles::TextoCorredores(*tablas->modeloCoches));
}

void TFrmListaVueltas::Copiaralportapales2Click()
{
    Portapapeles::Copiar(Portapapeles::TextoRejilla(tablas->rejilla));
}

// --- Race server events ------------------------------------------------------------------

void TFrmListaVueltas::TarvelEstado(const QString &carrera, const QStringList &c,
                                    const QStringList &l)
{
    lCarrera->setText(carrera);
    Monitor->PonerDescripcion(carrera);
    // What the copy holds goes to its file before the snapshot replaces it: the aborted heat of
    // a restart, or the laps so far of a race the snapshot goes on with.
    GuardarCopia();
    const QStringList anteriores = LineasCopia();
    tablas->modeloCoches->IniciarActualizacion();
    VaciarCoches();

    struct AlTerminar
    {
        TFrmListaVueltas &ventana;
        ~AlTerminar()
        {
            ventana.TerminarRejillaEnBloque();
            ventana.tablas->modeloCoches->TerminarActualizacion();
            ventana.GridVueltas->show();
        }
    } alTerminar{*this};

    int carril = 0;
    for (int k = 1; k <= c.size(); ++k) {
        int numero = 0;
        QString nombre;
        LeerLineaCorredor(c[k - 1], numero, carril, nombre);
        auto nuevo = std::make_unique<TCoche>();
        nuevo->Numero = numero;
        nuevo->Carril = carril >= 1 ? carril : k;
        TCoche &coche = TCoche::InsertarCoche(*Coches, std::move(nuevo));
        coche.Nombre = nombre;
        coche.Serie.Leyenda = nombre;
        const TColor color = TCoche::ColorNumero(numero);
        coche.Serie.ColorLinea = color;
        coche.Serie.RellenoPunto = color;
        coche.MarcaMedia.ColorPluma = color;
    }
    CopiaCarrera->Cambio();
    ListaVueltas->CargarLineas(*Coches, l);
    SeguirCopia(anteriores);
    ReiniciarTabla(false);
    FijarReferencia(false, 0);
    GridVueltas->hide();
    for (const std::unique_ptr<TVueltaCorredor> &vuelta : *ListaVueltas)
        AnadirVuelta(*vuelta, true);
    GraficaVueltas->RecargarMedias();
    for (const std::unique_ptr<TCoche> &coche : *Coches) {
        if (tablas->modeloCoches->Fila(*coche) >= 0)
            PanelPista->PonerVuelta(*coche);
    }
    Avisar(&EventosCarrera::Instantanea);
}

void TFrmListaVueltas::SeguirCopia(const QStringList &anteriores)
{
    if (anteriores.isEmpty())
        return;
    // After a reconnection the snapshot holds every lap of the race, those run meanwhile too,
    // and the copy goes on with them. A snapshot without the laps shown is another heat: the
    // copy of the one shown is complete, and a heat already under way gets its own.
    const QStringList lineas = LineasCopia();
    const QSet<QString> actuales(lineas.begin(), lineas.end());
    for (const QString &linea : anteriores) {
        if (!actuales.contains(linea)) {
            TerminarCopia();
            if (!lineas.isEmpty())
                NuevaCopia(clock().now());
            return;
        }
    }
}

void TFrmListaVueltas::TarvelInicio(const QString &carrera, int clasificacion)
{
    EmpezarCarrera(carrera, clasificacion);
    Monitor->Redibuja();
    Paginas->setCurrentIndex(3);
}

void TFrmListaVueltas::TarvelVuelta(const QString &v)
{
    Vigilar([&] {
        auto nueva = std::make_unique<TVueltaCorredor>();
        nueva->LeerLineaVuelta(v, *Coches, ListaVueltas->DescartarPrimera, false, 0);
        TVueltaCorredor &vuelta = ListaVueltas->Agregar(std::move(nueva));
        TCoche *coche = vuelta.Coche;
        if (coche)
            coche->UltimaRecepcion = DateTimeToDias(clock().now());
        RegistrarVuelta(vuelta);
        AnadirVuelta(vuelta, true);
        CalcularClasificacion();
        AvisarVuelta(vuelta);
        if (!coche)
            return;
        tablas->modeloCoches->PonerImagen(coche);
        if (coche->LeerVueltas) {
            if (TFrmSAPI5 *voz = VozCarrera())
                voz->Hablar(FormatoTiempo(false, vuelta.TiempoVuelta), false, true);
        }
    });
}

void TFrmListaVueltas::TarvelFin()
{
    MostrarParada();
    TerminarCopia();
    PanelPista->TerminarCarrera();
}

void TFrmListaVueltas::TarvelPausa(bool OnOff)
{
    MostrarPausa(OnOff);
}

void TFrmListaVueltas::TarvelCrono(const QString &crono)
{
    bool valido = false;
    const qint64 ms = crono.trimmed().toLongLong(&valido);
    if (!valido) {
        PonerColorCrono(Colores::clRed);
        return;
    }
    InicioCarrera = DateTimeToDias(clock().now()) - MsToDias(double(ms));
    Avisar(&EventosCarrera::Reloj);
}

void TFrmListaVueltas::TarvelTTS(const QString &texto, bool purga)
{
    if (TFrmSAPI5 *voz = VozCarrera())
        voz->Hablar(texto, purga, false);
}

void TFrmListaVueltas::TarvelLimiteConexion()
{
    // Turned away for good: an attempt behind the box would only be turned away again and stack
    // another box.
    DejarDeReconectar();
    ui::MessageBox::warning(this, tr("Se alcanzó el límite de conexiones"));
    // Closed once the socket's own notification has returned: the window frees its client. In
    // the main frame it is its frame that closes, or an empty frame would stay behind.
    auto *marco = qobject_cast<QMdiSubWindow *>(parentWidget());
    QWidget *cerrar = marco ? static_cast<QWidget *>(marco) : this;
    QMetaObject::invokeMethod(cerrar, &QWidget::close, Qt::QueuedConnection);
}

void TFrmListaVueltas::TarvelFinCoche(int coche)
{
    if (TCoche *encontrado = TCoche::BuscarCoche(*Coches, coche)) {
        encontrado->EnEspera = true;
        CalcularClasificacion();
        Avisar(&EventosCarrera::Clasificacion);
    }
}

void TFrmListaVueltas::TarvelDuracion(int tipo, double duracion)
{
    TipoDuracion = tipo;
    if (tipo != 0)
        VueltasCarrera = int(Trunc(duracion));
    else
        DuracionCarrera = duracion;
    Avisar(&EventosCarrera::Reloj);
}

void TFrmListaVueltas::TarvelDescartarPrimeraVuelta(bool descartar)
{
    ListaVueltas->DescartarPrimera = descartar;
}

// --- Race start and the race copy ---------------------------------------------------------

void TFrmListaVueltas::EmpezarCarrera(const QString &Nombre, int Clasificacion_)
{
    const QDateTime ahora = clock().now();
    InicioCarrera = DateTimeToDias(ahora);
    Clasificacion = Clasificacion_ != 0;
    // Both sources start their races here, so the scoreboard's clock runs for either.
    Banner->Marcador().SetTitle(Nombre);
    Banner->Marcador().StartClock();
    ColumnaOrden = 2;
    OrdenAscendente = true;
    lCarrera->setText(Nombre);
    Monitor->PonerDescripcion(Nombre);
    MostrarPausa(true);

    // A race restarted without its end keeps what it ran in its own copy.
    GuardarCopia();
    TerminarCopia();
    NuevaCopia(ahora);

    for (const std::unique_ptr<TCoche> &coche : *Coches) {
        if (tablas->modeloCoches->Fila(*coche) >= 0)
            coche->EnEspera = true;
    }
    tablas->modeloCoches->ActualizarTodas();
    // The replay starts with every race, from a race server or a DS Router.
    PanelPista->EmpezarCarrera();
    Avisar(&EventosCarrera::Inicio);
}

void TFrmListaVueltas::NuevaCopia(const QDateTime &inicio)
{
    const QString carpeta = CarpetaDatos();
    TCopiaCarrera::CrearCarpeta(carpeta);
    const QString etiqueta = Origen == OrigenDSRouter
                                 ? TCopiaCarrera::EtiquetaDSRouter()
                                 : TCopiaCarrera::EtiquetaTarvel(lCarrera->text());
    FicheroCopia = TCopiaCarrera::RutaNueva(carpeta, etiqueta, inicio, FicheroCopia);
}

void TFrmListaVueltas::LeerLineaCorredor(const QString &Linea, int &Numero, int &Carril,
                                         QString &Nombre)
{
    const auto entero = [](QStringView texto) {
        bool valido = false;
        const int valor = texto.trimmed().toInt(&valido);
        return valido ? valor : 0;
    };
    const qsizetype tab = Linea.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        Numero = 0;
        Nombre = Linea;
        return;
    }
    Numero = entero(QStringView(Linea).left(tab));
    const QString resto = Linea.mid(tab + 1);
    const qsizetype tab2 = resto.indexOf(QLatin1Char('\t'));
    if (tab2 < 0) {
        Carril = 0;
        Nombre = resto;
        return;
    }
    Carril = entero(QStringView(resto).left(tab2));
    Nombre = resto.mid(tab2 + 1);
}

void TFrmListaVueltas::RegistrarVuelta(const TVueltaCorredor &)
{
    // The copy is written from the lap list itself; it only needs to know that it grew.
    if (Origen != OrigenFichero)
        CopiaCarrera->Cambio();
}

QStringList TFrmListaVueltas::LineasCopia() const
{
    QStringList lineas;
    lineas.reserve(ListaVueltas->Count());
    for (const std::unique_ptr<TVueltaCorredor> &vuelta : *ListaVueltas) {
        try {
            lineas << vuelta->LineaVuelta();
        } catch (const std::exception &) {
            // A lap that cannot be written as a line stays out of the copy; the race goes on.
        }
    }
    return lineas;
}

void TFrmListaVueltas::GuardarCopia()
{
    if (!CopiaCarrera || Origen == OrigenFichero ||
        !CopiaCarrera->Pendiente(FicheroCopia, ListaVueltas->Count()))
        return;
    // A DS Router window never counts the run to the line; a race server window does not once
    // the server says so. The copy reads back the same way.
    const bool descartar = Origen == OrigenDSRouter || ListaVueltas->DescartarPrimera;
    QString motivo;
    try {
        motivo =
            CopiaCarrera->Guardar(FicheroCopia, LineasCopia(), descartar, LineasResultado(*Coches));
    } catch (...) {
        motivo = ErrorReporter::messageOf(std::current_exception());
    }
    if (!motivo.isEmpty())
        AvisoCopia(motivo);
}

void TFrmListaVueltas::TerminarCopia()
{
    CopiaCarrera->Terminar(FicheroCopia);
}

void TFrmListaVueltas::AvisoCopia(const QString &motivo)
{
    if (copiaAvisada == FicheroCopia)
        return;
    copiaAvisada = FicheroCopia;
    const QString mensaje = tr("No se puede guardar la copia de la carrera \"%1\": %2")
                                .arg(QDir::toNativeSeparators(FicheroCopia), motivo);
    if (Cerrando)
        ErrorReporter::reportOnceLater(mensaje);
    else
        AvisoFuente(mensaje);
}

// --- Standings ----------------------------------------------------------------------------

void TFrmListaVueltas::CalcularClasificacion()
{
    if (!tablas)
        return;
    TerminarRejillaEnBloque();
    const TResultadoClasificacion resultado =
        quenlap::CalcularClasificacion(*Coches, Clasificacion);
    MejorCoche = resultado.MejorCoche;
    MaxVueltas = resultado.MaxVueltas;
    TModeloCoches &modelo = *tablas->modeloCoches;
    modelo.QuitarImagenes();
    modelo.PonerEstado(MejorCoche, MaxVueltas);
    for (const std::unique_ptr<TCoche> &coche : *Coches) {
        if (modelo.Fila(*coche) < 0)
            NuevoCorredor(*coche);
    }
    modelo.ActualizarTodas();
    MostrarVueltas(MaxVueltas);
    MostrarCorredores(Coches->Count());
    MostrarMejorTiempo();
    OrdenarLista();
    GraficasTrasClasificacion();
    if (Coches->Count() > 0) {
        Monitor->RepintarCapa();
        Banner->MuestraLista();
    }
}

void TFrmListaVueltas::NuevoCorredor(TCoche &Coche)
{
    if (GraficaVueltas)
        GraficaVueltas->NuevoCorredor(Coche);
    NuevaColumna(Coche, 120);
    PanelPista->NuevoCoche(tablas->modeloCoches->NuevaFila(Coche), Coche);
}

void TFrmListaVueltas::ActualizarFila(TCoche &Coche, bool)
{
    tablas->modeloCoches->ActualizarFila(Coche);
}

void TFrmListaVueltas::OrdenarLista()
{
    tablas->modeloCoches->Ordenar(ColumnaOrden, OrdenAscendente);
}

void TFrmListaVueltas::LVCochesColumnClick(int Column)
{
    if (Column == ColumnaOrden) {
        OrdenAscendente = !OrdenAscendente;
    } else {
        ColumnaOrden = Column;
        OrdenAscendente = true;
    }
    OrdenarLista();
}

namespace {

// A label that is given its own text again does not lay itself out again: the status bar is
// refreshed after every lap.
void PonerTexto(QLabel *etiqueta, const QString &texto)
{
    if (etiqueta->text() != texto)
        etiqueta->setText(texto);
}

} // namespace

void TFrmListaVueltas::MostrarVueltas(int n)
{
    PonerTexto(StatusBar[1], QString::number(n));
    Monitor->PonerVueltas(n);
}

void TFrmListaVueltas::MostrarCorredores(int n)
{
    PonerTexto(StatusBar[3], QString::number(n));
}

void TFrmListaVueltas::MostrarMejorTiempo()
{
    if (!MejorCoche) {
        PonerTexto(StatusBar[5], QString());
        return;
    }
    PonerTexto(StatusBar[5],
               FormatW(u"%s : %s  %s %d",
                       {NombreVisible(MejorCoche->Nombre),
                        FormatDateTime(FormatoMinutos(), MejorCoche->MejorVuelta, AjustesFormato()),
                        tr("en vuelta"), MejorCoche->VueltaMejor}));
}

// --- Lap grid ----------------------------------------------------------------------------

void TFrmListaVueltas::LimpiarRejilla()
{
    if (!tablas)
        return;
    TerminarRejillaEnBloque();
    tablas->modeloVueltas->Limpiar();
}

void TFrmListaVueltas::ReiniciarTabla(bool Reiniciar)
{
    TerminarRejillaEnBloque();
    // Rows and grid columns are made together for a competitor that has no row: the grid starts
    // again without columns, so the list starts again without rows.
    tablas->modeloCoches->Limpiar();
    tablas->modeloVueltas->Reiniciar();
    if (Reiniciar) {
        for (const std::unique_ptr<TCoche> &coche : *Coches)
            coche->Reiniciar();
    }
    CalcularClasificacion();
}

void TFrmListaVueltas::NuevaColumna(TCoche &Coche, int Ancho)
{
    const int columna = tablas->modeloVueltas->NuevaColumna(Coche);
    if (!tablas->rejillaEnBloque)
        GridVueltas->setColumnWidth(columna - 1, Ancho);
}

void TFrmListaVueltas::PonerCelda(TVueltaCorredor &Vuelta)
{
    if (tablas->rejillaEnBloque || !Vuelta.Coche)
        return;
    const QModelIndex celda =
        tablas->modeloVueltas->IndiceCelda(Vuelta.Coche->Columna, Vuelta.Vuelta);
    GridVueltas->update(celda);
}

void TFrmListaVueltas::AnadirVuelta(TVueltaCorredor &Vuelta, bool Refrescar)
{
    if (Vuelta.Vuelta == 0 || !Vuelta.Coche)
        return;
    TCoche &coche = *Vuelta.Coche;
    UltimoCoche = &coche;
    Banner->Marcador().SetLastLapped(&coche);
    if (coche.Inicio == 0) {
        coche.Inicio = Vuelta.TiempoVuelta;
        coche.EnEspera = false;
    }
    if (TipoDuracion == 0)
        EstimarFinal(coche, DuracionCarrera);
    // A competitor met for the first time in this very lap gets its row and column before its
    // lap is put in the grid, so the lap shows at once.
    if (tablas->modeloCoches->Fila(coche) < 0)
        NuevoCorredor(coche);

    // A hidden grid is being filled with many laps: it hears of them once, at the end.
    if (!tablas->rejillaEnBloque && GridVueltas->isHidden()) {
        tablas->rejillaEnBloque = true;
        tablas->modeloVueltas->IniciarActualizacion();
    }
    const bool filaNueva = tablas->modeloVueltas->AnadirVuelta(Vuelta);
    if (filaNueva && !tablas->rejillaEnBloque) {
        const int fila = tablas->modeloVueltas->rowCount() - 1;
        const int columna = std::max(GridVueltas->currentIndex().column(), 0);
        GridVueltas->setCurrentIndex(tablas->modeloVueltas->index(fila, columna));
    }
    if (Refrescar && tablas->rejillaEnBloque)
        tablas->posicionesEnBloque = true;
    else if (Refrescar)
        DibujarPosiciones(false);
    PanelPista->AnadirVuelta(coche, Vuelta.TiempoVuelta);
}

void TFrmListaVueltas::TerminarRejillaEnBloque()
{
    if (!tablas || !tablas->rejillaEnBloque)
        return;
    tablas->rejillaEnBloque = false;
    tablas->modeloVueltas->TerminarActualizacion();
    for (int columna = 0; columna < tablas->modeloVueltas->columnCount(); ++columna)
        GridVueltas->setColumnWidth(columna, 120);
    const int fila = tablas->modeloVueltas->rowCount() - 1;
    if (fila >= 0 && tablas->modeloVueltas->columnCount() > 0)
        GridVueltas->setCurrentIndex(tablas->modeloVueltas->index(fila, 0));
    if (std::exchange(tablas->posicionesEnBloque, false))
        DibujarPosiciones(false);
}

void TFrmListaVueltas::FijarReferencia(bool Repintar, double Media)
{
    MediaReferencia = Media;
    if (Repintar && tablas)
        tablas->modeloVueltas->Repintar();
}

} // namespace quenlap

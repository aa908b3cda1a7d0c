// Speed and memory of a race window with a 100,000-lap race of 20 competitors: opening a race
// data file, a race server snapshot, memory per lap, live laps through TarvelVuelta (the last
// laps of the race, after a snapshot of the others) with every display shown and the cost each
// one adds, and a flood of race server frames over loopback while the window must keep answering.
// Times and speeds are in processor time (see cifras.h); the flood's wait is wall-clock time.
// Run by hand on a release build: bench_racewindow [--quick] [laps]

#include "base/clock.h"
#include "base/global.h"
#include "base/inifile.h"
#include "cifras.h"
#include "model/generadorcarrera.h"
#include "net/mensajestarvel.h"
#include "net/textoutf16.h"
#include "net/trama.h"
#include "pistabench.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/frmvideobanner.h"
#include "racewindow/modelocoches.h"
#include "racewindow/paginamonitor.h"
#include "racewindow/panelpista.h"
#include "replay/trackarchive.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace quenlap;
using bench::Cifra;
using bench::Objetivo;

namespace {

constexpr int Competidores = 20;

std::vector<VueltaGenerada> Carrera(int vueltas)
{
    ParametrosCarrera parametros;
    parametros.Competidores = Competidores;
    // About 5.75 s a lap: long enough for every lap asked for.
    parametros.Minutos = vueltas * 6.0 / Competidores / 60.0 + 5;
    parametros.Semilla = 7;
    std::vector<VueltaGenerada> generadas = GenerarCarrera(parametros);
    if (generadas.size() > std::size_t(vueltas))
        generadas.resize(std::size_t(vueltas));
    return generadas;
}

QStringList LineasCorredores()
{
    QStringList lineas;
    for (int numero = Competidores; numero >= 1; --numero)
        lineas << QStringLiteral("%1\t%2\tPiloto %1").arg(numero).arg(Competidores + 1 - numero);
    return lineas;
}

std::size_t MemoriaEnUso()
{
    return mallinfo2().uordblks;
}

// Until the window has painted what the laps changed.
void Mostrar(TFrmListaVueltas &ventana)
{
    ventana.show();
    QApplication::processEvents();
    ventana.GridVueltas->viewport()->repaint();
    ventana.LVCoches->viewport()->repaint();
    QApplication::processEvents();
}

// A track for the replay, and the settings that load it in every race window made afterwards.
void PrepararPista(const QTemporaryDir &carpeta)
{
    const QString ruta = bench::EscribirPista(carpeta);
    IniFile tarvel(RutaTarvelIni());
    tarvel.writeString(QStringLiteral("KINETRA"), QStringLiteral("TrackSimulatorFile"), ruta);
    tarvel.writeInteger(QStringLiteral("KINETRA"), QStringLiteral("FPS"), 60);
    tarvel.writeBool(QStringLiteral("KINETRA"), QStringLiteral("ShowPath"), true);
}

// What is on screen while the live laps come, each step adding one display to the last.
enum class Pantalla { Rejilla, Lista, Posiciones, Repeticion, Monitor, Marcador };

// A race window that has had the snapshot of the race's first laps and started the race, showing
// the displays of the step.
std::unique_ptr<TFrmListaVueltas> VentanaEnCarrera(const QStringList &previas, Pantalla pantalla)
{
    auto ventana = std::make_unique<TFrmListaVueltas>(Clock::system());
    ventana->Origen = TFrmListaVueltas::OrigenTarvel;
    ventana->resize(1280, 720);
    ventana->TarvelEstado(QStringLiteral("Bench"), LineasCorredores(), previas);
    ventana->TarvelInicio(QStringLiteral("Bench"), 0);
    ventana->Paginas->setCurrentIndex(pantalla == Pantalla::Rejilla ? 1 : 0);
    if (pantalla == Pantalla::Lista)
        ventana->Panel3->hide();
    ventana->MostrarPista(pantalla >= Pantalla::Repeticion);
    if (pantalla < Pantalla::Repeticion)
        ventana->PanelPista->Stop1Click();
    ventana->show();
    if (pantalla >= Pantalla::Monitor)
        ventana->Monitor->PantallaCompleta(true);
    if (pantalla >= Pantalla::Marcador)
        ventana->Banner->show();
    Mostrar(*ventana);
    return ventana;
}

// Live laps per second, the events run after every lap (painting) or every 100 laps.
double VueltasVivas(const QStringList &previas, const QStringList &vivas, Pantalla pantalla,
                    bool pintarCadaVuelta)
{
    const std::unique_ptr<TFrmListaVueltas> ventana = VentanaEnCarrera(previas, pantalla);
    const double antes = bench::SegundosCpu();
    for (qsizetype i = 0; i < vivas.size(); ++i) {
        ventana->TarvelVuelta(vivas[i]);
        if (pintarCadaVuelta || i % 100 == 99)
            QApplication::processEvents();
    }
    Mostrar(*ventana);
    const double porSegundo = double(vivas.size()) / (bench::SegundosCpu() - antes);
    ventana->FicheroCopia.clear();
    return porSegundo;
}

// A race server on loopback in a thread of its own: it sends the snapshot of the first laps and
// the start, then the live laps as fast as asked, and keeps the pace whatever the viewer does.
class ServidorInundacion
{
public:
    ServidorInundacion(const QStringList &previas, const QStringList &vivas, int porSegundo)
    {
        escucha = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in direccion{};
        direccion.sin_family = AF_INET;
        direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t largo = sizeof direccion;
        ::bind(escucha, reinterpret_cast<sockaddr *>(&direccion), largo);
        ::listen(escucha, 1);
        ::getsockname(escucha, reinterpret_cast<sockaddr *>(&direccion), &largo);
        puerto = ntohs(direccion.sin_port);
        const auto trama = [](const QString &mensaje) {
            return CrearTrama(TextoAUtf16(mensaje)).toStdString();
        };
        inicio = trama(MensajesTarvel::CrearEstado(QStringLiteral("Bench"), LineasCorredores(),
                                                   previas)) +
                 trama(MensajesTarvel::CrearInicio(QStringLiteral("Bench"), 0));
        for (const QString &linea : vivas)
            tramas.push_back(trama(MensajesTarvel::CrearVuelta(linea)));
        hilo = std::thread([this, porSegundo] { Servir(porSegundo); });
    }
    ~ServidorInundacion()
    {
        parar = true;
        hilo.join();
        ::close(escucha);
    }

    int puerto = 0;
    std::atomic<bool> parar = false;
    std::atomic<bool> enviado = false;

private:
    void Servir(int porSegundo)
    {
        const int cliente = ::accept(escucha, nullptr, nullptr);
        if (cliente < 0)
            return;
        Enviar(cliente, inicio);
        // Ten frames each millisecond at 10,000 a second: a steady flood, not one burst.
        const auto comienzo = std::chrono::steady_clock::now();
        constexpr int PorPaso = 10;
        for (std::size_t i = 0; i < tramas.size() && !parar; i += PorPaso) {
            std::this_thread::sleep_until(
                comienzo + std::chrono::microseconds(std::int64_t(i) * 1000000 / porSegundo));
            std::string paso;
            for (std::size_t j = i; j < std::min(i + PorPaso, tramas.size()); ++j)
                paso += tramas[j];
            if (!Enviar(cliente, paso))
                break;
        }
        enviado = true;
        while (!parar)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::close(cliente);
    }
    static bool Enviar(int cliente, const std::string &datos)
    {
        for (std::size_t hecho = 0; hecho < datos.size();) {
            const ssize_t n = ::send(cliente, datos.data() + hecho, datos.size() - hecho, 0);
            if (n <= 0)
                return false;
            hecho += std::size_t(n);
        }
        return true;
    }

    int escucha = -1;
    std::string inicio;
    std::vector<std::string> tramas;
    std::thread hilo;
};

struct ResultadoInundacion
{
    // Between two turns of the timer beyond its period: in processor time of the window's thread
    // (how long it was busy without answering) and in wall-clock time (which on a shared machine
    // also counts the time other programs had the processor).
    double esperaMaxima = 0;
    double esperaMaximaReloj = 0;
    double vueltasPorSegundo = 0;
    // Processor time until the restarted heat's copy is written, snapshot's laps included.
    double copiaInterrumpida = 0;
};

// The window follows a server flooding it with frames, every display shown; a timer that asks
// for the window every 10 ms measures how long it waits at most.
ResultadoInundacion Inundacion(const QStringList &previas, const QStringList &vivas)
{
    constexpr int PorSegundo = 10000;
    ServidorInundacion servidor(previas, vivas, PorSegundo);
    const std::unique_ptr<TFrmListaVueltas> ventana = VentanaEnCarrera({}, Pantalla::Marcador);
    ventana->ConectarTarvel(QStringLiteral("127.0.0.1"), servidor.puerto, "bench", "bench");
    ventana->Paginas->setCurrentIndex(0);
    // Until the snapshot is in and the laps begin.
    QElapsedTimer espera;
    espera.start();
    const int antes = int(previas.size());
    while (ventana->ModeloCoches().Filas() < Competidores && espera.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The start after the snapshot is a restart: the snapshot's heat is written to its own copy
    // first, once, in one piece. That write is not the flood's, so it has its own figure.
    const double cpuAntesCopia = bench::SegundosCpuHilo();
    while (QDir(CarpetaDatos()).isEmpty() && espera.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const double copiaCpu = (bench::SegundosCpuHilo() - cpuAntesCopia) * 1000;

    ResultadoInundacion resultado;
    resultado.copiaInterrumpida = copiaCpu;
    QElapsedTimer reloj;
    reloj.start();
    qint64 ultimo = 0;
    double ultimoCpu = bench::SegundosCpuHilo();
    QTimer pulso;
    constexpr int Pulso = 10;
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        const qint64 ahora = reloj.elapsed();
        const double ahoraCpu = bench::SegundosCpuHilo();
        resultado.esperaMaximaReloj =
            std::max(resultado.esperaMaximaReloj, double(ahora - ultimo - Pulso));
        resultado.esperaMaxima = std::max(resultado.esperaMaxima, (ahoraCpu - ultimoCpu) * 1000);
        ultimo = ahora;
        ultimoCpu = ahoraCpu;
    });
    pulso.start(Pulso);
    const auto vueltas = [&] {
        qsizetype total = 0;
        for (const auto &porNumero : ventana->VueltasPorNumero)
            total += qsizetype(porNumero.size());
        return total;
    };
    const qsizetype esperadas = previas.size() + vivas.size();
    while (vueltas() < esperadas && reloj.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    resultado.vueltasPorSegundo = double(vueltas() - antes) / (double(reloj.elapsed()) / 1000);
    servidor.parar = true;
    ventana->FicheroCopia.clear();
    return resultado;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool rapido = bench::Rapido(argc, argv);
    const int vueltas = bench::Numero(argc, argv, rapido ? 20000 : 100000);
    QTemporaryDir ajustes;
    FijarCarpetaConfiguracion(ajustes.path());
    PrepararPista(ajustes);

    const std::vector<VueltaGenerada> generadas = Carrera(vueltas);
    const QString fichero = ajustes.filePath(QStringLiteral("carrera.dat"));
    {
        QFile salida(fichero);
        if (!salida.open(QIODevice::WriteOnly) || salida.write(FicheroCarrera(generadas)) < 0)
            return 1;
    }
    const QStringList lineas = LineasCarrera(generadas);
    std::printf("race: %zu laps, %d competitors%s\n", generadas.size(), Competidores,
                rapido ? " (quick)" : "");

    // Opening the file, until standings and grid are shown.
    {
        TFrmListaVueltas ventana(Clock::system());
        ventana.PaginaTiempos->show();
        Mostrar(ventana);
        const double antes = bench::SegundosCpu();
        ventana.AbrirFichero(fichero);
        Mostrar(ventana);
        Cifra("open a race file, until shown", bench::SegundosCpu() - antes, "s cpu",
              Objetivo::Hasta, 0.1);
    }

    // Memory per lap: what a window holding the whole race holds more than one holding its first
    // half, over the laps between; what any window holds whatever its race does not count.
    {
        const std::vector<VueltaGenerada> mitad(
            generadas.begin(), generadas.begin() + qsizetype(generadas.size() / 2));
        const QString ficheroMitad = ajustes.filePath(QStringLiteral("mitad.dat"));
        QFile salida(ficheroMitad);
        if (!salida.open(QIODevice::WriteOnly) || salida.write(FicheroCarrera(mitad)) < 0)
            return 1;
        salida.close();
        const auto memoria = [](const QString &carrera) {
            malloc_trim(0);
            auto ventana = std::make_unique<TFrmListaVueltas>(Clock::system());
            Mostrar(*ventana);
            const std::size_t antes = MemoriaEnUso();
            ventana->AbrirFichero(carrera);
            Mostrar(*ventana);
            return double(MemoriaEnUso() - antes);
        };
        const double entera = memoria(fichero);
        const double media = memoria(ficheroMitad);
        Cifra("memory per lap", (entera - media) / double(generadas.size() - mitad.size()), "bytes",
              Objetivo::Hasta, 160);
        Cifra("  memory of the whole race window, per lap", entera / double(generadas.size()),
              "bytes", Objetivo::Informativa);
    }

    // A race server snapshot with the same laps.
    {
        TFrmListaVueltas ventana(Clock::system());
        ventana.Origen = TFrmListaVueltas::OrigenTarvel;
        Mostrar(ventana);
        const double antes = bench::SegundosCpu();
        ventana.TarvelEstado(QStringLiteral("Bench"), LineasCorredores(), lineas);
        Mostrar(ventana);
        Cifra("race server snapshot, until shown", bench::SegundosCpu() - antes, "s cpu",
              Objetivo::Hasta, 0.1);
        ventana.FicheroCopia.clear();
    }

    // The race's last laps come live, after a snapshot of the others.
    const qsizetype numeroVivas = std::min<qsizetype>(lineas.size() / 5, rapido ? 4000 : 20000);
    const QStringList previas = lineas.mid(0, lineas.size() - numeroVivas);
    const QStringList vivas = lineas.mid(lineas.size() - numeroVivas);
    Cifra("live laps, events every 100 laps (lap grid page)",
          VueltasVivas(previas, vivas, Pantalla::Rejilla, false), "laps/s cpu", Objetivo::Desde,
          20000);

    // Painting after every lap, one display more at each step.
    const QStringList pintadas = vivas.mid(0, rapido ? 2000 : 10000);
    struct Paso
    {
        Pantalla pantalla;
        const char *nombre;
    };
    const Paso pasos[] = {
        {Pantalla::Lista, "  competitors list (\"Corredores\" page)"},
        {Pantalla::Posiciones, "  position chart"},
        {Pantalla::Repeticion, "  track replay running"},
        {Pantalla::Monitor, "  monitor panel (full screen)"},
        {Pantalla::Marcador, "  video scoreboard"},
    };
    double costeAnterior = 0;
    double porSegundo = 0;
    std::vector<std::pair<const char *, double>> anadidos;
    for (const Paso &paso : pasos) {
        porSegundo = VueltasVivas(previas, pintadas, paso.pantalla, true);
        const double coste = 1e6 / porSegundo;
        anadidos.emplace_back(paso.nombre, coste - costeAnterior);
        costeAnterior = coste;
    }
    Cifra("live laps, painted after every lap, every display shown", porSegundo, "laps/s cpu",
          Objetivo::Desde, 5000);
    for (const auto &[nombre, coste] : anadidos)
        Cifra((std::string(nombre) + ", added per lap").c_str(), coste, "us cpu",
              Objetivo::Informativa);

    const ResultadoInundacion inundacion = Inundacion(previas, vivas);
    Cifra("10,000 server frames/s: longest wait of the window", inundacion.esperaMaxima, "ms cpu",
          Objetivo::Hasta, 100);
    Cifra("  the same in wall-clock time (shared machine)", inundacion.esperaMaximaReloj, "ms",
          Objetivo::Informativa);
    Cifra("  laps handled per second during the flood", inundacion.vueltasPorSegundo, "laps/s",
          Objetivo::Informativa);
    Cifra("  before it, a restart: the snapshot's heat written to its copy",
          inundacion.copiaInterrumpida, "ms cpu", Objetivo::Informativa);
    return 0;
}

// The web server under load: pages following a live race of 20 competitors at 50 laps a second.
// Measures the time from a lap's arrival at the race window to its arrival at the pages (median
// and 99th percentile over every page and lap) and the race window's cost per lap with the
// server off and with 0, 100 and 500 pages. The pages run in a child process (this program with
// "pages"), so their work is not the viewer's.
// Run by hand on a release build: bench_web [pages] [--quick] (--quick: 100 pages, 3 s a step)

#include "base/clock.h"
#include "base/global.h"
#include "cifras.h"
#include "displays/registrocarreras.h"
#include "model/generadorcarrera.h"
#include "model/listavueltas.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/uiseams.h"
#include "web/servidorweb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace quenlap;

namespace {

constexpr int Competidores = 20;
constexpr int VueltasPorSegundo = 50;

qint64 Ahora()
{
    // Monotonic and the same for both processes.
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void MasDescriptores()
{
    rlimit limite{};
    getrlimit(RLIMIT_NOFILE, &limite);
    limite.rlim_cur = std::min<rlim_t>(limite.rlim_max, 8192);
    setrlimit(RLIMIT_NOFILE, &limite);
}

// The child: n pages on one race; every lap's arrival time, by lap index, written out at the end.
int Paginas(const QString &url, int n, const QString &salida)
{
    std::vector<std::unique_ptr<QWebSocket>> paginas;
    std::vector<std::pair<int, qint64>> llegadas;
    llegadas.reserve(1 << 20);
    int abiertas = 0;
    for (int i = 0; i < n; ++i) {
        auto pagina = std::make_unique<QWebSocket>();
        QObject::connect(pagina.get(), &QWebSocket::connected, [&] {
            if (++abiertas == n)
                std::fprintf(stdout, "ready\n"), std::fflush(stdout);
        });
        QObject::connect(pagina.get(), &QWebSocket::textMessageReceived, [&](const QString &texto) {
            const qint64 t = Ahora();
            // Only laps: their index is near the start of the message.
            const qsizetype i = texto.indexOf(QLatin1String("\"index\": "));
            if (i < 0)
                return;
            llegadas.emplace_back(texto.mid(i + 9, 8).section(u',', 0, 0).toInt(), t);
        });
        pagina->open(QUrl(url));
        paginas.push_back(std::move(pagina));
    }
    // The measuring process closes our input when it is done.
    QSocketNotifier entrada(0, QSocketNotifier::Read);
    QObject::connect(&entrada, &QSocketNotifier::activated, [&] {
        entrada.setEnabled(false);
        QCoreApplication::quit();
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] {
        QFile f(salida);
        if (!f.open(QIODevice::WriteOnly))
            return;
        QByteArray texto;
        for (const auto &[indice, t] : llegadas)
            texto += QByteArray::number(indice) + ' ' + QByteArray::number(t) + '\n';
        f.write(texto);
    });
    return QCoreApplication::exec();
}

QStringList LineasCorredores()
{
    QStringList lineas;
    for (int numero = 1; numero <= Competidores; ++numero)
        lineas << QStringLiteral("%1\t%1\tPiloto %1").arg(numero);
    return lineas;
}

struct Medida
{
    double costeMedioUs = 0;      // the median lap's
    std::vector<qint64> enviadas; // by lap index, microseconds
};

// Feeds laps for the given seconds at 50 a second; the window's cost of each lap is timed.
Medida Alimentar(TFrmListaVueltas &ventana, const std::vector<QString> &lineas, int desde,
                 int segundos)
{
    Medida medida;
    const int total = segundos * VueltasPorSegundo;
    std::vector<qint64> costes;
    QElapsedTimer reloj;
    reloj.start();
    for (int k = 0; k < total; ++k) {
        // Each lap at its moment; what the loop has to do meanwhile runs in between.
        const qint64 momento = qint64(k) * 1000 / VueltasPorSegundo;
        while (reloj.elapsed() < momento)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const qint64 antes = Ahora();
        medida.enviadas.push_back(antes);
        ventana.TarvelVuelta(lineas[std::size_t(desde + k) % lineas.size()]);
        costes.push_back(Ahora() - antes);
    }
    // The median: the machine's other work shows in the mean.
    std::sort(costes.begin(), costes.end());
    medida.costeMedioUs = double(costes[costes.size() / 2]);
    return medida;
}

} // namespace

int main(int argc, char *argv[])
{
    MasDescriptores();
    if (argc > 1 && QByteArray(argv[1]) == "pages") {
        QCoreApplication app(argc, argv);
        return Paginas(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                       QString::fromLocal8Bit(argv[4]));
    }
    QApplication app(argc, argv);
    const bool rapido = bench::Rapido(argc, argv);
    const int paginas = bench::Numero(argc, argv, rapido ? 100 : 500);
    const int segundos = rapido ? 3 : 10;
    QTemporaryDir ajustes;
    FijarCarpetaConfiguracion(ajustes.path());
    ui::MessageBox::setAnswerAll(QMessageBox::Ok);

    ParametrosCarrera parametros;
    parametros.Competidores = Competidores;
    parametros.Minutos = 60;
    parametros.Semilla = 3;
    std::vector<QString> lineas;
    for (const QString &linea : LineasCarrera(GenerarCarrera(parametros)))
        lineas.push_back(linea);

    RegistroCarreras registro;
    const Clock &reloj = Clock::system();
    ServidorWeb servidor(registro, reloj);
    TFrmListaVueltas ventana(reloj);
    ventana.Publicar(registro);
    ventana.show();
    ventana.TarvelEstado(QStringLiteral("Banco"), LineasCorredores(), {});
    ventana.TarvelInicio(QStringLiteral("Banco"), 0);
    int desde = 0;
    const auto medir = [&](int segundosMedidos) {
        Medida m = Alimentar(ventana, lineas, desde, segundosMedidos);
        desde += segundosMedidos * VueltasPorSegundo;
        return m;
    };

    const double sinServidor = medir(segundos).costeMedioUs;
    AjustesWeb web;
    web.Activo = true;
    web.Puerto = 0;
    if (!servidor.Iniciar(web)) {
        std::fprintf(stderr, "bench_web: %s\n", qPrintable(servidor.Error()));
        return 1;
    }
    const QString url = QStringLiteral("ws://127.0.0.1:%1/api/race/1/live").arg(servidor.Puerto());
    std::printf("race window, cost per lap: server off %.1f us\n", sinServidor);
    const double ninguna = medir(segundos).costeMedioUs;
    std::printf("  0 pages: %.1f us (x%.2f)\n", ninguna, ninguna / sinServidor);
    bench::Cifra("web: cost per lap, server on with no page / off", ninguna / sinServidor, "ratio",
                 bench::Objetivo::Informativa);
    std::vector<int> tandas = {std::min(100, paginas)};
    if (paginas > tandas.front())
        tandas.push_back(paginas);
    for (const int n : tandas) {
        // The previous pages are gone before the next ones come.
        QElapsedTimer vaciar;
        vaciar.start();
        while (servidor.Clientes() > 0 && vaciar.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The pages join before the race starts, as they would at the track.
        ventana.TarvelEstado(QStringLiteral("Banco"), LineasCorredores(), {});
        ventana.TarvelInicio(QStringLiteral("Banco"), 0);
        QProcess hijo;
        const QString salida = ajustes.filePath(QStringLiteral("llegadas-%1").arg(n));
        hijo.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("pages"), url, QString::number(n), salida});
        QElapsedTimer espera;
        espera.start();
        while (!hijo.canReadLine() && espera.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        while (servidor.EnVivo() < n && espera.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (servidor.EnVivo() < n)
            std::printf("  (only %d of %d pages connected; %d clients, child %d, %lld ms)\n",
                        servidor.EnVivo(), n, servidor.Clientes(), int(hijo.state()),
                        espera.elapsed());
        const int primera = ventana.ListaVueltas->Count();
        const Medida m = medir(segundos);
        // The last laps arrive.
        QElapsedTimer cola;
        cola.start();
        while (cola.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        hijo.closeWriteChannel();
        if (!hijo.waitForFinished(60000))
            hijo.kill();
        QFile f(salida);
        std::vector<double> latencias;
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray &linea : f.readAll().split('\n')) {
                const QList<QByteArray> partes = linea.split(' ');
                if (partes.size() != 2)
                    continue;
                const int k = partes[0].toInt() - primera;
                if (k >= 0 && std::size_t(k) < m.enviadas.size())
                    latencias.push_back(
                        double(partes[1].toLongLong() - m.enviadas[std::size_t(k)]) / 1000.0);
            }
        }
        std::sort(latencias.begin(), latencias.end());
        const auto percentil = [&](double p) {
            return latencias.empty()
                       ? 0.0
                       : latencias[std::min(latencias.size() - 1,
                                            std::size_t(p * double(latencias.size())))];
        };
        std::printf("  %d pages: %.1f us (x%.2f); lap to page: median %.1f ms, p99 %.1f ms, %zu of "
                    "%zu arrivals\n",
                    n, m.costeMedioUs, m.costeMedioUs / sinServidor, percentil(0.5),
                    percentil(0.99), latencias.size(), m.enviadas.size() * std::size_t(n));
        const auto figura = [n](const char *que) {
            return QStringLiteral("web, %1 pages: %2").arg(n).arg(QLatin1String(que)).toUtf8();
        };
        bench::Cifra(figura("laps missing at the pages"),
                     double(m.enviadas.size() * std::size_t(n) - latencias.size()), "arrivals",
                     bench::Objetivo::Hasta, 0);
        bench::Cifra(figura("lap to page, median"), percentil(0.5), "ms",
                     bench::Objetivo::Informativa);
        bench::Cifra(figura("lap to page, p99"), percentil(0.99), "ms", bench::Objetivo::Hasta,
                     100);
        bench::Cifra(figura("cost per lap / server off"), m.costeMedioUs / sinServidor, "ratio",
                     bench::Objetivo::Informativa);
    }
    return 0;
}

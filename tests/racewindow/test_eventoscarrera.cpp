/*
 * Checks the events that a RegistroCarreras passes to its listeners while a race window publishes
 * into it. Oyente writes each event as text with the race's id, state name and lap count. The
 * first test drives a window through a snapshot, start, lap, pause, clock, car finish, a lost and
 * retried source, and destruction, then compares the whole list in order. The second test
 * registers a listener that throws on every lap ahead of a recording one. It checks that the error
 * reaches ErrorReporter's handler while the second listener and the window's lap list still get
 * the lap. initTestCase puts settings in a temporary folder and answers every message box with Ok.
 */
#include "base/clock.h"
#include "base/error.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "displays/carreraabierta.h"
#include "displays/registrocarreras.h"
#include "model/listavueltas.h"
#include "model/vueltacorredor.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/uiseams.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

namespace {

// One second as a fraction of a day (86400 seconds), since lap times here are in days. For
// example, 5 seconds becomes 5 / 86400.
constexpr double Segundo = 1.0 / 86400.0;

// Builds a lap line from race and lap times given in seconds.
QString Linea(int numero, const QString &nombre, int vuelta, double carrera, double tiempo)
{
    return FormatearLineaVuelta(numero, nombre, vuelta, carrera * Segundo, tiempo * Segundo,
                                QString(), 0);
}

// Writes down every event as "name id state laps" (and the lap's number for a lap).
class Oyente final : public EventosCarrera
{
public:
    // Every event received, in arrival order, each formatted by Anotar.
    QStringList eventos;

    void Abierta(const CarreraAbierta &c) override { Anotar(u"Abierta", c); }
    void Instantanea(const CarreraAbierta &c) override { Anotar(u"Instantanea", c); }
    void Inicio(const CarreraAbierta &c) override { Anotar(u"Inicio", c); }
    void Vuelta(const CarreraAbierta &c, const TVueltaCorredor &v) override
    {
        Anotar(u"Vuelta", c);
        // Extends the entry Anotar just added with the lap's number, for example "Vuelta 4 running
        // 2 #2".
        eventos.last() += QStringLiteral(" #%1").arg(v.Vuelta);
    }
    void Estado(const CarreraAbierta &c) override { Anotar(u"Estado", c); }
    void Reloj(const CarreraAbierta &c) override { Anotar(u"Reloj", c); }
    void Clasificacion(const CarreraAbierta &c) override { Anotar(u"Clasificacion", c); }
    void Cerrada(const CarreraAbierta &c) override { Anotar(u"Cerrada", c); }

private:
    void Anotar(QStringView nombre, const CarreraAbierta &c)
    {
        // The lap count is read from the race at the moment of the event. This is why the expected
        // list shows the count before and after each change.
        eventos << QStringLiteral("%1 %2 %3 %4")
                       .arg(nombre)
                       .arg(c.Id())
                       .arg(NombreEstado(c.Estado()))
                       .arg(c.Vueltas().Count());
    }
};

// Overrides only Vuelta, throwing every time. Every other event falls to EventosCarrera's own
// handlers.
class Lanzador final : public EventosCarrera
{
public:
    void Vuelta(const CarreraAbierta &, const TVueltaCorredor &) override
    {
        throw Error(QStringLiteral("roto"));
    }
};

} // namespace

class TestEventosCarrera : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unaCarreraEnteraDelServidor();
    void unOyenteQueFallaNoCallaALosDemas();

private:
    QTemporaryDir ajustes;
    // A manual clock at a fixed instant, so nothing depends on the real time.
    ManualClock reloj{QDateTime(QDate(2026, 5, 1), QTime(10, 0))};
};

void TestEventosCarrera::initTestCase()
{
    QVERIFY(ajustes.isValid());
    FijarCarpetaConfiguracion(ajustes.path());
    FijarAjustesFormato(FormatSettings());
    // Every message box is answered with Ok, so no dialog waits for input.
    ui::MessageBox::setAnswerAll(QMessageBox::Ok);
}

void TestEventosCarrera::unaCarreraEnteraDelServidor()
{
    RegistroCarreras registro;
    Oyente oyente;
    registro.Escuchar(oyente);
    auto ventana = std::make_unique<TFrmListaVueltas>(reloj);
    ventana->Publicar(registro);
    // Publishing registers exactly one open race. Its id is used to build the expected strings.
    QCOMPARE(registro.Carreras().size(), std::size_t(1));
    const int id = registro.Carreras().front()->Id();

    ventana->TarvelEstado(QStringLiteral("Final"), {QStringLiteral("7\t1\tAna")},
                          {Linea(7, QStringLiteral("Ana"), 1, 5, 5)});
    ventana->TarvelInicio(QStringLiteral("Final"), 0);
    ventana->TarvelVuelta(Linea(7, QStringLiteral("Ana"), 2, 10, 5));
    ventana->TarvelPausa(false);
    ventana->TarvelCrono(QStringLiteral("12000"));
    ventana->TarvelFinCoche(7);
    // A lost source that is retried: the same race, the same id.
    ventana->Reconectar = true;
    ventana->MostrarDesconectado();
    ventana->TarvelEstado(QStringLiteral("Final"), {QStringLiteral("7\t1\tAna")},
                          {Linea(7, QStringLiteral("Ana"), 1, 5, 5)});
    // Destroying the window closes its race. This sends Cerrada and removes the race from the
    // registry.
    ventana.reset();

    // Expected events in order. The second snapshot replaces the laps with its one line, so the
    // count falls from 2 to 1.
    const char *const orden[] = {
        "Abierta %1 waiting 0",     "Instantanea %1 waiting 1",      "Estado %1 running 1",
        "Inicio %1 running 1",      "Vuelta %1 running 2 #2",        "Estado %1 paused 2",
        "Reloj %1 paused 2",        "Clasificacion %1 paused 2",     "Estado %1 finished 2",
        "Estado %1 reconnecting 2", "Instantanea %1 reconnecting 1", "Cerrada %1 finished 1",
    };
    QStringList esperados;
    for (const char *evento : orden)
        esperados << QString::fromLatin1(evento).arg(id);
    QCOMPARE(oyente.eventos, esperados);
    QVERIFY(registro.Carreras().empty());
    QCOMPARE(registro.Buscar(id), nullptr);

    // Ids are never given twice.
    TFrmListaVueltas otra(reloj);
    otra.Publicar(registro);
    // A new window's race gets a higher id than the closed one, so ids are not reused after a
    // close.
    QVERIFY(registro.Carreras().front()->Id() > id);
}

void TestEventosCarrera::unOyenteQueFallaNoCallaALosDemas()
{
    QStringList avisos;
    // The handler collects messages. It is cleared at the end so other code does not write into
    // this local list.
    ErrorReporter::setHandler([&](const QString &mensaje) { avisos << mensaje; });
    RegistroCarreras registro;
    Lanzador lanzador;
    Oyente oyente;
    registro.Escuchar(lanzador);
    registro.Escuchar(oyente);
    TFrmListaVueltas ventana(reloj);
    ventana.Publicar(registro);
    ventana.TarvelVuelta(Linea(3, QStringLiteral("Bea"), 1, 4, 4));
    // The thrown Error's text arrives at the handler once. Delivery then goes on to the next
    // listener.
    QCOMPARE(avisos, QStringList{QStringLiteral("roto")});
    QCOMPARE(oyente.eventos.filter(QStringLiteral("Vuelta")).size(), 1);
    QCOMPARE(ventana.ListaVueltas->Count(), 1);
    ErrorReporter::setHandler({});
}

QTEST_MAIN(TestEventosCarrera)
#include "test_eventoscarrera.moc"

#include "replay/cargapista.h"

#include "base/error.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <memory>

namespace quenlap {

namespace {

// Cancelled downloads give up within about a second; past this the program ends without them.
constexpr int EsperaAlSalir = 5000;

class HiloDescarga final : public QThread
{
    Q_DISABLE_COPY_MOVE(HiloDescarga)

public:
    HiloDescarga(const QByteArray &direccion, std::shared_ptr<TCargaPista> resultado,
                 QObject *padre)
        : QThread(padre), direccion(direccion), resultado(std::move(resultado))
    {}

    void Cancelar() { cancelada = true; }

protected:
    void run() override { *resultado = TCargaPista::Descargar(direccion, &cancelada); }

private:
    const QByteArray direccion;
    const std::shared_ptr<TCargaPista> resultado;
    std::atomic<bool> cancelada = false;
};

// Owns the download threads (its only children). It goes with the application object, and a
// QThread destroyed while it runs aborts the program: the running ones are cancelled and waited
// for, and one that still does not end is left behind rather than destroyed.
class Descargas final : public QObject
{
    Q_DISABLE_COPY_MOVE(Descargas)

public:
    using QObject::QObject;

    ~Descargas() override
    {
        const QList<HiloDescarga *> hilos = Hilos();
        for (HiloDescarga *hilo : hilos) {
            // Nobody is left to hear the result: no event is posted to a closing application.
            hilo->disconnect();
            hilo->Cancelar();
        }
        const QDeadlineTimer plazo(EsperaAlSalir);
        for (HiloDescarga *hilo : hilos)
            if (!hilo->wait(plazo))
                hilo->setParent(nullptr);
    }

    static Descargas &Instancia()
    {
        static QPointer<Descargas> instancia;
        if (!instancia)
            instancia = new Descargas(QCoreApplication::instance());
        return *instancia;
    }

    QList<HiloDescarga *> Hilos() const
    {
        QList<HiloDescarga *> hilos;
        for (QObject *hijo : children())
            hilos << static_cast<HiloDescarga *>(hijo);
        return hilos;
    }
};

} // namespace

TCargaPista TCargaPista::Descargar(const QByteArray &direccion, const std::atomic<bool> *cancelada)
{
    TCargaPista carga;
    carga.Direccion = direccion;
    try {
        TArchivoPista archivo =
            LeerArchivoPista(LineasArchivo(DescargarBytes("Quenlap", direccion, cancelada)));
        const QByteArray direccionImagen = DireccionImagen(direccion, archivo.Imagen);
        carga.Imagen = LeerImagenBmp(DescargarBytes("QuenlapBMP", direccionImagen, cancelada),
                                     direccionImagen);
        carga.Archivo = std::move(archivo);
    } catch (const Error &error) {
        carga.Fallo = error.message();
    } catch (const std::exception &error) {
        carga.Fallo = QString::fromLocal8Bit(error.what());
    }
    return carga;
}

void TCargaPista::Iniciar(const QByteArray &direccion, QObject *receptor,
                          std::function<void(const TCargaPista &)> alTerminar)
{
    auto resultado = std::make_shared<TCargaPista>();
    auto *hilo = new HiloDescarga(direccion, resultado, &Descargas::Instancia());
    QObject::connect(receptor, &QObject::destroyed, hilo, &HiloDescarga::Cancelar);
    // Connected through the receiver: a window closed meanwhile simply hears nothing.
    QObject::connect(hilo, &QThread::finished, receptor,
                     [resultado, alTerminar = std::move(alTerminar)] { alTerminar(*resultado); });
    QObject::connect(hilo, &QThread::finished, hilo, &QObject::deleteLater);
    hilo->start();
}

int TCargaPista::EnCurso()
{
    int enCurso = 0;
    for (const HiloDescarga *hilo : Descargas::Instancia().Hilos())
        enCurso += hilo->isFinished() ? 0 : 1;
    return enCurso;
}

} // namespace quenlap

#include "replay/cargapista.h"

#include "base/error.h"

#include <QObject>
#include <QThread>

#include <memory>

namespace quenlap {

TCargaPista TCargaPista::Descargar(const QByteArray &direccion)
{
    TCargaPista carga;
    carga.Direccion = direccion;
    try {
        TArchivoPista archivo =
            LeerArchivoPista(LineasArchivo(DescargarBytes("Quenlap", direccion)));
        const QByteArray direccionImagen = DireccionImagen(direccion, archivo.Imagen);
        carga.Imagen =
            LeerImagenBmp(DescargarBytes("QuenlapBMP", direccionImagen), direccionImagen);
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
    QThread *hilo = QThread::create([direccion, resultado] { *resultado = Descargar(direccion); });
    // Connected through the receiver: a window closed meanwhile simply hears nothing.
    QObject::connect(hilo, &QThread::finished, receptor,
                     [resultado, alTerminar = std::move(alTerminar)] { alTerminar(*resultado); });
    QObject::connect(hilo, &QThread::finished, hilo, &QObject::deleteLater);
    hilo->start();
}

} // namespace quenlap

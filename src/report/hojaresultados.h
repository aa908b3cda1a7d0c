#pragma once

#include "model/datosrejilla.h"
#include "report/datosinforme.h"

#include <QLocale>
#include <QPageSize>
#include <QRectF>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace quenlap {

struct TOpcionesInforme
{
    QPageSize::PageSizeId Papel = QPageSize::A4;
    // Dates are written in its language.
    QLocale Idioma;
    // Several races in one document open with a contents page.
    bool Indice = false;
};

// The results sheet of one or more races, laid out on pages: per race its name, source, date and
// logo with the final standings, the lap chart and the position chart a page wide, and every
// competitor's laps coloured by quality class with its figures; a contents page first when asked
// for; "page n of m" on every page. It paints onto a paged device (a PDF writer, a printer) of
// Resolucion dots an inch, on which it sets the paper and the margins. The races must outlive it.
class THojaResultados
{
public:
    static constexpr int Resolucion = 96;

    THojaResultados(const std::vector<TCarreraInforme> &carreras, const TUmbralesCalidad &umbrales,
                    const TOpcionesInforme &opciones);
    ~THojaResultados();
    THojaResultados(const THojaResultados &) = delete;
    THojaResultados &operator=(const THojaResultados &) = delete;

    // Sets the device's page layout; call before a painter opens on it.
    void PrepararDispositivo(QPagedPaintDevice &dispositivo) const;
    int Paginas() const;
    // Paints every page; the painter is open on a device prepared as above. False when the
    // device refused a new page.
    bool Pintar(QPainter &canvas, QPagedPaintDevice &dispositivo) const;

private:
    struct Maqueta;
    std::unique_ptr<Maqueta> maqueta;
};

} // namespace quenlap

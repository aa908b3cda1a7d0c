/*
 * Builds the race window's two report commands and turns the window's current race into a results
 * sheet, which is either written to a PDF file or painted on a printer through a print preview.
 * Both paths gather the same inputs and pack them as one race: a view of the window, a view of its
 * grid, the window's discard-first-lap setting and the header from Cabecera. Export takes its
 * paper from the locale, while printing uses the paper the preview's printer holds. The action
 * texts are set at construction and again whenever the window gets a language change, caught by an
 * event filter on the window.
 */
#include "racewindow/informeventana.h"

#include "base/clock.h"
#include "base/error.h"
#include "base/errorreporter.h"
#include "base/racetime.h"
#include "displays/vistarejilla.h"
#include "model/listavueltas.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/uiseams.h"
#include "racewindow/vistaventana.h"
#include "report/hojaresultados.h"
#include "report/informe.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace quenlap {

namespace {

// The paper of the user's country: Letter where inches rule, A4 elsewhere.
QPageSize::PageSizeId PapelLocal()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                      : QPageSize::A4;
}

} // namespace

// The actions are children of this object, and this object is a child of the window, so all of
// them live as long as the window. The filter is installed on the window so that its
// LanguageChange events reach eventFilter.
TInformeVentana::TInformeVentana(TFrmListaVueltas &ventana) : QObject(&ventana), ventana(ventana)
{
    ExportarInforme1 = new QAction(this);
    Imprimir1 = new QAction(this);
    connect(ExportarInforme1, &QAction::triggered, this, &TInformeVentana::ExportarInforme1Click);
    connect(Imprimir1, &QAction::triggered, this, &TInformeVentana::Imprimir1Click);
    ventana.installEventFilter(this);
    retranslateUi();
}

void TInformeVentana::AnadirAlMenu(QMenu &menu) const
{
    menu.addAction(ExportarInforme1);
    menu.addAction(Imprimir1);
}

void TInformeVentana::retranslateUi()
{
    ExportarInforme1->setText(tr("Exportar informe ..."));
    Imprimir1->setText(tr("Imprimir ..."));
}

bool TInformeVentana::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == &ventana && evento->type() == QEvent::LanguageChange)
        retranslateUi();
    // The event is only watched, not consumed, so the window still handles the language change
    // itself.
    return QObject::eventFilter(objeto, evento);
}

TCabeceraInforme TInformeVentana::Cabecera() const
{
    TCabeceraInforme cabecera;
    const QString &fichero = ventana.FicheroAbierto();
    // A race opened from a file takes its name, path and date from that file. A live race takes
    // its name from the race label when the label has text, and otherwise from the window title.
    // Its source is the feed name with server and port, and its date is the race start when one is
    // set, otherwise the clock's current time.
    if (!fichero.isEmpty()) {
        const QFileInfo info(fichero);
        cabecera.Nombre = info.completeBaseName();
        cabecera.Origen = info.absoluteFilePath();
        cabecera.Fecha = FechaFichero(fichero);
    } else {
        cabecera.Nombre = ventana.lCarrera && !ventana.lCarrera->text().isEmpty()
                              ? ventana.lCarrera->text()
                              : ventana.windowTitle();
        const QString fuente = ventana.Origen == TFrmListaVueltas::OrigenDSRouter
                                   ? QStringLiteral("DS Router")
                                   : QStringLiteral("Tarvel");
        cabecera.Origen =
            QStringLiteral("%1 %2:%3").arg(fuente, ventana.Servidor).arg(ventana.Puerto);
        cabecera.Fecha = ventana.InicioCarrera > 0 ? DiasToDateTime(ventana.InicioCarrera)
                                                   : ventana.clock().now();
    }
    if (ventana.Image1)
        cabecera.Logo = ventana.Image1->pixmap().toImage();
    return cabecera;
}

void TInformeVentana::ExportarInforme1Click()
{
    const QString ruta = ui::FileDialog::getSaveFileName(
        &ventana, tr("Exportar informe"), tr("Informe PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty path means the dialog was cancelled, so nothing is written.
    if (ruta.isEmpty())
        return;
    // Anything thrown while building or writing the sheet goes to ErrorReporter::guard rather than
    // out of the slot.
    ErrorReporter::guard([&] {
        const VistaVentana vista(ventana);
        const VistaRejilla pasos(ventana.Rejilla());
        const std::vector<TCarreraInforme> carreras = {
            {vista, pasos, ventana.ListaVueltas->DescartarPrimera, Cabecera()}};
        TOpcionesInforme opciones;
        opciones.Papel = PapelLocal();
        EscribirPdf(ruta, carreras, TUmbralesCalidad::Globales(), opciones);
    });
}

void TInformeVentana::Imprimir(QPrinter &impresora) const
{
    const VistaVentana vista(ventana);
    const VistaRejilla pasos(ventana.Rejilla());
    const std::vector<TCarreraInforme> carreras = {
        {vista, pasos, ventana.ListaVueltas->DescartarPrimera, Cabecera()}};
    TOpcionesInforme opciones;
    // The paper comes from the printer, so a paper changed in the preview dialog shapes the
    // sheet's layout.
    opciones.Papel = impresora.pageLayout().pageSize().id();
    const THojaResultados hoja(carreras, TUmbralesCalidad::Globales(), opciones);
    // The printer is set to the sheet's fixed resolution before the sheet prepares the device.
    impresora.setResolution(THojaResultados::Resolucion);
    hoja.PrepararDispositivo(impresora);
    QPainter canvas;
    // If the painter cannot start on the printer, or the sheet fails to paint, this throws; the
    // guard in the caller reports it.
    if (!canvas.begin(&impresora) || !hoja.Pintar(canvas, impresora))
        throw Error(tr("No se pudo imprimir el informe"));
}

void TInformeVentana::Imprimir1Click()
{
    QPrinter impresora(QPrinter::HighResolution);
    // The locale's paper is only the starting choice; the user can change it in the preview.
    impresora.setPageSize(QPageSize(PapelLocal()));
    QPrintPreviewDialog vista(&impresora, &ventana);
    // Each paintRequested signal, from a preview redraw or from the final print, rebuilds the
    // sheet from the window's state at that moment. Errors are reported inside the lambda rather
    // than escaping the dialog's signal.
    connect(&vista, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *destino) { ErrorReporter::guard([&] { Imprimir(*destino); }); });
    vista.exec();
}

} // namespace quenlap

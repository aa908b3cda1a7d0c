#pragma once

#include "report/datosinforme.h"

#include <QObject>

class QAction;
class QMenu;
class QPrinter;

namespace quenlap {

class TFrmListaVueltas;

// The race window's results sheet: "Exportar informe ..." writes it as PDF, "Imprimir ..." prints
// it through the print dialog after a preview. Both show the race as it stands.
class TInformeVentana final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TInformeVentana)

public:
    explicit TInformeVentana(TFrmListaVueltas &ventana);

    QAction *ExportarInforme1 = nullptr;
    QAction *Imprimir1 = nullptr;
    // Both commands, at the end of a menu.
    void AnadirAlMenu(QMenu &menu) const;

    void ExportarInforme1Click();
    void Imprimir1Click();
    // Paints the sheet on a printer (the preview's and the print's); its paper is the one chosen.
    void Imprimir(QPrinter &impresora) const;
    // Name, source, date and logo of the window's race.
    TCabeceraInforme Cabecera() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void retranslateUi();

    TFrmListaVueltas &ventana;
};

} // namespace quenlap

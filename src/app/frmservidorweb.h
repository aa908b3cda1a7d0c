#pragma once

#include "web/ajustesweb.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace quenlap {

class ServidorWeb;

// "Servidor web ...": on or off, the port, who may connect and the stream delay, saved in
// "quenlap.ini" [WEB] when accepted; while the server runs, its address and a QR code of it for
// phones.
class TFrmServidorWeb final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmServidorWeb)

public:
    TFrmServidorWeb(ServidorWeb &servidor, QWidget *parent = nullptr);

    void MostrarAjustes(const AjustesWeb &ajustes);
    AjustesWeb Ajustes() const;

    QCheckBox *ChkActivo = nullptr;
    QSpinBox *EdPuerto = nullptr;
    QComboBox *CbAcceso = nullptr;
    QSpinBox *EdRetraso = nullptr;
    QLabel *LDireccion = nullptr;
    QLabel *ImagenQr = nullptr;
    QCheckBox *ChkPublicar = nullptr;
    // The broker's address; its password apart, never shown (the screen may be streamed).
    QLineEdit *EdBroker = nullptr;
    QLineEdit *EdClave = nullptr;

private:
    void MostrarDireccion();
    void retranslateUi();

    ServidorWeb &servidor;
    QLabel *lPuerto = nullptr;
    QLabel *lAcceso = nullptr;
    QLabel *lRetraso = nullptr;
    QLabel *lBroker = nullptr;
    QLabel *lClave = nullptr;
};

} // namespace quenlap

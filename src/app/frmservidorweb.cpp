/*
 * A settings dialog for the web server: the constructor builds the widgets, subscribes to the
 * server's Cambiado signal and shows the current address once. MostrarAjustes copies an AjustesWeb
 * into the widgets and Ajustes builds a fresh one from them, so together they round-trip the
 * settings; on the way the broker password is split out of the URL into its own field and joined
 * back in. MostrarDireccion reads the server each time it signals a change, showing either a link
 * with a QR image or the reason it is stopped.
 */
#include "app/frmservidorweb.h"

#include "web/codigoqr.h"
#include "web/servidorweb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace quenlap {

TFrmServidorWeb::TFrmServidorWeb(ServidorWeb &servidor, QWidget *parent)
    : QDialog(parent), servidor(servidor)
{
    auto *disposicion = new QVBoxLayout(this);
    ChkActivo = new QCheckBox(this);
    disposicion->addWidget(ChkActivo);
    auto *formulario = new QFormLayout;
    EdPuerto = new QSpinBox(this);
    // Port 0 is left out, so every accepted value is a real port.
    EdPuerto->setRange(1, 65535);
    CbAcceso = new QComboBox(this);
    // Two placeholder items, so retranslateUi can set their texts by index: 0 is this machine
    // only, 1 is the local network, the same mapping MostrarAjustes and Ajustes use for RedLocal.
    CbAcceso->addItems({QString(), QString()});
    EdRetraso = new QSpinBox(this);
    EdRetraso->setRange(0, AjustesWeb::RetrasoMaximo);
    lPuerto = new QLabel(this);
    lAcceso = new QLabel(this);
    lRetraso = new QLabel(this);
    formulario->addRow(lPuerto, EdPuerto);
    formulario->addRow(lAcceso, CbAcceso);
    formulario->addRow(lRetraso, EdRetraso);
    disposicion->addLayout(formulario);
    LDireccion = new QLabel(this);
    LDireccion->setOpenExternalLinks(true);
    LDireccion->setTextInteractionFlags(Qt::TextBrowserInteraction);
    disposicion->addWidget(LDireccion);
    ImagenQr = new QLabel(this);
    ImagenQr->setAlignment(Qt::AlignCenter);
    disposicion->addWidget(ImagenQr);
    ChkPublicar = new QCheckBox(this);
    disposicion->addWidget(ChkPublicar);
    auto *publicacion = new QFormLayout;
    EdBroker = new QLineEdit(this);
    EdBroker->setPlaceholderText(QStringLiteral("mqtt://broker.example.org:1883/club"));
    // About 40 average characters wide, so a whole broker URL fits in the field.
    EdBroker->setMinimumWidth(EdBroker->fontMetrics().averageCharWidth() * 40);
    EdClave = new QLineEdit(this);
    EdClave->setEchoMode(QLineEdit::Password);
    lBroker = new QLabel(this);
    lClave = new QLabel(this);
    publicacion->addRow(lBroker, EdBroker);
    publicacion->addRow(lClave, EdClave);
    disposicion->addLayout(publicacion);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    disposicion->addWidget(botones);
    // Connected before the first MostrarDireccion, so any later start, stop or error of the server
    // updates the link and the QR image.
    connect(&servidor, &ServidorWeb::Cambiado, this, &TFrmServidorWeb::MostrarDireccion);
    retranslateUi();
    MostrarDireccion();
}

void TFrmServidorWeb::retranslateUi()
{
    setWindowTitle(tr("Servidor web"));
    ChkActivo->setText(tr("Servidor web activo"));
    lPuerto->setText(tr("Puerto"));
    lAcceso->setText(tr("Acceso"));
    CbAcceso->setItemText(0, tr("Solo este equipo"));
    CbAcceso->setItemText(1, tr("Red local"));
    lRetraso->setText(tr("Retraso (segundos)"));
    ChkPublicar->setText(tr("Publicar las carreras en un broker MQTT"));
    lBroker->setText(tr("Dirección"));
    lClave->setText(tr("Clave"));
}

void TFrmServidorWeb::MostrarAjustes(const AjustesWeb &ajustes)
{
    ChkActivo->setChecked(ajustes.Activo);
    EdPuerto->setValue(ajustes.Puerto);
    CbAcceso->setCurrentIndex(ajustes.RedLocal ? 1 : 0);
    EdRetraso->setValue(ajustes.Retraso);
    ChkPublicar->setChecked(ajustes.Publicar);
    QUrl broker(ajustes.Broker);
    EdClave->setText(broker.password());
    broker.setPassword(QString());
    // Text that does not parse as a URL is shown as it was stored.
    EdBroker->setText(broker.isValid() ? broker.toString() : ajustes.Broker);
}

AjustesWeb TFrmServidorWeb::Ajustes() const
{
    AjustesWeb ajustes;
    ajustes.Activo = ChkActivo->isChecked();
    ajustes.Puerto = EdPuerto->value();
    ajustes.RedLocal = CbAcceso->currentIndex() == 1;
    ajustes.Retraso = EdRetraso->value();
    ajustes.Publicar = ChkPublicar->isChecked();
    QUrl broker(EdBroker->text().trimmed());
    // The key is put back only into a valid URL that has a host. Without one there is nowhere to
    // hold it, and whatever is in EdClave is dropped.
    if (!EdClave->text().isEmpty() && broker.isValid() && !broker.host().isEmpty())
        broker.setPassword(EdClave->text());
    // Text that does not parse as a URL is kept as typed, minus surrounding blanks.
    ajustes.Broker = broker.isValid() ? broker.toString() : EdBroker->text().trimmed();
    return ajustes;
}

void TFrmServidorWeb::MostrarDireccion()
{
    // While stopped, the server's error, if there is one, replaces the stopped message, and the
    // old QR image is removed.
    if (!servidor.Activo()) {
        LDireccion->setText(servidor.Error().isEmpty() ? tr("Servidor web parado")
                                                       : servidor.Error());
        ImagenQr->clear();
        return;
    }
    const QString direccion = servidor.Direccion();
    // The escaped address is both the link target and its visible text; setOpenExternalLinks lets
    // a click open it in the browser.
    LDireccion->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(direccion.toHtmlEscaped()));
    // The QR code encodes the raw, unescaped address.
    ImagenQr->setPixmap(QPixmap::fromImage(CodigoQr(direccion, 5)));
}

} // namespace quenlap

/*
 * Tests the web server settings and the dialog that shows them. It writes AjustesWeb to an ini
 * file and reads the same values back. Values edited by hand outside their range are then
 * corrected on read: a delay of 500 reads back as 0, and port 0 reads back as PuertoInicial.
 * Finally it checks that the dialog shows the settings given to MostrarAjustes and follows the
 * server. While the server is stopped the QR image is empty. Once it starts, the dialog shows the
 * address with the bound port and a QR code, and both clear again after Detener.
 */
#include "app/frmservidorweb.h"
#include "base/clock.h"
#include "base/global.h"
#include "base/inifile.h"
#include "displays/registrocarreras.h"
#include "web/servidorweb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

class TestFrmServidorWeb : public QObject
{
    Q_OBJECT

private slots:
    void ajustesIdaYVuelta()
    {
        QTemporaryDir carpeta;
        IniFile ini(carpeta.filePath(QStringLiteral("quenlap.ini")));
        AjustesWeb escritos;
        escritos.Activo = true;
        escritos.Puerto = 9090;
        escritos.RedLocal = true;
        escritos.Retraso = 30;
        escritos.Escribir(ini);
        AjustesWeb leidos;
        leidos.Leer(ini);
        QCOMPARE(leidos.Puerto, 9090);
        QVERIFY(leidos.RedLocal);
        QCOMPARE(leidos.Retraso, 30);

        // A hand-edited file never opens the server wider or later than allowed.
        ini.writeInteger(QStringLiteral("WEB"), QStringLiteral("Retraso"), 500);
        ini.writeInteger(QStringLiteral("WEB"), QStringLiteral("Puerto"), 0);
        leidos.Leer(ini);
        QCOMPARE(leidos.Retraso, 0);
        QCOMPARE(leidos.Puerto, AjustesWeb::PuertoInicial);
    }

    void muestraLaDireccionYSuCodigo()
    {
        RegistroCarreras registro;
        ServidorWeb servidor(registro, Clock::system());
        TFrmServidorWeb dialogo(servidor);
        AjustesWeb ajustes;
        ajustes.Retraso = 12;
        dialogo.MostrarAjustes(ajustes);
        // With RedLocal left false, the access box shows the choice for this computer only.
        QCOMPARE(dialogo.CbAcceso->currentText(), QStringLiteral("Solo este equipo"));
        QVERIFY(dialogo.ImagenQr->pixmap().isNull());
        // Ajustes reads back what the dialog holds, so the delay survives and Activo stays false
        // while the server is stopped.
        QCOMPARE(dialogo.Ajustes().Retraso, 12);
        QVERIFY(!dialogo.Ajustes().Activo);

        ajustes.Activo = true;
        // Port 0 goes straight to Iniciar, skipping Leer's correction, so the address is checked
        // against whatever port servidor.Puerto() reports.
        ajustes.Puerto = 0;
        QVERIFY(servidor.Iniciar(ajustes));
        QVERIFY(dialogo.LDireccion->text().contains(
            QStringLiteral("http://127.0.0.1:%1/").arg(servidor.Puerto())));
        QVERIFY(!dialogo.ImagenQr->pixmap().isNull());
        servidor.Detener();
        QVERIFY(dialogo.ImagenQr->pixmap().isNull());
    }
};

QTEST_MAIN(TestFrmServidorWeb)
#include "test_frmservidorweb.moc"

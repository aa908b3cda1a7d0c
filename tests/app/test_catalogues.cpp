#include "app/frmmain.h"
#include "base/clock.h"
#include "base/global.h"
#include "base/idiomas.h"
#include "base/inifile.h"
#include "base/translator.h"
#include "displays/franjamonitor.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/paginamonitor.h"
#include "racewindow/uiseams.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace quenlap;

// Every catalogue against the texts of the sources as scripts/update-translations.sh extracts
// them, and the accelerators of every menu of the main frame and the race window in each language.

namespace {

// The built-in languages but Spanish, the language of the sources.
QStringList Idiomas()
{
    TListaIdiomas lista;
    lista.CargarIdiomas(IniFile(QString()));
    QStringList codigos;
    for (int i = 0; i < lista.Count(); ++i) {
        if (lista.Items(i).CodigoIdioma != QLatin1String("es"))
            codigos.append(lista.Items(i).CodigoIdioma);
    }
    return codigos;
}

QString CarpetaProyecto()
{
    return QFileInfo(QStringLiteral(QUENLAP_SAMPLES)).absolutePath();
}

// The same extraction as scripts/update-translations.sh, into the given catalogues.
bool Extraer(const QStringList &fuentes, const QStringList &catalogos)
{
    QProcess lupdate;
    lupdate.setWorkingDirectory(CarpetaProyecto());
    lupdate.start(QStringLiteral(QUENLAP_LUPDATE),
                  QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"),
                              QStringLiteral("none"), QStringLiteral("-source-language"),
                              QStringLiteral("es"), QStringLiteral("-extensions"),
                              QStringLiteral("cpp,h")} +
                      fuentes + QStringList{QStringLiteral("-ts")} + catalogos);
    return lupdate.waitForFinished(120000) && lupdate.exitStatus() == QProcess::NormalExit &&
           lupdate.exitCode() == 0;
}

// The %1, %s, %d ... a text carries, sorted, each once.
QStringList Marcadores(const QString &texto)
{
    static const QRegularExpression marcador(QStringLiteral("%(\\d+|[sdn])"));
    QStringList encontrados;
    for (const QRegularExpressionMatch &m : marcador.globalMatch(texto))
        encontrados.append(m.captured());
    // A translation may repeat a placeholder ("%1(&%1)"); it must not drop or invent one.
    encontrados.sort();
    encontrados.removeDuplicates();
    return encontrados;
}

struct Revision
{
    int vivos = 0;      // messages the sources still use
    QStringList faltas; // one line each
};

// The faults of a catalogue: messages without a finished translation, and translations that
// lose a placeholder or the accelerator of their source.
Revision Revisar(const QString &ruta)
{
    Revision revision;
    QStringList &faltas = revision.faltas;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        faltas.append(QStringLiteral("cannot read ") + ruta);
        return revision;
    }
    QXmlStreamReader xml(&fichero);
    QString contexto;
    QString fuente;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            contexto = xml.readElementText();
        } else if (xml.name() == u"source") {
            fuente = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString tipo = xml.attributes().value(QLatin1String("type")).toString();
            const QString texto = xml.readElementText();
            const QString donde = QStringLiteral("[%1] \"%2\"").arg(contexto, fuente);
            if (tipo == u"obsolete" || tipo == u"vanished")
                continue;
            ++revision.vivos;
            if (tipo == u"unfinished" || texto.isEmpty())
                faltas.append(QStringLiteral("untranslated ") + donde);
            else if (Marcadores(texto) != Marcadores(fuente))
                faltas.append(QStringLiteral("placeholders differ ") + donde);
            else if (QKeySequence::mnemonic(fuente).isEmpty() !=
                     QKeySequence::mnemonic(texto).isEmpty())
                faltas.append(QStringLiteral("accelerator lost or added ") + donde);
        }
    }
    if (xml.hasError())
        faltas.append(ruta + QStringLiteral(": ") + xml.errorString());
    return revision;
}

// "&Datei" and "文件(&F)" give Alt+D and Alt+F; items without an accelerator give none.
QMap<QString, QStringList> Aceleradores(const QList<QAction *> &acciones)
{
    QMap<QString, QStringList> porTecla;
    for (const QAction *accion : acciones) {
        if (accion->isSeparator())
            continue;
        const QKeySequence tecla = QKeySequence::mnemonic(accion->text());
        if (!tecla.isEmpty())
            porTecla[tecla.toString()].append(accion->text());
    }
    return porTecla;
}

QStringList Choques(const QString &menu, const QList<QAction *> &acciones)
{
    QStringList choques;
    const QMap<QString, QStringList> porTecla = Aceleradores(acciones);
    for (auto it = porTecla.cbegin(); it != porTecla.cend(); ++it) {
        if (it.value().size() > 1)
            choques.append(QStringLiteral("%1: %2 for %3")
                               .arg(menu, it.key(), it.value().join(QStringLiteral(", "))));
    }
    return choques;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        FijarCarpetaConfiguracion(carpeta.path());
        ui::MessageBox::setAnswerAll(QMessageBox::Ok);
        // One extraction refreshes copies of every catalogue, as the update script would.
        QStringList copias;
        for (const QString &idioma : Idiomas()) {
            const QString nombre = QStringLiteral("quenlap_%1.ts").arg(idioma);
            const QString copia = carpeta.filePath(nombre);
            QVERIFY2(
                QFile::copy(CarpetaProyecto() + QStringLiteral("/translations/") + nombre, copia),
                qPrintable(nombre));
            QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
            copias.append(copia);
        }
        QVERIFY(Extraer({QStringLiteral("src")}, copias));
    }

    void completos_data()
    {
        QTest::addColumn<QString>("idioma");
        for (const QString &idioma : Idiomas())
            QTest::newRow(qPrintable(idioma)) << idioma;
    }

    // Every text of the sources has its translation, with the placeholders and the accelerator
    // of its source.
    void completos()
    {
        QFETCH(QString, idioma);
        const Revision revision =
            Revisar(carpeta.filePath(QStringLiteral("quenlap_%1.ts").arg(idioma)));
        // None alive would mean the extraction found no sources.
        QVERIFY(revision.vivos > 0);
        QVERIFY2(revision.faltas.isEmpty(), qPrintable(revision.faltas.join(u'\n')));
    }

    // The check itself: a text added to the sources without its translation is a fault.
    void textoNuevoSinTraducir()
    {
        const QString nuevo = carpeta.filePath(QStringLiteral("nuevo.cpp"));
        QFile fuente(nuevo);
        QVERIFY(fuente.open(QIODevice::WriteOnly));
        fuente.write(
            "const char *t = QT_TRANSLATE_NOOP(\"quenlap::TFrmMain\", \"Texto nuevo\");\n");
        fuente.close();
        const QString copia = carpeta.filePath(QStringLiteral("sonda_de_DE.ts"));
        QVERIFY(QFile::copy(carpeta.filePath(QStringLiteral("quenlap_de_DE.ts")), copia));
        QVERIFY(Extraer({QStringLiteral("src"), nuevo}, {copia}));
        QCOMPARE(Revisar(copia).faltas,
                 QStringList(QStringLiteral("untranslated [quenlap::TFrmMain] \"Texto nuevo\"")));
    }

    void cargados_data() { completos_data(); }

    // The built catalogue loads; so does Qt's own for that language, behind ours, where the
    // system has it.
    void cargados()
    {
        QFETCH(QString, idioma);
        Translator traductor;
        QVERIFY(traductor.useLanguage(idioma));
        QVERIFY(QCoreApplication::translate("quenlap::TFrmMain", "&Archivo") !=
                QLatin1String("&Archivo"));
        QTranslator qt;
        if (!qt.load(QStringLiteral("qtbase_") + idioma,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return;
        const QString cancelar = qt.translate("QPlatformTheme", "Cancel");
        if (!cancelar.isEmpty())
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancelar);
    }

    // The Monitor strip's default name and the status bar's best lap follow the language, also
    // when it changes while the window is open.
    void textosQueSiguenAlIdioma()
    {
        Translator traductor;
        QVERIFY(traductor.useLanguage(QStringLiteral("de_DE")));
        TFrmListaVueltas ventana(reloj);
        ventana.AbrirFichero(QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat"));
        QCOMPARE(ventana.Monitor->Franja().Descripcion, QStringLiteral("Training"));
        QVERIFY(ventana.StatusBar[5]->text().contains(QStringLiteral("in Runde")));
        QVERIFY(traductor.useLanguage(QStringLiteral("fr_FR")));
        QCoreApplication::processEvents();
        QCOMPARE(ventana.Monitor->Franja().Descripcion, QStringLiteral("Essais"));
        QVERIFY2(ventana.StatusBar[5]->text().contains(QStringLiteral("au tour")),
                 qPrintable(ventana.StatusBar[5]->text()));
    }

    void intervalo_data() { completos_data(); }

    // The scoreboard's "Diferencia" is the interval to the car ahead: the word the competitors
    // list gives its "Diff" column, not the gap to the leader.
    void intervalo()
    {
        QFETCH(QString, idioma);
        Translator traductor;
        QVERIFY(traductor.useLanguage(idioma));
        QCOMPARE(QCoreApplication::translate("quenlap::TFrmVideoBanner", "Diferencia"),
                 QCoreApplication::translate("quenlap::TModeloCoches", "Diff"));
    }

    void entradas_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("fuente");
        QTest::addColumn<QString>("esperada");
        const QString banner = QStringLiteral("quenlap::TFrmVideoBanner");
        const QString ventana = QStringLiteral("quenlap::TFrmListaVueltas");
        QTest::newRow("en title") << QStringLiteral("en_US") << banner
                                  << QStringLiteral("Video ScoreBoard")
                                  << QStringLiteral("Video Scoreboard");
        QTest::newRow("en announce")
            << QStringLiteral("en_US") << ventana << QStringLiteral("&Leer Vueltas")
            << QStringLiteral("&Announce Laps");
        QTest::newRow("pt announce")
            << QStringLiteral("pt_PT") << ventana << QStringLiteral("&Leer Vueltas")
            << QStringLiteral("&Anunciar voltas");
        QTest::newRow("fr on top")
            << QStringLiteral("fr_FR") << banner << QStringLiteral("&Primer plano")
            << QStringLiteral("Toujours au &premier plan");
        QTest::newRow("zh race laps")
            << QStringLiteral("zh_CN") << ventana << QStringLiteral("Vueltas de carrera")
            << QString::fromUtf8("比赛圈速");
        QTest::newRow("de practice")
            << QStringLiteral("de_DE") << QStringLiteral("quenlap::TPaginaMonitor")
            << QStringLiteral("Entrenamiento") << QStringLiteral("Training");
    }

    void entradas()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, contexto);
        QFETCH(QString, fuente);
        QFETCH(QString, esperada);
        Translator traductor;
        QVERIFY(traductor.useLanguage(idioma));
        QCOMPARE(QCoreApplication::translate(qPrintable(contexto), qPrintable(fuente)), esperada);
    }

    // Where Qt has no catalogue for the language's region, Qt's dialogs speak the language of
    // another region rather than English (Portuguese: Brazil's).
    void qtDeOtraRegion()
    {
        const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QTranslator brasil;
        if (QFile::exists(carpeta + QStringLiteral("/qtbase_pt_PT.qm")) ||
            !brasil.load(QStringLiteral("qtbase_pt_BR"), carpeta))
            QSKIP("this system has Qt's pt_PT catalogue or lacks pt_BR");
        Translator traductor;
        QVERIFY(traductor.useLanguage(QStringLiteral("pt_PT")));
        const QString cancelar = brasil.translate("QPlatformTheme", "Cancel");
        QVERIFY(!cancelar.isEmpty());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancelar);
    }

    void aceleradores_data() { completos_data(); }

    // No two items of one menu share an accelerator: the menu bar, its menus and submenus, and
    // the race window's menus, built in the language.
    void aceleradores()
    {
        QFETCH(QString, idioma);
        Translator traductor;
        QVERIFY(traductor.useLanguage(idioma));
        TFrmMain principal(reloj, traductor);
        QVERIFY(principal.AbrirFicheroDatos(QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat")));
        QStringList choques = Choques(QStringLiteral("menu bar"), principal.menuBar()->actions());
        const QList<QMenu *> menus = principal.findChildren<QMenu *>();
        QVERIFY(menus.size() >= 5);
        for (QMenu *menu : menus) {
            // A window frame's system menu is Qt's, translated by Qt's own catalogue.
            if (qobject_cast<QMdiSubWindow *>(menu->parent()))
                continue;
            // Some menus fill or translate themselves as they open.
            emit menu->aboutToShow();
            choques += Choques(menu->title().isEmpty() ? menu->objectName() : menu->title(),
                               menu->actions());
        }
        QVERIFY2(choques.isEmpty(), qPrintable(choques.join(u'\n')));
    }

private:
    QTemporaryDir carpeta;
    ManualClock reloj;
};

QTEST_MAIN(TestCatalogues)
#include "test_catalogues.moc"

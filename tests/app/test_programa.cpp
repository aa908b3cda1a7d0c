/*
 * Runs the built quenlap binary as a separate process to check that it starts and ends cleanly.
 * Each data row gives one set of arguments: none, the same race file twice, or a fixed display of
 * an unreachable server. Each run is offscreen, with its configuration and working directory in a
 * fresh temporary folder, and must exit normally with code 0. The help run checks the printed
 * usage and that no settings folder appears.
 */
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// The viewer as a program: headless, it opens what it is given and, asked to, ends by itself.
class TestPrograma : public QObject
{
    Q_OBJECT

private slots:
    void arrancaYTerminaSolo_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::newRow("no arguments") << QStringList();
        QTest::newRow("two race files")
            << QStringList({QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat"),
                            QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat")});
        QTest::newRow("fixed display of an absent server")
            << QStringList({QStringLiteral("-c"), QStringLiteral("127.0.0.1:1")});
    }

    void arrancaYTerminaSolo()
    {
        QFETCH(QStringList, argumentos);
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        entorno.insert(QStringLiteral("QUENLAP_CONFIG_DIR"), carpeta.path());
        // The program is asked to quit by itself after 1500 ms. Without that, it would keep
        // running until waitForFinished gave up after 60 s.
        entorno.insert(QStringLiteral("QUENLAP_QUIT_AFTER_MS"), QStringLiteral("1500"));
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.setWorkingDirectory(carpeta.path());
        programa.start(QStringLiteral(QUENLAP_BIN_DIR "/quenlap"), argumentos);
        // Starting gets 10 s. A failure reports the process error text.
        QVERIFY2(programa.waitForStarted(10000), qPrintable(programa.errorString()));
        QVERIFY(programa.waitForFinished(60000));
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);
    }

    // Asked for its usage it prints it and ends, without a window or a settings folder.
    void ayuda()
    {
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The configuration folder is a subfolder "c" that does not exist yet, so the final check
        // can tell whether --help created it.
        entorno.insert(QStringLiteral("QUENLAP_CONFIG_DIR"), carpeta.filePath(QStringLiteral("c")));
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.start(QStringLiteral(QUENLAP_BIN_DIR "/quenlap"), {QStringLiteral("--help")});
        QVERIFY(programa.waitForFinished(60000));
        QCOMPARE(programa.exitCode(), 0);
        const QString salida = QString::fromUtf8(programa.readAllStandardOutput());
        // Each option name must appear in the usage text, and a missing one is named in the
        // failure message.
        for (const char *opcion : {"FILE", "-c HOST", "-d HOST"})
            QVERIFY2(salida.contains(QLatin1String(opcion)), opcion);
        QVERIFY(!QFile::exists(carpeta.filePath(QStringLiteral("c"))));
    }
};

QTEST_MAIN(TestPrograma)
#include "test_programa.moc"

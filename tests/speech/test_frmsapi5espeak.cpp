/*
 * Runs the settings dialog over the real eSpeak engine in Retrieval output mode, so text is
 * synthesised with no sound device. One test stores settings, lets the dialog apply them, then
 * speaks two texts and waits for the engine's finished signals. The other leaves the voice unset
 * and checks that the interface language in tarvel.ini picks the voice.
 */
#include "common/testsupport.h"
#include "speech/espeakengine.h"
#include "speech/frmsapi5.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using quenlap::EspeakEngine;
using quenlap::TFrmSAPI5;

// The dialog on the real engine, silent as on a machine without a sound device.
class TestFrmSAPI5Espeak : public QObject
{
    Q_OBJECT

private slots:
    void speaksThroughEspeak();
    void languageVoiceByDefault_data();
    void languageVoiceByDefault();
};

void TestFrmSAPI5Espeak::speaksThroughEspeak()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString quenlapIni = dir.filePath(QStringLiteral("quenlap.ini"));
    // The stored voice differs from the engine's name only in case, and speed -10 is the slider's
    // end.
    QVERIFY(quenlap::test::writeFile(
        quenlapIni, "[TTS]\r\nActivar=1\r\nVoz=spanish (SPAIN)\r\nVelocidad=-10\r\n"));

    auto *engine = new EspeakEngine(EspeakEngine::Output::Retrieval);
    TFrmSAPI5 form(engine, quenlapIni, dir.filePath(QStringLiteral("tarvel.ini")));
    QVERIFY(form.HayVoz());
    QCOMPARE(form.controles().cbVoices->currentText(), QStringLiteral("Spanish (Spain)"));
    QCOMPARE(engine->voice(), QStringLiteral("Spanish (Spain)"));
    // The speed position is negated: -10 gives rate 10.
    QCOMPARE(engine->rate(), 10);

    QSignalSpy finished(engine, &quenlap::SpeechEngine::finished);
    form.Hablar(QStringLiteral("Primera posición: Pérez"), false, false);
    form.Hablar(QStringLiteral("12,345"), false, true);
    // Synthesis finishes later; the macro keeps processing events for up to 30 s until both texts
    // have finished.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 30000);
    // finished reports the texts in call order, with the forced second one after the first.
    QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("Primera posición: Pérez"));
    QCOMPARE(finished.at(1).at(0).toString(), QStringLiteral("12,345"));
}

void TestFrmSAPI5Espeak::languageVoiceByDefault_data()
{
    QTest::addColumn<QByteArray>("idioma");
    QTest::addColumn<QString>("voz");
    QTest::newRow("German") << QByteArray("de_DE") << QStringLiteral("German");
    QTest::newRow("Portuguese") << QByteArray("pt_PT") << QStringLiteral("Portuguese (Portugal)");
    // Only a prefix is compared, so this one, which has no closing parenthesis, matches any voice
    // name that starts with it.
    QTest::newRow("Chinese") << QByteArray("zh_CN") << QStringLiteral("Chinese (Mandarin");
    QTest::newRow("Spanish") << QByteArray("es") << QStringLiteral("Spanish (Spain)");
}

// With no voice chosen, the voice speaks the interface's language.
void TestFrmSAPI5Espeak::languageVoiceByDefault()
{
    QFETCH(QByteArray, idioma);
    QFETCH(QString, voz);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tarvelIni = dir.filePath(QStringLiteral("tarvel.ini"));
    QVERIFY(quenlap::test::writeFile(tarvelIni, "[CONFIGURACION]\r\nIdioma=" + idioma + "\r\n"));
    auto *engine = new EspeakEngine(EspeakEngine::Output::Retrieval);
    TFrmSAPI5 form(engine, dir.filePath(QStringLiteral("quenlap.ini")), tarvelIni);
    QVERIFY(form.HayVoz());
    // QVERIFY2 prints the chosen voice when the prefix does not match.
    QVERIFY2(engine->voice().startsWith(voz), qPrintable(engine->voice()));
}

QTEST_MAIN(TestFrmSAPI5Espeak)
#include "test_frmsapi5espeak.moc"

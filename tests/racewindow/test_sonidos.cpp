/*
 * Tests the race sounds: that each known name yields a short, audible 16-bit mono PCM WAV built in
 * memory, that unknown names yield nothing, and that a recording mode lists the names played
 * instead of needing a sound device. Recording is switched on and back off within one test, so the
 * last test plays for real and must find nothing recorded.
 */
#include "racewindow/sonidos.h"

#include <QTest>
#include <QtEndian>

using namespace quenlap;

namespace {

// Reads a little-endian 32-bit field of the WAV header at a byte offset.
quint32 Leer32(const QByteArray &bytes, int desde)
{
    return qFromLittleEndian<quint32>(bytes.constData() + desde);
}

quint16 Leer16(const QByteArray &bytes, int desde)
{
    return qFromLittleEndian<quint16>(bytes.constData() + desde);
}

} // namespace

class TestSonidos : public QObject
{
    Q_OBJECT

private slots:
    void wav_data();
    void wav();
    void nombreDesconocido();
    void grabados();
    void sinGrabarNoFalla();
};

void TestSonidos::wav_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::newRow("start and end") << "SonidoInicio";
    QTest::newRow("lap") << "SonidoVuelta";
}

// A short 16-bit mono PCM WAV file whose samples are not silence.
void TestSonidos::wav()
{
    QFETCH(QString, nombre);
    const QByteArray wav = Sonidos::Wav(nombre);
    QVERIFY(wav.size() > 44);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size counts everything after its first 8 bytes.
    QCOMPARE(Leer32(wav, 4), quint32(wav.size() - 8));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    // Format 1 is PCM and channel count 1 is mono; offset 24 holds the sample rate used below for
    // the length.
    QCOMPARE(Leer16(wav, 20), quint16(1));
    QCOMPARE(Leer16(wav, 22), quint16(1));
    const quint32 muestreo = Leer32(wav, 24);
    QCOMPARE(Leer16(wav, 34), quint16(16));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    const quint32 datos = Leer32(wav, 40);
    // The header is the plain 44-byte layout, so data fills the rest of the file.
    QCOMPARE(datos, quint32(wav.size() - 44));
    // Each mono 16-bit sample takes 2 bytes; for example 4410 data bytes at 22050 Hz last 0.1 s.
    const double segundos = double(datos) / 2 / muestreo;
    QVERIFY(segundos > 0.05 && segundos < 1.0);
    qint16 maximo = 0;
    // Stepping by 2 with i + 1 < size never reads past a trailing odd byte.
    for (int i = 44; i + 1 < wav.size(); i += 2)
        maximo = std::max(maximo, qFromLittleEndian<qint16>(wav.constData() + i));
    // A peak above 8000 of the 32767 range shows the samples are not near silence.
    QVERIFY(maximo > 8000);
    QVERIFY(Sonidos::Wav(QStringLiteral("SonidoInicio")) !=
            Sonidos::Wav(QStringLiteral("SonidoVuelta")));
}

void TestSonidos::nombreDesconocido()
{
    QVERIFY(Sonidos::Wav(QStringLiteral("Otro")).isEmpty());
}

void TestSonidos::grabados()
{
    // In recording mode names are collected; TomarGrabados hands them over in call order and
    // empties the list.
    Sonidos::Grabar(true);
    Sonidos::Sonido(QStringLiteral("SonidoInicio"));
    Sonidos::Sonido(QStringLiteral("SonidoVuelta"));
    QCOMPARE(Sonidos::TomarGrabados(),
             QStringList({QStringLiteral("SonidoInicio"), QStringLiteral("SonidoVuelta")}));
    QVERIFY(Sonidos::TomarGrabados().isEmpty());
    // Recording is switched off again so the following test plays for real.
    Sonidos::Grabar(false);
}

// Played for real: with or without a sound device nothing fails and nothing waits.
void TestSonidos::sinGrabarNoFalla()
{
    Sonidos::Sonido(QStringLiteral("SonidoVuelta"));
    Sonidos::Sonido(QStringLiteral("SonidoInicio"));
    Sonidos::Sonido(QStringLiteral("Otro"));
    // Gives playback a moment to start; the call must not block until the sound ends.
    QTest::qWait(50);
    QVERIFY(Sonidos::TomarGrabados().isEmpty());
}

QTEST_MAIN(TestSonidos)
#include "test_sonidos.moc"

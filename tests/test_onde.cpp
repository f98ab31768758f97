// Reading a sound file: what is a sound, and every way a file can fail to be one.

#include "onde_di_prova.h"
#include "platform/audio/wave_file.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace prova;

class TestOnde : public QObject {
    Q_OBJECT

private slots:
    void file_data();
    void file();
    void nonSonoFile();
};

void TestOnde::file_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<int>("campioni"); // bytes of samples read; -1: not a sound

    const QByteArray buona = onda();
    QTest::newRow("16-bit mono") << buona << 4410;
    QTest::newRow("8-bit stereo") << riff(fmt(1, 2, 8000, 8) +
                                          chunk("data", QByteArray(800, '\x80')))
                                  << 800;
    QTest::newRow("a list chunk before the samples") << onda(chunk("LIST", "INFOtest")) << 4410;
    QTest::newRow("an odd chunk padded to even length") << onda(chunk("junk", "abc")) << 4410;
    QTest::newRow("a half frame at the end is left out")
        << riff(fmt(1, 2, 8000, 16) + chunk("data", QByteArray(10, '\0'))) << 8;
    QTest::newRow("the real dice sound") << QByteArray() << 45864;

    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("the header alone (44 bytes)") << buona.left(44) << -1;
    QTest::newRow("cut to 46 bytes") << buona.left(46) << -1;
    QTest::newRow("cut halfway through the samples") << buona.left(buona.size() / 2) << -1;
    QTest::newRow("garbage") << QByteArray("not a waveform at all, just words") << -1;
    QTest::newRow("RIFF but not WAVE") << QByteArray("RIFF\x10\0\0\0AVI LIST\0\0\0\0", 20) << -1;
    QTest::newRow("compressed samples (format 85)")
        << riff(fmt(85, 1, 22050, 16) + chunk("data", QByteArray(100, '\1'))) << -1;
    QTest::newRow("13 bits a sample")
        << riff(fmt(1, 1, 22050, 13) + chunk("data", QByteArray(100, '\1'))) << -1;
    QTest::newRow("no channels") << riff(fmt(1, 0, 22050, 16) +
                                         chunk("data", QByteArray(100, '\1')))
                                 << -1;
    QTest::newRow("a rate of 0") << riff(fmt(1, 1, 0, 16) + chunk("data", QByteArray(100, '\1')))
                                 << -1;
    QTest::newRow("samples before the format")
        << riff(chunk("data", QByteArray(100, '\1')) + fmt(1, 1, 22050, 16)) << -1;
    QTest::newRow("no samples") << riff(fmt(1, 1, 22050, 16) + chunk("data", {})) << -1;
    QTest::newRow("no data chunk") << riff(fmt(1, 1, 22050, 16)) << -1;
    // 100 bytes of samples claimed where 60 are left, in a file of more than 100 bytes.
    QTest::newRow("a data chunk longer than the rest of the file")
        << riff(fmt(1, 1, 22050, 16)) + "data" + le32(100) + QByteArray(60, '\1') << -1;
    QTest::newRow("a list chunk longer than the rest of the file")
        << riff(fmt(1, 1, 22050, 16)) + "LIST" + le32(100) + QByteArray(60, '\1') << -1;
    QTest::newRow("a chunk claiming 4 GB")
        << riff(fmt(1, 1, 22050, 16)) + "data" + le32(0xFFFFFFFF) << -1;
}

void TestOnde::file() {
    QFETCH(QByteArray, contenuto);
    QFETCH(int, campioni);
    QTemporaryDir dir;
    QString path = dir.filePath("suono.wav");
    if (QByteArray(QTest::currentDataTag()) == "the real dice sound") {
        path = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");
    } else {
        QVERIFY(scrivi(path, contenuto));
    }
    const std::optional<platform::Wave> w = platform::readWave(path);
    QCOMPARE(w ? int(w->samples.size()) : -1, campioni);
    if (w) {
        QVERIFY(w->sampleRate > 0 && w->channels > 0 && w->bitsPerSample > 0);
    }
}

void TestOnde::nonSonoFile() {
    QTemporaryDir dir;
    // A folder, a missing file and a pipe are not sounds; the pipe is never opened, so the
    // reader returns at once although nobody writes to it.
    QVERIFY(QDir(dir.path()).mkdir("cartella.wav"));
    QVERIFY(!platform::readWave(dir.filePath("cartella.wav")));
    QVERIFY(!platform::readWave(dir.filePath("mancante.wav")));
    const QString fifo = dir.filePath("fifo.wav");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!platform::readWave(fifo));

    // A file too large for a sound effect is not read at all.
    QFile grande(dir.filePath("grande.wav"));
    QVERIFY(grande.open(QIODevice::WriteOnly));
    grande.write(onda());
    QVERIFY(grande.resize(100 * 1024 * 1024)); // sparse: written at once
    grande.close();
    QVERIFY(!platform::readWave(grande.fileName()));

    // A file that can't be read (the superuser reads everything).
    const QString chiuso = dir.filePath("chiuso.wav");
    QVERIFY(scrivi(chiuso, onda()));
    QVERIFY(QFile::setPermissions(chiuso, {}));
    if (::geteuid() != 0) {
        QVERIFY(!platform::readWave(chiuso));
    }
}

QTEST_GUILESS_MAIN(TestOnde)
#include "test_onde.moc"

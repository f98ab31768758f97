// Reading a sound file: what is a sound, and every way a file can fail to be one.

#include "platform/audio/wave_file.h"
#include "test_waves.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace waves;

class TestWaveFile : public QObject {
    Q_OBJECT

private slots:
    void file_data();
    void file();
    void notFiles();
    void fileSwappedForAPipe();
    void memoryByTheFile();
    void fileSempliceAlPostoDelFile_data();
    void fileSempliceAlPostoDelFile();
};

void TestWaveFile::file_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("sampleBytes"); // bytes of samples read; -1: not a sound

    const QByteArray good = tone();
    QTest::newRow("16-bit mono") << good << 4410;
    QTest::newRow("8-bit stereo") << riff(fmt(1, 2, 8000, 8) +
                                          chunk("data", QByteArray(800, '\x80')))
                                  << 800;
    QTest::newRow("a list chunk before the samples") << tone(chunk("LIST", "INFOtest")) << 4410;
    QTest::newRow("an odd chunk padded to even length") << tone(chunk("junk", "abc")) << 4410;
    QTest::newRow("a half frame at the end is left out")
        << riff(fmt(1, 2, 8000, 16) + chunk("data", QByteArray(10, '\0'))) << 8;
    QTest::newRow("the real dice sound") << QByteArray() << 45864;

    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("the header alone (44 bytes)") << good.left(44) << -1;
    QTest::newRow("cut to 46 bytes") << good.left(46) << -1;
    QTest::newRow("cut halfway through the samples") << good.left(good.size() / 2) << -1;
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

void TestWaveFile::file() {
    QFETCH(QByteArray, contents);
    QFETCH(int, sampleBytes);
    QTemporaryDir dir;
    QString path = dir.filePath("suono.wav");
    if (QByteArray(QTest::currentDataTag()) == "the real dice sound") {
        path = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");
    } else {
        QVERIFY(writeFile(path, contents));
    }
    const std::optional<platform::Wave> w = platform::readWave(path);
    QCOMPARE(w ? int(w->samples().size()) : -1, sampleBytes);
    if (w) {
        QVERIFY(w->sampleRate > 0 && w->channels > 0 && w->bitsPerSample > 0);
    }
}

void TestWaveFile::notFiles() {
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
    QFile large(dir.filePath("grande.wav"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    large.write(tone());
    QVERIFY(large.resize(100 * 1024 * 1024)); // sparse: written at once
    large.close();
    QVERIFY(!platform::readWave(large.fileName()));

    // A file that can't be read (the superuser reads everything).
    const QString closedFile = dir.filePath("chiuso.wav");
    QVERIFY(writeFile(closedFile, tone()));
    QVERIFY(QFile::setPermissions(closedFile, {}));
    if (::geteuid() != 0) {
        QVERIFY(!platform::readWave(closedFile));
    }
}

void TestWaveFile::fileSwappedForAPipe() {
    // The sound file flipped again and again, by renames, between a real sound and a pipe that
    // nobody writes to, while the game reads it: each read gives the sound or nothing, and no
    // read ever waits on the pipe. A reader that checks the name and then opens it could find
    // the pipe in between and wait there for good.
    QTemporaryDir dir;
    const QByteArray realFile = QFile::encodeName(dir.filePath("vero.wav"));
    const QByteArray pipe = QFile::encodeName(dir.filePath("pipe.wav"));
    const QByteArray diceSound = QFile::encodeName(dir.filePath("dado.wav"));
    const QByteArray fresh = QFile::encodeName(dir.filePath("nuovo.wav"));
    const QByteArray good = tone();
    QVERIFY(writeFile(QFile::decodeName(realFile), good));
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    QCOMPARE(::link(realFile.constData(), diceSound.constData()), 0);

    // At least so many reads, over at least so many flips: on a busy machine the flips may
    // start late, and reads all made before them would see one file only.
    constexpr int Letture = 4000;
    constexpr int Scambi = 200;
    std::atomic<int> made = 0;
    std::atomic<int> scambiFatti = 0;
    std::atomic<bool> enough = false;
    auto soundPlayer = std::async(std::launch::async, [&] {
        int sounds = 0;
        for (; (made < Letture || scambiFatti < Scambi) && !enough; ++made) {
            const auto w = platform::readWave(QFile::decodeName(diceSound));
            if (w && w->samples().size() == good.size() - 44) {
                ++sounds;
            }
        }
        return sounds;
    });
    // The flips: a new name for one of the two files, renamed over the sound file, until the
    // reader is done. A reader that has read nothing for ten seconds is stuck on the pipe.
    using Orologio = std::chrono::steady_clock;
    int swaps = 0;
    int seen = -1;
    auto lastRead = Orologio::now();
    bool still = false;
    while (soundPlayer.wait_for(std::chrono::seconds(0)) != std::future_status::ready && !still) {
        const QByteArray& nextOne = swaps++ % 2 ? realFile : pipe;
        if (::link(nextOne.constData(), fresh.constData()) != 0 ||
            ::rename(fresh.constData(), diceSound.constData()) != 0) {
            enough = true;
            QFAIL("could not flip the file");
        }
        scambiFatti = swaps;
        if (made != seen) {
            seen = made;
            lastRead = Orologio::now();
        }
        still = Orologio::now() - lastRead > std::chrono::seconds(10);
    }
    // A writer that comes and goes sets a stuck reader free, so that the test ends and says so.
    enough = true;
    while (soundPlayer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        const int w = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (w >= 0) {
            ::close(w);
        }
    }
    const int sounds = soundPlayer.get();
    QVERIFY2(!still,
             qPrintable(QStringLiteral("the reader waited on the pipe after %1 reads").arg(seen)));
    qInfo("%d reads over %d flips, %d of them the sound", int(made), swaps, sounds);
    QVERIFY(sounds > 0);
}

void TestWaveFile::memoryByTheFile() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator maps memory its own way");
#else
    // A sound of 45 KB is read with memory for 45 KB: allowed only a few MB more than it has,
    // the process still reads it (a reader that reserves the largest file allowed cannot).
    QFile state(QStringLiteral("/proc/self/status"));
    QVERIFY(state.open(QIODevice::ReadOnly));
    qint64 bytes_ = -1;
    for (const QByteArray& line : state.readAll().split('\n')) {
        if (line.startsWith("VmData:")) {
            bytes_ = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    QVERIFY(bytes_ > 0);
    rlimit before_{};
    QCOMPARE(::getrlimit(RLIMIT_DATA, &before_), 0);
    rlimit narrow = before_;
    narrow.rlim_cur = rlim_t(bytes_ + 4 * 1024 * 1024);
    QCOMPARE(::setrlimit(RLIMIT_DATA, &narrow), 0);
    bool readBack = false;
    try {
        readBack =
            platform::readWave(QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav")).has_value();
    } catch (const std::bad_alloc&) {
    }
    QCOMPARE(::setrlimit(RLIMIT_DATA, &before_), 0);
    QVERIFY2(readBack, "no memory left to read a 45 KB sound");
#endif
}

void TestWaveFile::fileSempliceAlPostoDelFile_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("semplice"); // the plain file that must come of it
    const QByteArray tono = tone().mid(44);
    QTest::newRow("already plain") << tone() << tone();
    QTest::newRow("a list chunk and a longer format chunk before the samples")
        << riff(chunk("fmt ", fmt(1, 1, 22050, 16).mid(8) + le16(0)) + chunk("LIST", "INFOtest") +
                chunk("data", tono))
        << tone();
    // An odd number of 8-bit samples: the plain file pads them, over the byte after them.
    const QByteArray dispari = QByteArray("\x10\x80\xf0", 3).repeated(7);
    const QByteArray semplice = riff(fmt(1, 1, 8000, 8) + chunk("data", dispari));
    QTest::newRow("odd samples, padded, a chunk after them")
        << riff(fmt(1, 1, 8000, 8) + chunk("LIST", "INFOx") + chunk("data", dispari) +
                chunk("junk", "abc"))
        << semplice;
    QTest::newRow("odd samples at the very end, not padded")
        << riff(fmt(1, 1, 8000, 8) + chunk("LIST", "INFOx") + "data" + le32(21) + dispari)
        << semplice;
    QTest::newRow("a half frame at the end is left out")
        << riff(fmt(1, 2, 8000, 16) + chunk("data", QByteArray("abcdefghij")))
        << riff(fmt(1, 2, 8000, 16) + chunk("data", QByteArray("abcdefgh")));
}

void TestWaveFile::fileSempliceAlPostoDelFile() {
    // What the Windows player hands the system: the checked sound as a plain waveform file,
    // made where the file was read, with the samples where they were.
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, semplice);
    QTemporaryDir dir;
    const QString path = dir.filePath("suono.wav");
    QVERIFY(writeFile(path, contents));
    std::optional<platform::Wave> w = platform::readWave(path);
    QVERIFY(w);
    const QByteArray sampleBytes = w->samples().toByteArray();
    const char* dove = w->samples().data();
    const QByteArrayView fatto = platform::plainWaveFile(*w);
    QCOMPARE(fatto.toByteArray(), semplice);
    QCOMPARE(w->samples().toByteArray(), sampleBytes);
    QCOMPARE(w->samples().data(), dove);
    QVERIFY(fatto.data() >= w->file.constData() &&
            fatto.data() + fatto.size() <= w->file.constData() + w->file.size() + 1);
    // And the plain file reads back as the same sound.
    QVERIFY(writeFile(path, fatto.toByteArray()));
    const std::optional<platform::Wave> riletto = platform::readWave(path);
    QVERIFY(riletto);
    QCOMPARE(riletto->samples().toByteArray(), sampleBytes);
    QCOMPARE(riletto->sampleRate, w->sampleRate);
    QCOMPARE(riletto->channels, w->channels);
    QCOMPARE(riletto->bitsPerSample, w->bitsPerSample);
}

QTEST_GUILESS_MAIN(TestWaveFile)
#include "test_wave_file.moc"

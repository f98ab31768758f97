// Reading a sound file: what is a sound, and every way a file can fail to be one.

#include "onde_di_prova.h"
#include "platform/audio/wave_file.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace prova;

class TestOnde : public QObject {
    Q_OBJECT

private slots:
    void file_data();
    void file();
    void nonSonoFile();
    void fileScambiatoConUnaPipe();
    void memoriaSecondoIlFile();
    void fileSempliceAlPostoDelFile_data();
    void fileSempliceAlPostoDelFile();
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
    QCOMPARE(w ? int(w->samples().size()) : -1, campioni);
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

void TestOnde::fileScambiatoConUnaPipe() {
    // The sound file flipped again and again, by renames, between a real sound and a pipe that
    // nobody writes to, while the game reads it: each read gives the sound or nothing, and no
    // read ever waits on the pipe. A reader that checks the name and then opens it could find
    // the pipe in between and wait there for good.
    QTemporaryDir dir;
    const QByteArray vero = QFile::encodeName(dir.filePath("vero.wav"));
    const QByteArray pipe = QFile::encodeName(dir.filePath("pipe.wav"));
    const QByteArray dado = QFile::encodeName(dir.filePath("dado.wav"));
    const QByteArray nuovo = QFile::encodeName(dir.filePath("nuovo.wav"));
    const QByteArray buona = onda();
    QVERIFY(scrivi(QFile::decodeName(vero), buona));
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    QCOMPARE(::link(vero.constData(), dado.constData()), 0);

    // At least so many reads, over at least so many flips: on a busy machine the flips may
    // start late, and reads all made before them would see one file only.
    constexpr int Letture = 4000;
    constexpr int Scambi = 200;
    std::atomic<int> fatte = 0;
    std::atomic<int> scambiFatti = 0;
    std::atomic<bool> basta = false;
    auto lettore = std::async(std::launch::async, [&] {
        int suoni = 0;
        for (; (fatte < Letture || scambiFatti < Scambi) && !basta; ++fatte) {
            const auto w = platform::readWave(QFile::decodeName(dado));
            if (w && w->samples().size() == buona.size() - 44) {
                ++suoni;
            }
        }
        return suoni;
    });
    // The flips: a new name for one of the two files, renamed over the sound file, until the
    // reader is done. A reader that has read nothing for ten seconds is stuck on the pipe.
    using Orologio = std::chrono::steady_clock;
    int scambi = 0;
    int viste = -1;
    auto ultimaLettura = Orologio::now();
    bool fermo = false;
    while (lettore.wait_for(std::chrono::seconds(0)) != std::future_status::ready && !fermo) {
        const QByteArray& prossimo = scambi++ % 2 ? vero : pipe;
        if (::link(prossimo.constData(), nuovo.constData()) != 0 ||
            ::rename(nuovo.constData(), dado.constData()) != 0) {
            basta = true;
            QFAIL("could not flip the file");
        }
        scambiFatti = scambi;
        if (fatte != viste) {
            viste = fatte;
            ultimaLettura = Orologio::now();
        }
        fermo = Orologio::now() - ultimaLettura > std::chrono::seconds(10);
    }
    // A writer that comes and goes sets a stuck reader free, so that the test ends and says so.
    basta = true;
    while (lettore.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        const int w = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (w >= 0) {
            ::close(w);
        }
    }
    const int suoni = lettore.get();
    QVERIFY2(!fermo,
             qPrintable(QStringLiteral("the reader waited on the pipe after %1 reads").arg(viste)));
    qInfo("%d reads over %d flips, %d of them the sound", int(fatte), scambi, suoni);
    QVERIFY(suoni > 0);
}

void TestOnde::memoriaSecondoIlFile() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator maps memory its own way");
#else
    // A sound of 45 KB is read with memory for 45 KB: allowed only a few MB more than it has,
    // the process still reads it (a reader that reserves the largest file allowed cannot).
    QFile stato(QStringLiteral("/proc/self/status"));
    QVERIFY(stato.open(QIODevice::ReadOnly));
    qint64 dati = -1;
    for (const QByteArray& riga : stato.readAll().split('\n')) {
        if (riga.startsWith("VmData:")) {
            dati = riga.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    QVERIFY(dati > 0);
    rlimit prima{};
    QCOMPARE(::getrlimit(RLIMIT_DATA, &prima), 0);
    rlimit stretto = prima;
    stretto.rlim_cur = rlim_t(dati + 4 * 1024 * 1024);
    QCOMPARE(::setrlimit(RLIMIT_DATA, &stretto), 0);
    bool letto = false;
    try {
        letto =
            platform::readWave(QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav")).has_value();
    } catch (const std::bad_alloc&) {
    }
    QCOMPARE(::setrlimit(RLIMIT_DATA, &prima), 0);
    QVERIFY2(letto, "no memory left to read a 45 KB sound");
#endif
}

void TestOnde::fileSempliceAlPostoDelFile_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QByteArray>("semplice"); // the plain file that must come of it
    const QByteArray tono = onda().mid(44);
    QTest::newRow("already plain") << onda() << onda();
    QTest::newRow("a list chunk and a longer format chunk before the samples")
        << riff(chunk("fmt ", fmt(1, 1, 22050, 16).mid(8) + le16(0)) + chunk("LIST", "INFOtest") +
                chunk("data", tono))
        << onda();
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

void TestOnde::fileSempliceAlPostoDelFile() {
    // What the Windows player hands the system: the checked sound as a plain waveform file,
    // made where the file was read, with the samples where they were.
    QFETCH(QByteArray, contenuto);
    QFETCH(QByteArray, semplice);
    QTemporaryDir dir;
    const QString path = dir.filePath("suono.wav");
    QVERIFY(scrivi(path, contenuto));
    std::optional<platform::Wave> w = platform::readWave(path);
    QVERIFY(w);
    const QByteArray campioni = w->samples().toByteArray();
    const char* dove = w->samples().data();
    const QByteArrayView fatto = platform::plainWaveFile(*w);
    QCOMPARE(fatto.toByteArray(), semplice);
    QCOMPARE(w->samples().toByteArray(), campioni);
    QCOMPARE(w->samples().data(), dove);
    QVERIFY(fatto.data() >= w->file.constData() &&
            fatto.data() + fatto.size() <= w->file.constData() + w->file.size() + 1);
    // And the plain file reads back as the same sound.
    QVERIFY(scrivi(path, fatto.toByteArray()));
    const std::optional<platform::Wave> riletto = platform::readWave(path);
    QVERIFY(riletto);
    QCOMPARE(riletto->samples().toByteArray(), campioni);
    QCOMPARE(riletto->sampleRate, w->sampleRate);
    QCOMPARE(riletto->channels, w->channels);
    QCOMPARE(riletto->bitsPerSample, w->bitsPerSample);
}

QTEST_GUILESS_MAIN(TestOnde)
#include "test_onde.moc"

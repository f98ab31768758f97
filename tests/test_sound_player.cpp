// The sound call: the player, on a real audio output where the test has one (see
// audio/with_pulse.sh), and the loader that binds the sound library at the first play, with a
// stand-in library and with the real one.

#include "platform/audio/wave_file.h"
#include "platform/core/program_folder.h"
#include "platform/linux/pulse_sound_player.h"
#include "platform/widgets/library_sound_player.h"
#include "test_waves.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace waves;

namespace {

bool loaded(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

const QStringList& playedByTheFake() {
    using Elenco = const QStringList* (*)();
    static const auto listing = reinterpret_cast<Elenco>(
        QLibrary::resolve(QStringLiteral(TREVALO_FAKE_SOUND_LIBRARY_PATH), "fake_played"));
    Q_ASSERT(listing);
    return *listing();
}

const QString Dado = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");
const QString Vinto = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/vinto.wav");

// The sounds playing on the audio output now, as the sound server counts them.
int soundsPlaying() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0) {
        return -1;
    }
    return int(pactl.readAllStandardOutput().count('\n'));
}

int milliseconds(const QString& path) {
    const auto w = platform::readWave(path);
    return w ? int(qint64(w->samples().size()) * 1000 /
                   (w->sampleRate * w->channels * w->bitsPerSample / 8))
             : 0;
}

} // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void defaultSoundWhereNoneCanPlay_data();
    void defaultSoundWhereNoneCanPlay();
    void oneSoundAtATime();
    void unSuonoGrandeCostaLaSuaMisura();
    void noLibraryAndTheGameGoesOn();
    void noFolderNoLibrary();
    void programFolder();
    void libraryPlaysTheLastRequest();
    void realLibraryNeverBlocks();
};

void TestSoundPlayer::defaultSoundWhereNoneCanPlay_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("isDefault");
    QTest::newRow("the dice sound") << "dado" << false;
    QTest::newRow("the victory sound") << "vinto" << false;
    for (const QString& broken : damagesOfEverySystem() + QStringList{"pipe"}) {
        QTest::newRow(qPrintable(broken)) << broken << true;
    }
}

void TestSoundPlayer::defaultSoundWhereNoneCanPlay() {
    // A sound that can't be played gives the default sound, every time; a good one never does.
    QFETCH(QString, file);
    QFETCH(bool, isDefault);
    QTemporaryDir dir;
    const QString path = file == "dado" ? Dado : file == "vinto" ? Vinto : dir.filePath("s.wav");
    if (file == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (isDefault) {
        QVERIFY(writeDamage(file, path));
    }

    int defaults = 0;
    {
        platform::PulseSoundPlayer soundPlayer([&defaults] { ++defaults; });
        for (int once_ = 0; once_ < 3; ++once_) {
            soundPlayer.play(path);
            QTest::qWait(20);
        }
        QCOMPARE(defaults, isDefault ? 3 : 0);
        // A good sound after it plays, and the player goes when asked: a damaged file once
        // kept the audio system's loader waiting, and the program with it, at exit.
        soundPlayer.play(Vinto);
        QTest::qWait(50);
    }
    QCOMPARE(defaults, isDefault ? 3 : 0);
}

void TestSoundPlayer::oneSoundAtATime() {
    if (soundsPlaying() < 0) {
        QSKIP("no audio output to watch: run the test through tests/audio/with_pulse.sh");
    }
    QTemporaryDir dir;
    const QString longFile = dir.filePath("lungo.wav"); // four seconds
    QVERIFY(writeFile(longFile, tone({}, 4000)));
    QCOMPARE(milliseconds(longFile), 4000);
    QVERIFY(milliseconds(Dado) < 1000);

    int defaults = 0;
    platform::PulseSoundPlayer soundPlayer([&defaults] { ++defaults; });
    QCOMPARE(soundsPlaying(), 0);
    // A win while the dice still sound: the dice stop, the fanfare plays alone.
    soundPlayer.play(Dado);
    QTRY_COMPARE(soundsPlaying(), 1);
    soundPlayer.play(Vinto);
    QTest::qWait(50);
    QCOMPARE(soundsPlaying(), 1);
    // A roll while a long sound plays: the long sound stops at once and the dice play from
    // the start; once they have played nothing sounds, long before the long one would end.
    soundPlayer.play(longFile);
    QTest::qWait(300);
    QElapsedTimer clock;
    clock.start();
    soundPlayer.play(Dado);
    QTest::qWait(50);
    QCOMPARE(soundsPlaying(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 0, 4000);
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(defaults, 0);
}

void TestSoundPlayer::unSuonoGrandeCostaLaSuaMisura() {
    // A sound file as large as is read at all, rolled three times: the game's memory rises by
    // about the file's size, not by two or three times it. The file is read once, into a buffer
    // of its size; its samples are played from there, never copied; and the sound before is let
    // go before the next is read. Measured in a process of its own (audio/sound_memory.cpp),
    // as the rise of its resident memory at the peak, a figure that does not hang on how fast
    // the machine is: it must stay below one and a half times the file's size (a copy of the
    // samples, or the sound before still held, makes it two or three times).
    QTemporaryDir dir;
    const QString large = dir.filePath("grande.wav");
    {
        const QByteArray tono = tone().mid(44);
        const qsizetype sampleData = platform::LargestWaveFile - 44;
        QFile f(large);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RIFF" + le32(quint32(36 + sampleData)) + "WAVE" + fmt(1, 1, 22050, 16) + "data" +
                le32(quint32(sampleData)));
        for (qsizetype scritti = 0; scritti < sampleData; scritti += tono.size()) {
            f.write(tono.left(sampleData - scritti));
        }
        QCOMPARE(f.size(), platform::LargestWaveFile);
    }

    QProcess misura;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed memory aside, to catch its use; here it must go back at once.
    ambiente.insert("ASAN_OPTIONS", ambiente.value("ASAN_OPTIONS") +
                                        ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
#endif
    misura.setProcessEnvironment(ambiente);
    misura.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    misura.start(QStringLiteral(TREVALO_SOUND_MEMORY_PATH), {large, "3", Dado});
    QVERIFY(misura.waitForFinished(60000));
    QCOMPARE(misura.exitCode(), 0);
    const QString line = QString::fromLatin1(misura.readAllStandardOutput()).trimmed();
    qInfo("%s", qPrintable(line));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^peak_kib=(\\d+) held_kib=-?\\d+ file_kib=(\\d+)$"))
            .match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    const qint64 picco = m.captured(1).toLongLong();
    const qint64 file = m.captured(2).toLongLong();
    QCOMPARE(file, platform::LargestWaveFile / 1024);
    QVERIFY2(picco >= file * 9 / 10, "the sound was not read at all");
    QVERIFY2(picco < file * 3 / 2,
             qPrintable(QStringLiteral("a %1 KiB sound raised the memory by %2 KiB at its peak")
                            .arg(file)
                            .arg(picco)));
}

void TestSoundPlayer::noLibraryAndTheGameGoesOn() {
    // Without the library the game goes on, and every sound is the default one.
    QTemporaryDir dir;
    int defaults = 0;
    platform::LibrarySoundPlayer soundPlayer(dir.filePath("libmancante.so"), [&] { ++defaults; });
    soundPlayer.play(QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav"));
    QCOMPARE(defaults, 0); // the library is looked for after the click is on the screen
    QTRY_COMPARE(defaults, 1);
    soundPlayer.play(QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav"));
    QCOMPARE(defaults, 2);
    QVERIFY(!loaded("libmancante"));
}

void TestSoundPlayer::noFolderNoLibrary() {
    // No library named (the program folder is not known for certain): nothing is looked for
    // anywhere, and every sound is the default one.
    int defaults = 0;
    platform::LibrarySoundPlayer soundPlayer(QString(), [&] { ++defaults; });
    soundPlayer.play(QString());
    QTRY_COMPARE(defaults, 1);
    soundPlayer.play(QString());
    QCOMPARE(defaults, 2);
    QVERIFY(!loaded("trevalo_suono"));
}

void TestSoundPlayer::programFolder() {
    // With /proc there, the program folder is the program file's own, as Qt finds it too.
    QCOMPARE(platform::programFolder(), QCoreApplication::applicationDirPath());
    QVERIFY(!platform::programFolder().isEmpty());
}

void TestSoundPlayer::libraryPlaysTheLastRequest() {
    QVERIFY(!loaded("trevalo_fake_sound_library"));
    platform::LibrarySoundPlayer soundPlayer(QStringLiteral(TREVALO_FAKE_SOUND_LIBRARY_PATH));
    // Requests made while the library loads: only the latest is played, once it is there.
    soundPlayer.play("primo.wav");
    soundPlayer.play("secondo.wav");
    QVERIFY(!loaded("trevalo_fake_sound_library")); // not bound before the event loop runs
    QTRY_COMPARE(playedByTheFake(), QStringList({"secondo.wav"}));
    // From then on each request goes straight through.
    soundPlayer.play("terzo.wav");
    QCOMPARE(playedByTheFake(), QStringList({"secondo.wav", "terzo.wav"}));
}

void TestSoundPlayer::realLibraryNeverBlocks() {
    // No audio device here: the real player must still return at once and never fail, for a
    // missing file, a file that is no sound, a real sound, and one request on top of another.
    QTemporaryDir dir;
    QFile broken(dir.filePath("rotto.wav"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a waveform");
    broken.close();
    const QString realFile = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");

    platform::LibrarySoundPlayer soundPlayer(QStringLiteral(TREVALO_SOUND_LIBRARY_PATH));
    for (const QString& path : {dir.filePath("mancante.wav"), broken.fileName(), realFile, realFile,
                                QStringLiteral(TREVALO_SOURCE_DIR "/suoni/vinto.wav")}) {
        soundPlayer.play(path);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(loaded("libtrevalo_suono"));
    soundPlayer.play(realFile);
    QTest::qWait(200); // let late load results arrive: none may crash
}

QTEST_MAIN(TestSoundPlayer)
#include "test_sound_player.moc"

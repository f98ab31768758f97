// The sound call on Windows: what the player hands to PlaySound and when the default sound plays
// instead. The system's side is a recorder here, which also checks that the sound it was given
// stays as it was until it is told to stop; the last case plays through the real winmm.

#include "platform/audio/wave_file.h"
#include "platform/windows/winmm_sound_player.h"
#include "test_waves.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace waves;

namespace {

const QString Dado = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");
const QString Vinto = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/vinto.wav");

// The system's side of the player: every request in order, "start" with the bytes it was handed
// or "stop". At each stop it checks that the bytes of the sound it was playing are still there,
// unchanged: the system reads them for as long as the sound plays.
struct SystemSide {
    QStringList requests;
    QList<QByteArray> started;
    bool takes = true;
    QByteArrayView playing;
    QByteArray playingCopy;
    int lostWhilePlaying = 0;

    platform::WinmmSoundPlayer::SystemCall call() {
        return [this](QByteArrayView image) {
            if (!playing.isEmpty() && playing != QByteArrayView(playingCopy)) {
                ++lostWhilePlaying;
            }
            if (image.isEmpty()) {
                requests << QStringLiteral("stop");
                playing = {};
                return true;
            }
            requests << QStringLiteral("start");
            started << image.toByteArray();
            playing = takes ? image : QByteArrayView();
            playingCopy = image.toByteArray();
            return takes;
        };
    }
};

// The waveform the system was handed, read as a file.
std::optional<platform::Wave> asFile(const QByteArray& image) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("handed.wav"));
    return writeFile(path, image) ? platform::readWave(path) : std::nullopt;
}

} // namespace

class TestWinmmSound : public QObject {
    Q_OBJECT

private slots:
    void theFileSamplesReachTheSystem_data();
    void theFileSamplesReachTheSystem();
    void notASoundGivesTheDefault_data();
    void notASoundGivesTheDefault();
    void oneSoundAtATime();
    void aSoundTheSystemRefusesGivesTheDefault();
    void realWinmmTakesTheSound();
};

void TestWinmmSound::theFileSamplesReachTheSystem_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents"); // written to a file when not empty
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::newRow("the dice sound") << Dado << QByteArray() << 44100 << 1 << 16;
    QTest::newRow("the victory sound") << Vinto << QByteArray() << 44100 << 1 << 16;
    // Bytes that a file read as text would change: CR LF pairs, a lone LF, and the Ctrl-Z
    // that ends a text file on Windows.
    const QByteArray awkward = QByteArray("\r\n\x1a\n\r\x00\xff\r\n", 10).repeated(40);
    QTest::newRow("8-bit stereo, CR LF and Ctrl-Z among the samples, a list chunk first")
        << QString() << riff(fmt(1, 2, 8000, 8) + chunk("LIST", "INFOx") + chunk("data", awkward))
        << 8000 << 2 << 8;
}

void TestWinmmSound::theFileSamplesReachTheSystem() {
    // Each play reads the file and hands the system its samples, as they are in the file, in a
    // plain waveform of the same rate, channels and sample size; no default sound.
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QTemporaryDir dir;
    if (!contents.isEmpty()) {
        file = dir.filePath(QStringLiteral("s.wav"));
        QVERIFY(writeFile(file, contents));
    }
    const std::optional<platform::Wave> expected = platform::readWave(file);
    QVERIFY(expected);
    if (!contents.isEmpty()) {
        QCOMPARE(expected->samples().toByteArray(), contents.mid(contents.indexOf("data") + 8));
    }

    SystemSide system;
    int defaults = 0;
    {
        platform::WinmmSoundPlayer player([&defaults] { ++defaults; }, system.call());
        player.play(file);
        player.play(file);
    }
    QCOMPARE(defaults, 0);
    QCOMPARE(system.requests, QStringList({"start", "stop", "start", "stop"}));
    QCOMPARE(system.lostWhilePlaying, 0);
    for (const QByteArray& image : std::as_const(system.started)) {
        const std::optional<platform::Wave> handed = asFile(image);
        QVERIFY(handed);
        QCOMPARE(handed->sampleRate, rate);
        QCOMPARE(handed->channels, channels);
        QCOMPARE(handed->bitsPerSample, bits);
        QCOMPARE(handed->samples().toByteArray(), expected->samples().toByteArray());
    }
}

void TestWinmmSound::notASoundGivesTheDefault_data() {
    QTest::addColumn<QString>("damage");
    for (const QString& damage : damagesOfEverySystem() + QStringList{"no suoni folder"}) {
        QTest::newRow(qPrintable(damage)) << damage;
    }
}

void TestWinmmSound::notASoundGivesTheDefault() {
    // A file that is not a sound gives the default sound at every play, and nothing reaches the
    // system but the stop of the sound before it.
    QFETCH(QString, damage);
    QTemporaryDir dir;
    const QString path = damage == "no suoni folder"
                             ? dir.filePath(QStringLiteral("suoni/dado.wav"))
                             : dir.filePath(QStringLiteral("s.wav"));
    if (damage != "no suoni folder") {
        QVERIFY(writeDamage(damage, path));
    }

    SystemSide system;
    int defaults = 0;
    {
        platform::WinmmSoundPlayer player([&defaults] { ++defaults; }, system.call());
        for (int time = 0; time < 3; ++time) {
            player.play(path);
        }
        QCOMPARE(defaults, 3);
        QVERIFY(system.requests.isEmpty());
        // After a good sound, a bad one first stops it.
        player.play(Dado);
        player.play(path);
        QCOMPARE(defaults, 4);
        QCOMPARE(system.requests, QStringList({"start", "stop"}));
    }
    QCOMPARE(system.requests, QStringList({"start", "stop"})); // nothing left to stop
    QCOMPARE(system.lostWhilePlaying, 0);
}

void TestWinmmSound::oneSoundAtATime() {
    // A new sound stops the one still playing before it starts, and the one playing keeps its
    // bytes until then; the player's end stops the last one.
    SystemSide system;
    {
        platform::WinmmSoundPlayer player([] {}, system.call());
        player.play(Dado);
        player.play(Vinto);
        player.play(Dado);
        QCOMPARE(system.requests, QStringList({"start", "stop", "start", "stop", "start"}));
    }
    QCOMPARE(system.requests.size(), 6);
    QCOMPARE(system.requests.last(), QStringLiteral("stop"));
    QCOMPARE(system.lostWhilePlaying, 0);
    QCOMPARE(asFile(system.started.at(0))->samples().toByteArray(),
             platform::readWave(Dado)->samples().toByteArray());
    QCOMPARE(asFile(system.started.at(1))->samples().toByteArray(),
             platform::readWave(Vinto)->samples().toByteArray());
}

void TestWinmmSound::aSoundTheSystemRefusesGivesTheDefault() {
    // No output that takes the sound: the default sound, and nothing to stop afterwards.
    SystemSide system;
    system.takes = false;
    int defaults = 0;
    {
        platform::WinmmSoundPlayer player([&defaults] { ++defaults; }, system.call());
        player.play(Dado);
        QCOMPARE(defaults, 1);
        player.play(Dado);
        QCOMPARE(defaults, 2);
    }
    QCOMPARE(system.requests, QStringList({"start", "start"}));
}

void TestWinmmSound::realWinmmTakesTheSound() {
    // The real PlaySound takes the dice sound from memory and stops it again (with the sound
    // server that audio/with_pulse.sh starts for Wine's audio driver).
    std::optional<platform::Wave> diceSound = platform::readWave(Dado);
    QVERIFY(diceSound);
    QVERIFY(platform::WinmmSoundPlayer::playWithWinmm(platform::plainWaveFile(*diceSound)));
    QTest::qWait(100);
    QVERIFY(platform::WinmmSoundPlayer::playWithWinmm({}));
}

QTEST_GUILESS_MAIN(TestWinmmSound)
#include "test_winmm_sound.moc"

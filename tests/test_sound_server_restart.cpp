// The sound call when the desktop's sound server goes away and comes back, as it does on
// suspend and resume, on a change of headset, after a crash: the game's next sound must reach
// the new server; and when it stands still for a while and goes on, nothing of the sounds asked
// for meanwhile may stay on it. The test runs a private PulseAudio server of its own whose one
// output plays into nothing, kills it and starts another, or stops it and lets it go on, and
// counts the sounds each server plays. Where PulseAudio is not installed the test is skipped.

#include "platform/linux/pulse_sound_player.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <signal.h>

namespace {

const QString Dado = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");

} // namespace

class TestSoundServerRestart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void soundReachesTheNewServer_data();
    void soundReachesTheNewServer();
    void nessunSuonoRestaDopoUnoStallo_data();
    void nessunSuonoRestaDopoUnoStallo();

private:
    bool startServer();
    void killServer();
    int soundsPlaying();

    QTemporaryDir home_;
    std::unique_ptr<QProcess> server_;
};

void TestSoundServerRestart::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        QSKIP("no PulseAudio here (pulseaudio, pulseaudio-utils)");
    }
    // The server, its clients and pactl meet in a folder of the test's own; no other server
    // and no session bus are reached.
    QVERIFY(home_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home_.path()));
    qputenv("HOME", QFile::encodeName(home_.path()));
    qunsetenv("PULSE_SERVER");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
}

void TestSoundServerRestart::cleanup() {
    killServer();
}

bool TestSoundServerRestart::startServer() {
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_->start(QStringLiteral("pulseaudio"),
                   {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                    "--log-target=stderr", "--log-level=error", "-L",
                    "module-null-sink sink_name=muto", "-L", "module-native-protocol-unix"});
    if (!server_->waitForStarted(10000)) {
        return false;
    }
    // Ready once pactl reaches it (ten seconds: a sanitizer build on a busy machine).
    for (int i = 0; i < 200; ++i) {
        if (soundsPlaying() >= 0) {
            return true;
        }
        QTest::qWait(50);
    }
    return false;
}

void TestSoundServerRestart::killServer() {
    if (server_) {
        server_->kill(); // as a crash: no goodbye to the clients
        server_->waitForFinished(10000);
        server_.reset();
    }
}

// The sounds the server is playing now (its sink inputs); -1 where no server answers.
int TestSoundServerRestart::soundsPlaying() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {"list", "short", "sink-inputs"});
    if (!pactl.waitForFinished(10000) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0) {
        return -1;
    }
    return int(pactl.readAllStandardOutput().count('\n'));
}

void TestSoundServerRestart::soundReachesTheNewServer_data() {
    QTest::addColumn<bool>("duringASound");      // the server dies while a sound plays
    QTest::addColumn<bool>("rollWithoutServer"); // a roll while no server is there
    QTest::newRow("killed during a sound") << true << false;
    QTest::newRow("killed between sounds") << false << false;
    QTest::newRow("a roll while it is away") << true << true;
}

void TestSoundServerRestart::soundReachesTheNewServer() {
    QFETCH(bool, duringASound);
    QFETCH(bool, rollWithoutServer);
    QVERIFY(startServer());
    int defaults = 0;
    {
        platform::PulseSoundPlayer soundPlayer([&defaults] { ++defaults; });
        soundPlayer.play(Dado);
        QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 1, 10000);
        if (!duringASound) {
            QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 0, 10000);
        }
        killServer();
        if (rollWithoutServer) {
            soundPlayer.play(Dado); // plays to nobody
            QTest::qWait(200);
            QCOMPARE(defaults, 0);
        }
        QVERIFY(startServer());
        QCOMPARE(soundsPlaying(), 0);
        // The next roll: its sound reaches the new server and plays there.
        soundPlayer.play(Dado);
        QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 1, 10000);
        // And the one after it, as on any server.
        QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 0, 10000);
        soundPlayer.play(Dado);
        QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 1, 10000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 0, 10000); // the player gone, its sound with it
    // A server that goes away is no sound the server refused: silence, not the default sound.
    QCOMPARE(defaults, 0);
}

void TestSoundServerRestart::nessunSuonoRestaDopoUnoStallo_data() {
    QTest::addColumn<int>("lanci");   // the rolls made while the server stands still
    QTest::addColumn<int>("secondi"); // how long it stands still after them
    QTest::newRow("one roll") << 1 << 0;
    QTest::newRow("two rolls") << 2 << 0;
    QTest::newRow("five rolls") << 5 << 0;
    // Longer than the half minute libpulse waits for an answer: the sounds are given up, and
    // the last roll is not heard either, so late.
    QTest::newRow("two rolls, and 35 s") << 2 << 35;
}

void TestSoundServerRestart::nessunSuonoRestaDopoUnoStallo() {
    // The server stands still for a while (stopped, as a busy or swapped-out server is) while
    // the dice are rolled; once it goes on, the last roll's sound plays and ends, and nothing of
    // the rolls before it is left on the server: a sound left there keeps the output running
    // and the sound device awake until the game ends.
    QFETCH(int, lanci);
    QFETCH(int, secondi);
    QVERIFY(startServer());
    int defaults = 0;
    {
        platform::PulseSoundPlayer soundPlayer([&defaults] { ++defaults; });
        soundPlayer.play(Dado); // connected, and a first sound played through
        QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 0, 10000);

        QCOMPARE(::kill(pid_t(server_->processId()), SIGSTOP), 0);
        for (int lancio = 0; lancio < lanci; ++lancio) {
            soundPlayer.play(Dado);
            QTest::qWait(100);
        }
        QTest::qWait(secondi * 1000);
        QCOMPARE(::kill(pid_t(server_->processId()), SIGCONT), 0);
        // The last roll is heard, then the server plays nothing.
        if (secondi == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(soundsPlaying() >= 1, 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 0, 10000);
        // And the next roll plays as on any server, alone.
        soundPlayer.play(Dado);
        QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(soundsPlaying(), 0, 10000);
    }
    QCOMPARE(defaults, 0);
}

QTEST_MAIN(TestSoundServerRestart)
#include "test_sound_server_restart.moc"

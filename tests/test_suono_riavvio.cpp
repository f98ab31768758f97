// The sound call when the desktop's sound server goes away and comes back, as it does on
// suspend and resume, on a change of headset, after a crash: the game's next sound must reach
// the new server. The test runs a private PulseAudio server of its own whose one output plays
// into nothing, kills it and starts another, and counts the sounds each server plays. Where
// PulseAudio is not installed the test is skipped.

#include "platform/linux/pulse_sound_player.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString Dado = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");

} // namespace

class TestSuonoRiavvio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ilSuonoRaggiungeIlNuovoServer_data();
    void ilSuonoRaggiungeIlNuovoServer();

private:
    bool avviaServer();
    void uccidiServer();
    int suoniInCorso();

    QTemporaryDir casa_;
    std::unique_ptr<QProcess> server_;
};

void TestSuonoRiavvio::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        QSKIP("no PulseAudio here (pulseaudio, pulseaudio-utils)");
    }
    // The server, its clients and pactl meet in a folder of the test's own; no other server
    // and no session bus are reached.
    QVERIFY(casa_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(casa_.path()));
    qputenv("HOME", QFile::encodeName(casa_.path()));
    qunsetenv("PULSE_SERVER");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
}

void TestSuonoRiavvio::cleanup() {
    uccidiServer();
}

bool TestSuonoRiavvio::avviaServer() {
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
        if (suoniInCorso() >= 0) {
            return true;
        }
        QTest::qWait(50);
    }
    return false;
}

void TestSuonoRiavvio::uccidiServer() {
    if (server_) {
        server_->kill(); // as a crash: no goodbye to the clients
        server_->waitForFinished(10000);
        server_.reset();
    }
}

// The sounds the server is playing now (its sink inputs); -1 where no server answers.
int TestSuonoRiavvio::suoniInCorso() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {"list", "short", "sink-inputs"});
    if (!pactl.waitForFinished(10000) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0) {
        return -1;
    }
    return int(pactl.readAllStandardOutput().count('\n'));
}

void TestSuonoRiavvio::ilSuonoRaggiungeIlNuovoServer_data() {
    QTest::addColumn<bool>("duranteUnSuono");    // the server dies while a sound plays
    QTest::addColumn<bool>("lancioSenzaServer"); // a roll while no server is there
    QTest::newRow("killed during a sound") << true << false;
    QTest::newRow("killed between sounds") << false << false;
    QTest::newRow("a roll while it is away") << true << true;
}

void TestSuonoRiavvio::ilSuonoRaggiungeIlNuovoServer() {
    QFETCH(bool, duranteUnSuono);
    QFETCH(bool, lancioSenzaServer);
    QVERIFY(avviaServer());
    int predefiniti = 0;
    {
        platform::PulseSoundPlayer lettore([&predefiniti] { ++predefiniti; });
        lettore.play(Dado);
        QTRY_COMPARE_WITH_TIMEOUT(suoniInCorso(), 1, 10000);
        if (!duranteUnSuono) {
            QTRY_COMPARE_WITH_TIMEOUT(suoniInCorso(), 0, 10000);
        }
        uccidiServer();
        if (lancioSenzaServer) {
            lettore.play(Dado); // plays to nobody
            QTest::qWait(200);
            QCOMPARE(predefiniti, 0);
        }
        QVERIFY(avviaServer());
        QCOMPARE(suoniInCorso(), 0);
        // The next roll: its sound reaches the new server and plays there.
        lettore.play(Dado);
        QTRY_COMPARE_WITH_TIMEOUT(suoniInCorso(), 1, 10000);
        // And the one after it, as on any server.
        QTRY_COMPARE_WITH_TIMEOUT(suoniInCorso(), 0, 10000);
        lettore.play(Dado);
        QTRY_COMPARE_WITH_TIMEOUT(suoniInCorso(), 1, 10000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(suoniInCorso(), 0, 10000); // the player gone, its sound with it
    // A server that goes away is no sound the server refused: silence, not the default sound.
    QCOMPARE(predefiniti, 0);
}

QTEST_MAIN(TestSuonoRiavvio)
#include "test_suono_riavvio.moc"

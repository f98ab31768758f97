// The memory a sound file costs the game: plays a file several times through the sound server's
// player, the one the game uses in a session that has a server, as rolls do, and prints how far
// the resident memory rose above where it stood before the first of them (its peak), and how
// much of it stays once they are done. The player is warmed up first with a small sound, so
// that the sound system's own start is not counted.
//
//   sound_memory <file.wav> [plays] [small.wav]
//
// Prints one line: "peak_kib=<rise at the peak> held_kib=<rise at the end> file_kib=<size>".
// Runs with the sound server it finds, or with none.

#include "platform/linux/pulse_sound_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 where it can't be read.
long statusKiB(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// Lets the player's work on the event loop and on the sound server's thread go on a while.
void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound_memory <file.wav> [plays] [small.wav]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int plays = argc > 2 ? std::atoi(argv[2]) : 3;
    const QString small = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    const auto player = std::make_unique<platform::PulseSoundPlayer>([] {});
    if (!small.isEmpty()) {
        player->play(small);
        settle(300);
    }
    // The peak from here on: writing 5 to clear_refs sets it back to the memory resident now.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
        clear.close();
    }
    const long before = statusKiB("VmRSS");
    for (int play = 0; play < plays; ++play) {
        player->play(file);
        settle(200);
    }
    const long peak = statusKiB("VmHWM");
    const long after = statusKiB("VmRSS");
    if (before < 0 || peak < 0 || after < 0) {
        std::fprintf(stderr, "sound_memory: no /proc/self/status\n");
        return 1;
    }
    std::printf("peak_kib=%ld held_kib=%ld file_kib=%lld\n", peak - before, after - before,
                QFileInfo(file).size() / 1024);
    return 0;
}

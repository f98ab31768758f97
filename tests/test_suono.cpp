// The sound call: the player, on a real audio output where the test has one (see
// audio/con_pulse.sh), and the loader that binds the sound library at the first play, with a
// stand-in library and with the real one.

#include "onde_di_prova.h"
#include "platform/audio/wave_file.h"
#include "platform/core/program_folder.h"
#include "platform/linux/pulse_sound_player.h"
#include "platform/widgets/library_sound_player.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace prova;

namespace {

bool caricata(const char* nome) {
    QFile mappe(QStringLiteral("/proc/self/maps"));
    return mappe.open(QIODevice::ReadOnly) && mappe.readAll().contains(nome);
}

const QStringList& suonatiDalFinto() {
    using Elenco = const QStringList* (*)();
    static const auto elenco = reinterpret_cast<Elenco>(
        QLibrary::resolve(QStringLiteral(TREVALO_FAKE_SOUND_LIBRARY_PATH), "finto_suonati"));
    Q_ASSERT(elenco);
    return *elenco();
}

const QString Dado = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");
const QString Vinto = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/vinto.wav");

// The sounds playing on the audio output now, as the sound server counts them.
int suoniInCorso() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0) {
        return -1;
    }
    return int(pactl.readAllStandardOutput().count('\n'));
}

int millisecondi(const QString& path) {
    const auto w = platform::readWave(path);
    return w ? int(qint64(w->samples().size()) * 1000 /
                   (w->sampleRate * w->channels * w->bitsPerSample / 8))
             : 0;
}

} // namespace

class TestSuono : public QObject {
    Q_OBJECT

private slots:
    void suonoPredefinitoSeNonSuona_data();
    void suonoPredefinitoSeNonSuona();
    void unSuonoAllaVolta();
    void unSuonoGrandeCostaLaSuaMisura();
    void senzaLibreriaSiVaAvanti();
    void senzaCartellaNessunaLibreria();
    void cartellaDelProgramma();
    void laLibreriaSuonaLUltimaRichiesta();
    void libreriaVeraNonSiFerma();
};

void TestSuono::suonoPredefinitoSeNonSuona_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("predefinito");
    QTest::newRow("the dice sound") << "dado" << false;
    QTest::newRow("the victory sound") << "vinto" << false;
    for (const QString& rotto : danniDiOgniSistema() + QStringList{"pipe"}) {
        QTest::newRow(qPrintable(rotto)) << rotto << true;
    }
}

void TestSuono::suonoPredefinitoSeNonSuona() {
    // A sound that can't be played gives the default sound, every time; a good one never does.
    QFETCH(QString, file);
    QFETCH(bool, predefinito);
    QTemporaryDir dir;
    const QString path = file == "dado" ? Dado : file == "vinto" ? Vinto : dir.filePath("s.wav");
    if (file == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (predefinito) {
        QVERIFY(scriviDanno(file, path));
    }

    int predefiniti = 0;
    {
        platform::PulseSoundPlayer lettore([&predefiniti] { ++predefiniti; });
        for (int volta = 0; volta < 3; ++volta) {
            lettore.play(path);
            QTest::qWait(20);
        }
        QCOMPARE(predefiniti, predefinito ? 3 : 0);
        // A good sound after it plays, and the player goes when asked: a damaged file once
        // kept the audio system's loader waiting, and the program with it, at exit.
        lettore.play(Vinto);
        QTest::qWait(50);
    }
    QCOMPARE(predefiniti, predefinito ? 3 : 0);
}

void TestSuono::unSuonoAllaVolta() {
    if (suoniInCorso() < 0) {
        QSKIP("no audio output to watch: run the test through tests/audio/con_pulse.sh");
    }
    QTemporaryDir dir;
    const QString lungo = dir.filePath("lungo.wav"); // four seconds
    QVERIFY(scrivi(lungo, onda({}, 4000)));
    QCOMPARE(millisecondi(lungo), 4000);
    QVERIFY(millisecondi(Dado) < 1000);

    int predefiniti = 0;
    platform::PulseSoundPlayer lettore([&predefiniti] { ++predefiniti; });
    QCOMPARE(suoniInCorso(), 0);
    // A win while the dice still sound: the dice stop, the fanfare plays alone.
    lettore.play(Dado);
    QTRY_COMPARE(suoniInCorso(), 1);
    lettore.play(Vinto);
    QTest::qWait(50);
    QCOMPARE(suoniInCorso(), 1);
    // A roll while a long sound plays: the long sound stops at once and the dice play from
    // the start; once they have played nothing sounds, long before the long one would end.
    lettore.play(lungo);
    QTest::qWait(300);
    QElapsedTimer orologio;
    orologio.start();
    lettore.play(Dado);
    QTest::qWait(50);
    QCOMPARE(suoniInCorso(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(suoniInCorso(), 0, 4000);
    QVERIFY2(orologio.elapsed() < 3000, qPrintable(QString::number(orologio.elapsed())));
    QCOMPARE(predefiniti, 0);
}

void TestSuono::unSuonoGrandeCostaLaSuaMisura() {
    // A sound file as large as is read at all, rolled three times: the game's memory rises by
    // about the file's size, not by two or three times it. The file is read once, into a buffer
    // of its size; its samples are played from there, never copied; and the sound before is let
    // go before the next is read. Measured in a process of its own (audio/memoria_suono.cpp),
    // as the rise of its resident memory at the peak, a figure that does not hang on how fast
    // the machine is: it must stay below one and a half times the file's size (a copy of the
    // samples, or the sound before still held, makes it two or three times).
    QTemporaryDir dir;
    const QString grande = dir.filePath("grande.wav");
    {
        const QByteArray tono = onda().mid(44);
        const qsizetype campioni = platform::LargestWaveFile - 44;
        QFile f(grande);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RIFF" + le32(quint32(36 + campioni)) + "WAVE" + fmt(1, 1, 22050, 16) + "data" +
                le32(quint32(campioni)));
        for (qsizetype scritti = 0; scritti < campioni; scritti += tono.size()) {
            f.write(tono.left(campioni - scritti));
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
    misura.start(QStringLiteral(TREVALO_SOUND_MEMORY_PATH), {grande, "3", Dado});
    QVERIFY(misura.waitForFinished(60000));
    QCOMPARE(misura.exitCode(), 0);
    const QString riga = QString::fromLatin1(misura.readAllStandardOutput()).trimmed();
    qInfo("%s", qPrintable(riga));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^peak_kib=(\\d+) held_kib=-?\\d+ file_kib=(\\d+)$"))
            .match(riga);
    QVERIFY2(m.hasMatch(), qPrintable(riga));
    const qint64 picco = m.captured(1).toLongLong();
    const qint64 file = m.captured(2).toLongLong();
    QCOMPARE(file, platform::LargestWaveFile / 1024);
    QVERIFY2(picco >= file * 9 / 10, "the sound was not read at all");
    QVERIFY2(picco < file * 3 / 2,
             qPrintable(QStringLiteral("a %1 KiB sound raised the memory by %2 KiB at its peak")
                            .arg(file)
                            .arg(picco)));
}

void TestSuono::senzaLibreriaSiVaAvanti() {
    // Without the library the game goes on, and every sound is the default one.
    QTemporaryDir dir;
    int predefiniti = 0;
    platform::LibrarySoundPlayer lettore(dir.filePath("libmancante.so"), [&] { ++predefiniti; });
    lettore.play(QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav"));
    QCOMPARE(predefiniti, 0); // the library is looked for after the click is on the screen
    QTRY_COMPARE(predefiniti, 1);
    lettore.play(QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav"));
    QCOMPARE(predefiniti, 2);
    QVERIFY(!caricata("libmancante"));
}

void TestSuono::senzaCartellaNessunaLibreria() {
    // No library named (the program folder is not known for certain): nothing is looked for
    // anywhere, and every sound is the default one.
    int predefiniti = 0;
    platform::LibrarySoundPlayer lettore(QString(), [&] { ++predefiniti; });
    lettore.play(QString());
    QTRY_COMPARE(predefiniti, 1);
    lettore.play(QString());
    QCOMPARE(predefiniti, 2);
    QVERIFY(!caricata("trevalo_suono"));
}

void TestSuono::cartellaDelProgramma() {
    // With /proc there, the program folder is the program file's own, as Qt finds it too.
    QCOMPARE(platform::programFolder(), QCoreApplication::applicationDirPath());
    QVERIFY(!platform::programFolder().isEmpty());
}

void TestSuono::laLibreriaSuonaLUltimaRichiesta() {
    QVERIFY(!caricata("trevalo_suono_finto"));
    platform::LibrarySoundPlayer lettore(QStringLiteral(TREVALO_FAKE_SOUND_LIBRARY_PATH));
    // Requests made while the library loads: only the latest is played, once it is there.
    lettore.play("primo.wav");
    lettore.play("secondo.wav");
    QVERIFY(!caricata("trevalo_suono_finto")); // not bound before the event loop runs
    QTRY_COMPARE(suonatiDalFinto(), QStringList({"secondo.wav"}));
    // From then on each request goes straight through.
    lettore.play("terzo.wav");
    QCOMPARE(suonatiDalFinto(), QStringList({"secondo.wav", "terzo.wav"}));
}

void TestSuono::libreriaVeraNonSiFerma() {
    // No audio device here: the real player must still return at once and never fail, for a
    // missing file, a file that is no sound, a real sound, and one request on top of another.
    QTemporaryDir dir;
    QFile rotto(dir.filePath("rotto.wav"));
    QVERIFY(rotto.open(QIODevice::WriteOnly));
    rotto.write("not a waveform");
    rotto.close();
    const QString vero = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");

    platform::LibrarySoundPlayer lettore(QStringLiteral(TREVALO_SOUND_LIBRARY_PATH));
    for (const QString& path : {dir.filePath("mancante.wav"), rotto.fileName(), vero, vero,
                                QStringLiteral(TREVALO_SOURCE_DIR "/suoni/vinto.wav")}) {
        lettore.play(path);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(caricata("libtrevalo_suono"));
    lettore.play(vero);
    QTest::qWait(200); // let late load results arrive: none may crash
}

QTEST_MAIN(TestSuono)
#include "test_suono.moc"

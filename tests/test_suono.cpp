// The sound call: the loader that binds the sound library at the first play, with a stand-in
// library and with the real one.

#include "platform/widgets/library_sound_player.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class TestSuono : public QObject {
    Q_OBJECT

private slots:
    void senzaLibreriaSiVaAvanti();
    void laLibreriaSuonaLUltimaRichiesta();
    void libreriaVeraNonSiFerma();
};

void TestSuono::senzaLibreriaSiVaAvanti() {
    // Without the library the game goes on, with the default sound.
    QTemporaryDir dir;
    platform::LibrarySoundPlayer lettore(dir.filePath("libmancante.so"));
    lettore.play(QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav"));
    QTest::qWait(150);
    lettore.play(QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav"));
    QVERIFY(!caricata("libmancante"));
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

// The background palettes, Estrai, and the two sounds.

#include "banco_prova.h"
#include "platform/program_folder.h"
#include "platform/sound_player.h"
#include "services/modulo_colori_suoni.h"
#include "services/palette.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace prova;

class TestPaletteSuoni : public QObject {
    Q_OBJECT

private slots:
    void estraiAiBordi_data();
    void estraiAiBordi();
    void palette_data();
    void palette();
    void frequenzeSulleTavole();
    void percorsiDeiSuoni();
    void lettoreVeroNonSiFerma();
};

void TestPaletteSuoni::estraiAiBordi_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("atteso");

    const double quasiUno = std::nextafter(1.0, 0.0);
    QTest::newRow("0 gives 0") << 0.0 << 18 << 0;
    QTest::newRow("largest below 1 gives k-1, 18") << quasiUno << 18 << 17;
    QTest::newRow("largest below 1 gives k-1, 5") << quasiUno << 5 << 4;
    QTest::newRow("largest below 1 gives k-1, 6") << quasiUno << 6 << 5;
    QTest::newRow("5/18 gives 5") << 5.0 / 18 << 18 << 5;
    QTest::newRow("just below 6/18 gives 5") << std::nextafter(6.0 / 18, 0.0) << 18 << 5;
    QTest::newRow("0.2 gives 1 of 5") << 0.2 << 5 << 1;
    QTest::newRow("0.6 gives 3 of 5") << 0.6 << 5 << 3;
    QTest::newRow("just below 0.8 gives 3 of 5") << std::nextafter(0.8, 0.0) << 5 << 3;
    QTest::newRow("0.5 gives 1 of 2") << 0.5 << 2 << 1;
}

void TestPaletteSuoni::estraiAiBordi() {
    QFETCH(double, r);
    QFETCH(int, k);
    Banco banco;
    banco.registro.valori.push_back(r);
    QTEST(Estrai(k), "atteso");
}

void TestPaletteSuoni::palette_data() {
    QTest::addColumn<int>("posizione");
    QTest::addColumn<uint>("avvio");
    QTest::addColumn<uint>("tavola");

    const uint righe[18][2] = {
        {0xFFC0C0, 0xFFC0C0}, {0xFF8080, 0xFF8080}, {0xFFC0C0, 0xFFC0C0}, {0xFFC080, 0xFFC080},
        {0xFF8000, 0xFF8000}, {0x00FFFF, 0xFFFFC0}, {0xFFFF00, 0xFFC0C0}, {0xC04000, 0xC04000},
        {0x80FF80, 0x80FF80}, {0x00C000, 0xC0C0FF}, {0xC0FFFF, 0xC0FFFF}, {0x00FFFF, 0x00FFFF},
        {0xC0C0FF, 0xC0C0FF}, {0xFFC0FF, 0xFFC0FF}, {0xFFC0FF, 0xFFC0FF}, {0xE0E0E0, 0xE0E0E0},
        {0xFFC0FF, 0xFFC0FF}, {0xFF00FF, 0xFF00FF},
    };
    for (int p = 1; p <= 18; ++p) {
        QTest::addRow("position %d", p) << p << righe[p - 1][0] << righe[p - 1][1];
    }
}

void TestPaletteSuoni::palette() {
    QFETCH(int, posizione);
    QFETCH(uint, avvio);
    QFETCH(uint, tavola);
    Banco banco;
    // The draw r = (p - 1) / 18 is the lowest value of position p.
    banco.registro.valori = {(posizione - 1) / 18.0, (posizione - 1) / 18.0};
    QCOMPARE(palette::estraiColore(palette::ColoriAvvio), Rgb(avvio));
    QCOMPARE(palette::estraiColore(palette::ColoriEs), Rgb(tavola));
    QVERIFY(!banco.registro.esaurito);
}

void TestPaletteSuoni::frequenzeSulleTavole() {
    Banco banco;
    banco.seme(2024);
    constexpr int N = 36000;
    QMap<Rgb, int> conta;
    for (int i = 0; i < N; ++i) {
        ++conta[palette::estraiColore(palette::ColoriEs)];
    }
    // A colour at k of the 18 positions comes up k times in 18; 5 standard deviations apart.
    const QMap<Rgb, int> posizioni = {{0xFFC0C0, 3}, {0xFFC0FF, 3}, {0xC0C0FF, 2}, {0xFF8080, 1},
                                      {0xFFC080, 1}, {0xFF8000, 1}, {0xFFFFC0, 1}, {0xC04000, 1},
                                      {0x80FF80, 1}, {0xC0FFFF, 1}, {0x00FFFF, 1}, {0xE0E0E0, 1},
                                      {0xFF00FF, 1}};
    QCOMPARE(conta.keys(), posizioni.keys());
    for (auto it = posizioni.cbegin(); it != posizioni.cend(); ++it) {
        const double p = it.value() / 18.0;
        const double atteso = N * p;
        const double margine = 5 * std::sqrt(N * p * (1 - p));
        QVERIFY2(std::abs(conta[it.key()] - atteso) < margine,
                 qPrintable(QString("#%1: %2 of %3")
                                .arg(it.key(), 6, 16, QChar('0'))
                                .arg(conta[it.key()])
                                .arg(N)));
    }
}

void TestPaletteSuoni::percorsiDeiSuoni() {
    Banco banco;
    ModuloColoriSuoni::SuonoDado();
    ModuloColoriSuoni::SuonoVittoria();
    // At the root the folder text already ends in a separator: the path gets two in a row.
    platform::overrideProgramFolder("/");
    ModuloColoriSuoni::SuonoDado();
    QCOMPARE(banco.registro.eventi,
             QStringList({"suono /giochi/trevalo/suoni/dado.wav",
                          "suono /giochi/trevalo/suoni/vinto.wav", "suono //suoni/dado.wav"}));
}

namespace {
bool libreriaCaricata() {
    QFile mappe(QStringLiteral("/proc/self/maps"));
    return mappe.open(QIODevice::ReadOnly) && mappe.readAll().contains("libtrevalo_suono");
}
} // namespace

void TestPaletteSuoni::lettoreVeroNonSiFerma() {
    // The sound library is bound from the program folder at the first play, not before. No
    // audio device here: the real player must still return at once and never fail, for a
    // missing file, a file that is no sound, a real sound, and one request on top of another.
    QTemporaryDir dir;
    QFile rotto(dir.filePath("rotto.wav"));
    QVERIFY(rotto.open(QIODevice::WriteOnly));
    rotto.write("not a waveform");
    rotto.close();
    const QString vero = QStringLiteral(TREVALO_SOURCE_DIR "/suoni/dado.wav");
    QVERIFY2(QFile::exists(vero), qPrintable(vero));

    // Without the library beside the program the game goes on, with the default sound.
    platform::overrideProgramFolder(dir.path());
    platform::replaceSoundPlayer(nullptr);
    platform::soundPlayer().play(vero);
    QTest::qWait(100);
    QVERIFY(!libreriaCaricata());
    platform::replaceSoundPlayer(nullptr);

    platform::overrideProgramFolder(QStringLiteral(TREVALO_BINARY_DIR));
    platform::SoundPlayer& player = platform::soundPlayer();
    QVERIFY(!libreriaCaricata());
    for (const QString& path : {dir.filePath("mancante.wav"), rotto.fileName(), vero, vero,
                                QStringLiteral(TREVALO_SOURCE_DIR "/suoni/vinto.wav")}) {
        player.play(path);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(libreriaCaricata());
    player.play(vero);
    QTest::qWait(200); // let late load results arrive: none may crash
    platform::replaceSoundPlayer(nullptr);
    platform::overrideProgramFolder({});
}

QTEST_MAIN(TestPaletteSuoni)
#include "test_palette_suoni.moc"

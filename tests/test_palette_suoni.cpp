// The generator and its draws, the background palettes, and the two sound effects.

#include "banco_prova.h"
#include "race/rules/corsa.h"
#include "services/effetti_sonori.h"
#include "services/palette.h"

#include <QSet>
#include <QtTest>

#include <cmath>

using namespace prova;

class TestPaletteSuoni : public QObject {
    Q_OBJECT

private slots:
    void estraiAiBordi_data();
    void estraiAiBordi();
    void generatoreUniforme();
    void tavolozze_data();
    void tavolozze();
    void tavolozzeValide();
    void ogniPosizioneHaLaStessaProbabilita();
    void schermiDisegnanoDallaPropriaTavolozza();
    void percorsiDeiSuoni();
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
    QTEST(banco.generatore.draw(k), "atteso");
    QTEST(platform::floorDraw(r, k), "atteso");
}

void TestPaletteSuoni::generatoreUniforme() {
    // The program's generator: the same seed gives the same values (a seeded run of the game
    // replays exactly), seeding again starts over, another seed gives others.
    platform::UniformSource a(1216);
    platform::UniformSource b(1216);
    platform::UniformSource c(1217);
    QList<double> primi;
    for (int i = 0; i < 3; ++i) {
        primi << a.next();
        QCOMPARE(b.next(), primi.last());
    }
    QVERIFY(c.next() != primi.first());
    a.seed(1216);
    QCOMPARE(a.next(), primi.first());
    // The values of a fixed seed never change: the end-to-end runs and the soak are replayed
    // from their seeds.
    platform::UniformSource fisso(5489);
    QCOMPARE(fisso.next(), 0.7868209548678019);
    QCOMPARE(fisso.draw(18), 4);
    QCOMPARE(fisso.draw(6), 4);

    // Uniform in [0, 1): every value in range, and draw(18) spreads evenly over its 18 results
    // (a chi-square of the counts far below what 17 degrees of freedom would reach by chance
    // once in a million).
    platform::UniformSource g(2024);
    constexpr int N = 180000;
    QList<int> conta(18, 0);
    double minimo = 1;
    double massimo = 0;
    for (int i = 0; i < N; ++i) {
        const double r = g.next();
        minimo = std::min(minimo, r);
        massimo = std::max(massimo, r);
        ++conta[platform::floorDraw(r, 18)];
    }
    QVERIFY(minimo >= 0.0 && massimo < 1.0);
    QVERIFY(minimo < 0.001 && massimo > 0.999);
    double chi2 = 0;
    for (int n : conta) {
        chi2 += (n - N / 18.0) * (n - N / 18.0) / (N / 18.0);
    }
    QVERIFY2(chi2 < 56.4, qPrintable(QString::number(chi2)));
}

void TestPaletteSuoni::tavolozze_data() {
    QTest::addColumn<int>("posizione");
    QTest::addColumn<QString>("avvio");
    QTest::addColumn<QString>("tavola");
    const char* righe[][2] = {
        {"#FFC0C0", "#FFC0C0"}, {"#FF8080", "#FF8080"}, {"#FFC0C0", "#FFC0C0"},
        {"#FFC080", "#FFC080"}, {"#FF8000", "#FF8000"}, {"#00FFFF", "#FFFFC0"},
        {"#FFFF00", "#FFC0C0"}, {"#C04000", "#C04000"}, {"#80FF80", "#80FF80"},
        {"#00C000", "#C0C0FF"}, {"#C0FFFF", "#C0FFFF"}, {"#00FFFF", "#00FFFF"},
        {"#C0C0FF", "#C0C0FF"}, {"#FFC0FF", "#FFC0FF"}, {"#FFC0FF", "#FFC0FF"},
        {"#E0E0E0", "#E0E0E0"}, {"#FFC0FF", "#FFC0FF"}, {"#FF00FF", "#FF00FF"},
    };
    for (int p = 1; p <= 18; ++p) {
        QTest::addRow("position %d", p) << p << righe[p - 1][0] << righe[p - 1][1];
    }
}

void TestPaletteSuoni::tavolozze() {
    // Every position of both palettes, as the start screen and the boards show it.
    QFETCH(int, posizione);
    const auto esadecimale = [](Rgb c) {
        return QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0')).toUpper();
    };
    QTEST(esadecimale(palette::colore(palette::ColoriAvvio, posizione)), "avvio");
    QTEST(esadecimale(palette::colore(palette::ColoriTavola, posizione)), "tavola");
}

void TestPaletteSuoni::tavolozzeValide() {
    // Every entry is a colour the platform takes: 24 bits, nothing in the top byte.
    for (const auto* p : {&palette::ColoriAvvio, &palette::ColoriTavola}) {
        for (const auto stored : *p) {
            QCOMPARE(stored & 0xFF000000u, 0u);
        }
    }

    QSet<int> diverse;
    QSet<Rgb> coloriAvvio, coloriEs;
    for (int p = 1; p <= 18; ++p) {
        const Rgb a = palette::colore(palette::ColoriAvvio, p);
        const Rgb e = palette::colore(palette::ColoriTavola, p);
        coloriAvvio.insert(a);
        coloriEs.insert(e);
        if (a != e) {
            diverse.insert(p);
        }
    }
    QCOMPARE(diverse, QSet<int>({6, 7, 10}));
    QCOMPARE(coloriAvvio.size(), 14);
    QCOMPARE(coloriEs.size(), 13);
    // A board's background is never a player's colour; the start screen's may be green.
    QVERIFY(!coloriEs.contains(colori::Rosso) && !coloriEs.contains(colori::Verde));
    QCOMPARE(palette::colore(palette::ColoriAvvio, 10), colori::Verde);
    // Both ends of the draw.
    for (const auto* p : {&palette::ColoriAvvio, &palette::ColoriTavola}) {
        QCOMPARE(palette::colore(*p, 1), Rgb(0xFFC0C0));
        QCOMPARE(palette::colore(*p, 18), Rgb(0xFF00FF));
    }
}

void TestPaletteSuoni::ogniPosizioneHaLaStessaProbabilita() {
    Banco banco;
    banco.seme(2024);
    constexpr int N = 36000;
    QList<int> conta(19, 0);
    for (int i = 0; i < N; ++i) {
        const int p = palette::estraiPosizione(banco.generatore);
        QVERIFY(p >= 1 && p <= 18);
        ++conta[p];
    }
    // Each position 1 time in 18, within 5 standard deviations; so a colour at k positions
    // comes up k times in 18.
    const double atteso = N / 18.0;
    const double margine = 5 * std::sqrt(N * (1.0 / 18) * (17.0 / 18));
    for (int p = 1; p <= 18; ++p) {
        QVERIFY2(std::abs(conta[p] - atteso) < margine,
                 qPrintable(QString("position %1: %2 of %3").arg(p).arg(conta[p]).arg(N)));
    }
}

void TestPaletteSuoni::schermiDisegnanoDallaPropriaTavolozza() {
    // A new race draws its background row as the palettes draw a position, 1 to 18, for
    // every position (the board colours it from the boards' palette: the screen tests).
    QCOMPARE(RigheSfondo, int(palette::ColoriTavola.size()));
    for (int p = 1; p <= 18; ++p) {
        Banco banco;
        Corsa c(banco.generatore);
        banco.registro.valori = {(p - 1) / 18.0, 0.0}; // the lowest value of position p
        c.NuovaPartita();
        QCOMPARE(c.stato().rigaSfondo, p);
        QVERIFY(!banco.registro.esaurito);
        Banco stessi;
        stessi.registro.valori = {(p - 1) / 18.0};
        QCOMPARE(palette::estraiPosizione(stessi.generatore), p);
    }
}

void TestPaletteSuoni::percorsiDeiSuoni() {
    Banco banco;
    effetti::SuonoDado(banco.sistema);
    effetti::SuonoVittoria(banco.sistema);
    // At the root the folder text already ends in a separator: the path gets two in a row.
    banco.registro.cartella = "/";
    effetti::SuonoDado(banco.sistema);
    // A program folder the system cannot name for certain: no path at all, so the default
    // sound, never a file guessed from the root.
    banco.registro.cartella.clear();
    effetti::SuonoVittoria(banco.sistema);
    QCOMPARE(banco.registro.eventi, QStringList({"suono /giochi/trevalo/suoni/dado.wav",
                                                 "suono /giochi/trevalo/suoni/vinto.wav",
                                                 "suono //suoni/dado.wav", "suono "}));
}

QTEST_GUILESS_MAIN(TestPaletteSuoni)
#include "test_palette_suoni.moc"

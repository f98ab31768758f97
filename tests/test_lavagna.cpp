// The whiteboard mode and the command line: the factor that fits the board's design area on a
// screen, the options read, and the enlarged application as Qt then makes it.

#include "race/board/layout_tavola.h"
#include "shell/lavagna.h"
#include "shell/riga_di_comando.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QStyleFactory>
#include <QtTest>

#include <vector>

namespace {

// The design area of the board with the menu bar of 19 pixels that Fusion gives it at 96 dpi.
const QSize Progetto = layout_tavola::AreaProgetto + QSize(0, 19);

// Arguments as main() receives them, kept alive for the applications made over them.
struct Argomenti {
    explicit Argomenti(const QList<QByteArray>& a) : testi(a) {
        for (QByteArray& t : testi) {
            puntatori.push_back(t.data());
        }
        puntatori.push_back(nullptr);
        argc = int(testi.size());
    }
    QList<QByteArray> testi;
    std::vector<char*> puntatori;
    int argc = 0;
    char** argv() { return puntatori.data(); }
};

} // namespace

class TestLavagna : public QObject {
    Q_OBJECT

private slots:
    void fattore_data();
    void fattore();
    void opzioni_data();
    void opzioni();
    void applicazioneIngrandita_data();
    void applicazioneIngrandita();
};

void TestLavagna::fattore_data() {
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<double>("atteso");
    // The factor is the largest at which the screen, in logical pixels as Qt rounds them, comes
    // back to exactly its own pixels. On a wide screen the width is the whole side: at 1080 /
    // 478, the largest that fits, 849.78 logical columns would round up to 850, a window of
    // 1921 pixels.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1920.0 / 850;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 3840.0 / 855;
    // At 768 / 479 the 638.67 logical columns would come back as 1025 pixels.
    QTest::newRow("1024x768") << QSize(1024, 768) << 1024.0 / 639;
    // Upright: 1134.2 logical rows come back as 1919.6, the screen's 1920.
    QTest::newRow("1080x1920, upright") << QSize(1080, 1920) << 1080.0 / 638;
    QTest::newRow("smaller than the design") << QSize(600, 400) << 400.0 / 478;
    QTest::newRow("exactly twice the design") << Progetto * 2 << 2.0;
    QTest::newRow("exactly the design") << Progetto << 1.0;
    QTest::newRow("1366x768") << QSize(1366, 768) << 768.0 / 478;
    // 5:4, the width decides: 511.2 logical rows, 638.75 columns.
    QTest::newRow("1280x1024") << QSize(1280, 1024) << 1280.0 / 639;
    QTest::newRow("2048x1536") << QSize(2048, 1536) << 1536.0 / 480;
}

void TestLavagna::fattore() {
    QFETCH(QSize, schermo);
    QFETCH(double, atteso);
    const double f = fattoreLavagna(schermo, Progetto);
    QCOMPARE(f, atteso);
    // The design area fits whole and fills at least 99 % of the side that decides.
    const QSizeF occupato = QSizeF(Progetto) * f;
    QVERIFY(occupato.width() <= schermo.width() && occupato.height() <= schermo.height());
    QVERIFY(occupato.width() >= 0.99 * schermo.width() ||
            occupato.height() >= 0.99 * schermo.height());
    // A window of the screen's size in logical pixels, rounded as Qt rounds it, is exactly the
    // screen again in pixels: not one column or row past it, nor one short.
    QCOMPARE(
        QSize(qRound(qRound(schermo.width() / f) * f), qRound(qRound(schermo.height() / f) * f)),
        schermo);
    // No screen, or no design: nothing is scaled.
    QCOMPARE(fattoreLavagna(QSize(), Progetto), 1.0);
    QCOMPARE(fattoreLavagna(schermo, QSize(0, 0)), 1.0);
}

void TestLavagna::opzioni_data() {
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<bool>("lavagna");
    QTest::addColumn<bool>("aiuto");
    QTest::addColumn<QString>("sconosciuto");
    QTest::newRow("none") << QStringList() << false << false << QString();
    QTest::newRow("--lavagna") << QStringList{"--lavagna"} << true << false << QString();
    QTest::newRow("--help") << QStringList{"--help"} << false << true << QString();
    QTest::newRow("-h after --lavagna")
        << QStringList{"--lavagna", "-h"} << true << true << QString();
    QTest::newRow("a misspelt option")
        << QStringList{"--lavgna"} << false << false << QStringLiteral("--lavgna");
    QTest::newRow("a file after the option")
        << QStringList{"--lavagna", "foto.png"} << true << false << QStringLiteral("foto.png");
    QTest::newRow("a single dash")
        << QStringList{"-lavagna"} << false << false << QStringLiteral("-lavagna");
}

void TestLavagna::opzioni() {
    QFETCH(QStringList, argomenti);
    QFETCH(bool, lavagna);
    QFETCH(bool, aiuto);
    QFETCH(QString, sconosciuto);
    const RigaDiComando riga = leggiRigaDiComando(argomenti);
    QCOMPARE(riga.lavagna, lavagna);
    QCOMPARE(riga.aiuto, aiuto);
    QCOMPARE(argomentoSconosciuto(QStringList{"trevalo"} + argomenti), sconosciuto);
    // The usage names both options, and the refusal the argument, in one line, in either
    // language.
    for (const bool italiano : {true, false}) {
        QVERIFY(usoDelProgramma(italiano).contains(QLatin1String("--lavagna")));
        QVERIFY(usoDelProgramma(italiano).contains(QLatin1String("--help")));
        if (!sconosciuto.isEmpty()) {
            const QString rifiuto = rifiutoDi(sconosciuto, italiano);
            QVERIFY(rifiuto.contains(sconosciuto) && !rifiuto.contains(QLatin1Char('\n')));
        }
    }
}

void TestLavagna::applicazioneIngrandita_data() {
    QTest::addColumn<int>("desktop"); // the desktop's own scale, in per cent
    QTest::addColumn<QByteArray>("dellUtente");
    QTest::newRow("a desktop at 100 %") << 100 << QByteArray();
    QTest::newRow("a desktop at 200 %") << 200 << QByteArray();
    QTest::newRow("a scale the user set, replaced") << 100 << QByteArray("2");
}

// On an offscreen screen of 1920 x 1080 pixels: the application made after the measure shows
// the board's design area, its real menu bar included, filling the screen's height, and it still
// has every argument it was started with.
void TestLavagna::applicazioneIngrandita() {
    QFETCH(int, desktop);
    QFETCH(QByteArray, dellUtente);
    // In the current folder, named from it: the platform's arguments are split at every colon,
    // the colon of a drive letter too ("C:/...").
    QTemporaryFile configurazione(QStringLiteral("schermo-lavagna-XXXXXX.json"));
    QVERIFY(configurazione.open());
    configurazione.write(QStringLiteral(R"({"screens": [{"name": "lavagna", "x": 0, "y": 0,
        "width": 1920, "height": 1080, "logicalDpi": %1, "logicalBaseDpi": 96, "dpr": 1}]})")
                             .arg(96 * desktop / 100)
                             .toUtf8());
    configurazione.close();
    const QByteArray piattaforma =
        "offscreen:configfile=" +
        QDir::current().relativeFilePath(configurazione.fileName()).toLocal8Bit();
    if (dellUtente.isEmpty()) {
        qunsetenv("QT_SCALE_FACTOR");
    } else {
        qputenv("QT_SCALE_FACTOR", dellUtente);
    }
    Argomenti argomenti({"trevalo", "--lavagna", "-platform", piattaforma, "-reverse"});
    ingrandisciPerLaLavagna(argomenti.argc, argomenti.argv());
    const double fattore = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    {
        QApplication app(argomenti.argc, argomenti.argv());
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(QApplication::arguments(), QStringList({"trevalo", "--lavagna"}));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft); // "-reverse" reached it
        QCOMPARE(argomentoSconosciuto(QApplication::arguments()), QString());

        QMenuBar barra;
        barra.addAction(QStringLiteral("Nuovo"));
        const QSize progetto = layout_tavola::AreaProgetto + QSize(0, barra.sizeHint().height());
        const double pixel = QGuiApplication::primaryScreen()->devicePixelRatio();
        QCOMPARE(pixel, fattoreLavagna(QSize(1920, 1080), progetto));
        QCOMPARE(pixel, fattore * desktop / 100);
        const QSizeF occupato = QSizeF(progetto) * pixel;
        QVERIFY2(
            occupato.width() <= 1920 && occupato.height() <= 1080,
            qPrintable(QStringLiteral("%1 x %2").arg(occupato.width()).arg(occupato.height())));
        QVERIFY2(occupato.height() > 1080 - 0.01 * progetto.height(),
                 qPrintable(QStringLiteral("only %1 of 1080 rows").arg(occupato.height())));
    }
    qunsetenv("QT_SCALE_FACTOR");
}

QTEST_APPLESS_MAIN(TestLavagna)
#include "test_lavagna.moc"

// The pictures the game embeds and the two sound files beside it.

#include "race/board/tema.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

// What formato() finds out about one picture. The two flags start true because the scan only ever
// clears them.
struct Formato {
    // Distinct RGB values among the pixels that are not fully transparent.
    int colori = 0;
    int trasparenti = 0;
    // Stays true while each pixel is either fully opaque or fully transparent.
    bool mascheraBinaria = true;
    bool angoliTrasparenti = true;
};

// Scans the pixels once, then looks at the corners. The corner positions are fixed at 0 and 31, so
// the picture must be 32 x 32; immagini() compares the size before it calls this.
Formato formato(const QImage& img) {
    Formato f;
    QSet<QRgb> colori;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int a = qAlpha(p);
            if (a != 0 && a != 255) {
                f.mascheraBinaria = false;
            }
            if (a == 0) {
                ++f.trasparenti;
            } else {
                // The mask drops the alpha byte, so one colour at two opacities counts once. Fully
                // transparent pixels are left out because the colour stored under them is never
                // seen.
                colori.insert(p & 0xFFFFFF);
            }
        }
    }
    f.colori = int(colori.size());
    for (const QPoint c : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
        f.angoliTrasparenti = f.angoliTrasparenti && qAlpha(img.pixel(c)) == 0;
    }
    return f;
}

// The header and length of a PCM WAV file.
struct Wav {
    // Set only at the very end of leggiWav(), so each early return leaves it false and the other
    // fields must not be relied on.
    bool valido = false;
    int formato = 0, canali = 0, frequenza = 0, bit = 0;
    double secondi = 0;
    // Largest absolute sample value over all channels.
    int picco = 0;
};

// Walks the chunks of the file, keeps the fields of "fmt " and the bytes of "data", and skips
// chunks of other kinds. Length and peak are worked out after the walk, so they do not depend on
// the order of the chunks.
Wav leggiWav(const QString& path) {
    Wav w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return w;
    }
    const QByteArray d = f.readAll();
    // A RIFF file opens with 12 bytes: "RIFF", a 4-byte length, then "WAVE". The first chunk
    // follows at offset 12.
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") {
        return w;
    }
    qsizetype pos = 12;
    QByteArray dati;
    // A chunk header takes 8 bytes, 4 of name and 4 of length, so the walk ends when fewer than 8
    // remain.
    while (pos + 8 <= d.size()) {
        const QByteArray id = d.mid(pos, 4);
        const auto len = qFromLittleEndian<quint32>(d.constData() + pos + 4);
        const char* c = d.constData() + pos + 8;
        if (id == "fmt ") {
            w.formato = qFromLittleEndian<quint16>(c);
            w.canali = qFromLittleEndian<quint16>(c + 2);
            w.frequenza = int(qFromLittleEndian<quint32>(c + 4));
            w.bit = qFromLittleEndian<quint16>(c + 14);
        } else if (id == "data") {
            dati = d.mid(pos + 8, len);
        }
        // Chunks are padded to an even length, and the padding byte is not counted in len. A chunk
        // of 5 bytes moves pos on by 8 + 5 + 1 = 14; without the last term the next name would be
        // read one byte early.
        pos += 8 + len + (len & 1);
    }
    // Format 1 is plain PCM. The peak loop below reads two bytes per sample, which holds only for
    // 16 bits.
    if (w.formato != 1 || w.bit != 16 || w.canali < 1 || dati.isEmpty()) {
        return w;
    }
    const auto campioni = dati.size() / 2;
    // The samples of all channels are interleaved, hence the division by the channel count: 88200
    // samples in stereo at 44100 Hz last 1 second.
    w.secondi = double(campioni) / w.canali / w.frequenza;
    for (qsizetype i = 0; i < campioni; ++i) {
        // Widened to int before taking the absolute value, because 32768, the magnitude of the
        // lowest sample, does not fit in 16 bits.
        w.picco =
            std::max(w.picco, std::abs(int(qFromLittleEndian<qint16>(dati.constData() + 2 * i))));
    }
    w.valido = true;
    return w;
}

} // namespace

class TestImmaginiSuoni : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, and runs none of them if it fails.
    void initTestCase() {
        // The pictures for denser screens, as the program finds them beside itself.
        QVERIFY(QResource::registerResource(TREVALO_BINARY_DIR "/immagini-dense.rcc"));
    }
    void immagini_data();
    void immagini();
    void stessaImmagineOgniDieciCaselle();
    void nitideAOgniDensita_data();
    void nitideAOgniDensita();
    void semaforoChiaroSoloNellaTinta();
    void dadoComeDescritto();
    void iconeInstallateComeIlDado();
    void suoni_data();
    void suoni();
};

// One row per picture, named by its path: ten for each of five boards, then three single ones. Qt
// Test calls immagini() once for each row.
void TestImmaginiSuoni::immagini_data() {
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<bool>("coprente"); // the picture covers the whole icon

    const QSet<QString> coprenti = {":/segnali/06.png", ":/attrezzi/09.png", ":/icone/dado.png"};
    for (int tavola = 1; tavola <= 5; ++tavola) {
        const Tema tema(tavola);
        for (int n = 1; n <= 10; ++n) {
            // Squares 11 to 20 stand for the whole board, since the pictures repeat every ten
            // squares. The first ten are avoided because square 1 of board 2 has a picture of its
            // own, which gets its own row below.
            const QString p = tema.percorso(n + 10);
            QTest::newRow(qPrintable(p)) << p << coprenti.contains(p);
        }
    }
    QTest::newRow(":/segnali/01-chiaro.png") << Tema(2).percorso(1) << false;
    QTest::newRow(":/icone/smiley.png") << ":/icone/smiley.png" << false;
    QTest::newRow(":/icone/dado.png") << ":/icone/dado.png" << true;
}

void TestImmaginiSuoni::immagini() {
    QFETCH(QString, percorso);
    QFETCH(bool, coprente);
    const QImage img(percorso);
    QVERIFY2(!img.isNull(), qPrintable(percorso));
    // Must come before formato(), which reads the corners at fixed positions.
    QCOMPARE(img.size(), QSize(32, 32));
    const Formato f = formato(img.convertToFormat(QImage::Format_ARGB32));
    QVERIFY2(f.colori <= 16, qPrintable(QString("%1 colours").arg(f.colori)));
    QVERIFY(f.mascheraBinaria);
    if (coprente) {
        QCOMPARE(f.trasparenti, 0);
    } else {
        QVERIFY(f.angoliTrasparenti); // a transparent background
    }
}

void TestImmaginiSuoni::stessaImmagineOgniDieciCaselle() {
    for (int tavola = 1; tavola <= 5; ++tavola) {
        const Tema tema(tavola);
        QSet<QString> diverse;
        for (int n = 1; n <= 10; ++n) {
            const QImage base = tema.immagine(n + 10).forDensity(1).toImage();
            QCOMPARE(tema.immagine(n + 20).forDensity(1).toImage(), base);
            // Board 2 shows a lighter picture on square 1, so that square alone is not expected to
            // match squares 11 and 21.
            if (!(tavola == 2 && n == 1)) {
                QCOMPARE(tema.immagine(n).forDensity(1).toImage(), base);
            }
            // Collects paths, not pixels: the count below shows that ten different files are
            // named.
            diverse.insert(tema.percorso(n + 10));
        }
        QCOMPARE(diverse.size(), 10); // ten pictures per board
    }
}

// The side is 32 times the density, rounded: 1.25 gives 40, and 4/3 gives 42.67, so 43.
void TestImmaginiSuoni::nitideAOgniDensita_data() {
    QTest::addColumn<double>("densita");
    QTest::addColumn<int>("lato"); // device pixels
    QTest::newRow("125 %") << 1.25 << 40;
    QTest::newRow("150 %") << 1.5 << 48;
    QTest::newRow("175 %") << 1.75 << 56;
    QTest::newRow("200 %") << 2.0 << 64;
    QTest::newRow("300 %") << 3.0 << 96;
    QTest::newRow("133 %, between two renderings") << 4.0 / 3 << 43;
}

void TestImmaginiSuoni::nitideAOgniDensita() {
    // Above 100 % every picture is drawn at the device's own size, from the same drawing:
    // brought back down to 32 x 32 it looks like the 32 x 32 icon.
    QFETCH(double, densita);
    QFETCH(int, lato);
    // The order matters for reading a failure, which reports an index in this list: 0 to 2 are
    // these three, then ten per board. Index 14 is board 2, square 12.
    QList<platform::Picture> tutte = {immagineSmiley(), immagineDado(), Tema(2).immagine(1)};
    for (int tavola = 1; tavola <= 5; ++tavola) {
        for (int n = 11; n <= 20; ++n) {
            tutte << Tema(tavola).immagine(n);
        }
    }
    for (const platform::Picture& p : tutte) {
        const QPixmap grande = p.forDensity(densita);
        QCOMPARE(grande.size(), QSize(lato, lato));
        QCOMPARE(grande.deviceIndependentSize().toSize(), QSize(32, 32));
        if (lato % 8 != 0) {
            continue; // scaled from the next rendering up: its size is what counts
        }
        const QImage piccola = grande.toImage()
                                   .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_ARGB32);
        const QImage icona = p.forDensity(1).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icona.size(), QSize(32, 32));
        long scarto = 0;
        int punti = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb a = icona.pixel(x, y), b = piccola.pixel(x, y);
                // Only pixels solid in both are compared. Along the outline, smooth scaling blends
                // the picture with its transparent background, and that would count as a
                // difference.
                if (qAlpha(a) == 255 && qAlpha(b) > 200) {
                    scarto += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b));
                    ++punti;
                }
            }
        }
        // Enough pixels for the average to mean something, and never a division by zero below.
        QVERIFY(punti > 100);
        // The same picture comes within 90 of its icon; two different pictures differ by
        // more than 120.
        QVERIFY2(scarto / punti < 105, qPrintable(QString("picture %1 differs from its icon by %2")
                                                      .arg(&p - tutte.data())
                                                      .arg(scarto / punti)));
    }
}

// Compares the two lights pixel by pixel: where they differ, both pixels must be opaque greys and
// the one on square 1 the lighter.
void TestImmaginiSuoni::semaforoChiaroSoloNellaTinta() {
    // Square 1 of the road-signs board: the same traffic light, with lighter greys only.
    const Tema segnali(2);
    const QImage chiaro =
        segnali.immagine(1).forDensity(1).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage normale =
        segnali.immagine(11).forDensity(1).toImage().convertToFormat(QImage::Format_ARGB32);
    int diversi = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb a = chiaro.pixel(x, y);
            const QRgb b = normale.pixel(x, y);
            if (a == b) {
                continue;
            }
            ++diversi;
            // A grey has three equal channels, so comparing red alone is enough to tell which one
            // is lighter.
            const bool grigi = qRed(a) == qGreen(a) && qGreen(a) == qBlue(a) &&
                               qRed(b) == qGreen(b) && qGreen(b) == qBlue(b);
            QVERIFY2(grigi && qAlpha(a) == 255 && qAlpha(b) == 255 && qRed(a) > qRed(b),
                     qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
    }
    // Two identical pictures would pass the loop without a single check, so a minimum of changed
    // pixels is required.
    QVERIFY(diversi > 20);
}

void TestImmaginiSuoni::dadoComeDescritto() {
    // The start screen's die: a white face showing three, a one-pixel black border all round,
    // three round navy pips from the lower left corner to the upper right, nothing transparent.
    const QImage dado =
        immagineDado().forDensity(1).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(dado.size(), QSize(32, 32));
    // Each step checks one pixel on each of the four sides. qRgb() sets alpha to 255, so the
    // border is proved opaque as well as black.
    for (int i = 0; i < 32; ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i)}) {
            QVERIFY2(dado.pixel(p) == qRgb(0, 0, 0),
                     qPrintable(QString("border pixel %1,%2").arg(p.x()).arg(p.y())));
        }
    }
    // The pips: the blue pixels (navy, and any glint on it), gathered by 4-connection.
    const auto blu = [&dado](QPoint q) {
        const QRgb c = dado.pixel(q);
        return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60;
    };
    QList<QList<QPoint>> pips;
    // Pixels already given to a pip, stored as y * 32 + x, which is unique while x stays below 32.
    QSet<int> visti;
    int bianchi = 0;
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            QVERIFY(qAlpha(dado.pixel(x, y)) == 255);
            bianchi += dado.pixel(x, y) == qRgb(255, 255, 255);
            if (!blu(QPoint(x, y)) || visti.contains(y * 32 + x)) {
                continue;
            }
            QList<QPoint> pip, daVedere = {QPoint(x, y)};
            // Marked when queued, not when taken out. Otherwise a pixel with several blue
            // neighbours could be queued more than once and counted twice in its pip.
            visti.insert(y * 32 + x);
            while (!daVedere.isEmpty()) {
                const QPoint q = daVedere.takeLast();
                pip << q;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = q + d;
                    // The bounds test comes first so that blu() never reads outside the picture.
                    if (dado.rect().contains(n) && blu(n) && !visti.contains(n.y() * 32 + n.x())) {
                        visti.insert(n.y() * 32 + n.x());
                        daVedere << n;
                    }
                }
            }
            pips << pip;
        }
    }
    // The inside is 30 x 30, 900 pixels, and more than 450 of them must be pure white.
    QVERIFY2(bianchi > 30 * 30 / 2, qPrintable(QString("%1 white pixels").arg(bianchi)));
    QCOMPARE(pips.size(), 3);
    QList<QPointF> centri;
    for (const QList<QPoint>& pip : pips) {
        QRect box;
        QPointF somma;
        int navy = 0;
        for (const QPoint q : pip) {
            box |= QRect(q, QSize(1, 1));
            somma += q;
            navy += (dado.pixel(q) & 0xFFFFFF) == 0x000080;
        }
        // More than three quarters must be exactly navy, which leaves room for a glint: in a pip
        // of 40 pixels, at least 31.
        QVERIFY2(navy * 4 > int(pip.size()) * 3, "the pips are navy");
        // Round: as wide as tall, and filling about as much of its box as a disc does.
        QVERIFY2(std::abs(box.width() - box.height()) <= 1 && box.width() >= 5,
                 qPrintable(QString("pip %1 x %2").arg(box.width()).arg(box.height())));
        // A disc fills pi / 4 of its box, about 0.79, while a full square fills 1.0 and falls
        // outside the range.
        const double pieno = double(pip.size()) / (box.width() * box.height());
        QVERIFY2(pieno > 0.6 && pieno < 0.9, qPrintable(QString::number(pieno)));
        centri << somma / double(pip.size());
    }
    // The scan runs from the top down, so the upper right pip is found first. Sorting by x puts
    // the lower left one first, as the checks by index below expect.
    std::sort(centri.begin(), centri.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    for (const QPointF& c : centri) {
        // y grows downwards, so on the diagonal from lower left, 0,31, to upper right, 31,0, x + y
        // is 31. The centre, 15.5,15.5, gives 31 too.
        QVERIFY2(std::abs(c.x() + c.y() - 31) < 2.5,
                 qPrintable(QString("pip at %1,%2").arg(c.x()).arg(c.y()))); // on the diagonal
    }
    QVERIFY(centri[0].x() < 10 && centri[0].y() > 21); // lower left
    QVERIFY(std::abs(centri[1].x() - 15.5) < 2.5);     // centre
    QVERIFY(centri[2].x() > 21 && centri[2].y() < 10); // upper right
}

void TestImmaginiSuoni::iconeInstallateComeIlDado() {
    // The program's icons that the package installs are rendered from the same die: at 32
    // pixels the very icon of the start screen, and larger ones that look like it brought down
    // (an icon left from an earlier die fails here).
    const QImage dado =
        immagineDado().forDensity(1).toImage().convertToFormat(QImage::Format_ARGB32);
    for (const int lato : {32, 48, 64, 128, 256}) {
        const QString file =
            QStringLiteral(TREVALO_SOURCE_DIR "/packaging/icons/dado-%1.png").arg(lato);
        const QImage icona(file);
        // A file that cannot be loaded gives a null image of size 0 x 0, so it fails here with its
        // name.
        QVERIFY2(icona.size() == QSize(lato, lato), qPrintable(file));
        const QImage piccola = icona.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_ARGB32);
        if (lato == 32) {
            QCOMPARE(piccola, dado);
            continue;
        }
        long scarto = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb a = dado.pixel(x, y), b = piccola.pixel(x, y);
                // No alpha filter is needed here, unlike in nitideAOgniDensita(): the die is
                // opaque all over, so all 1024 pixels count.
                scarto += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
            }
        }
        // Drawn on the pixel grid, a whole multiple of 32 comes down to the icon itself.
        const long limite = lato % 32 == 0 ? 5 : 45;
        QVERIFY2(scarto / (32 * 32) < limite,
                 qPrintable(QString("%1 differs from the die by %2").arg(file).arg(scarto / 1024)));
    }
}

// The shortest and longest length accepted for each sound, in seconds, both ends included.
void TestImmaginiSuoni::suoni_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("minimo");
    QTest::addColumn<double>("massimo");
    QTest::newRow("dice rattle") << "dado.wav" << 0.3 << 0.8;
    QTest::newRow("fanfare") << "vinto.wav" << 1.0 << 2.0;
}

void TestImmaginiSuoni::suoni() {
    QFETCH(QString, file);
    QFETCH(double, minimo);
    QFETCH(double, massimo);
    const Wav w = leggiWav(QStringLiteral(TREVALO_SOURCE_DIR "/suoni/") + file);
    // Checked first, since an unreadable or unsupported file leaves the remaining fields without
    // meaning.
    QVERIFY(w.valido);
    QCOMPARE(w.bit, 16);
    QVERIFY(w.frequenza == 44100 || w.frequenza == 48000);
    QVERIFY2(w.secondi >= minimo && w.secondi <= massimo, qPrintable(QString::number(w.secondi)));
    // A peak at full scale, 32767 or the 32768 of the lowest sample, is taken as clipping; one of
    // 8000 or less, about a quarter of full scale, as too quiet.
    QVERIFY2(w.picco < 32767 && w.picco > 8000,
             qPrintable(QString::number(w.picco))); // no clipping
}

// Supplies main() with the application object that must exist before any QPixmap is used.
QTEST_MAIN(TestImmaginiSuoni)
#include "test_immagini_suoni.moc"

/*
 * Turns a board number and a square number into the picture to draw and the Italian words for it.
 * The constructor fixes the board and its folder; percorso() then builds a resource path from the
 * square, and immagine() passes that path to immagineDa(), which derives the pattern for the
 * larger renderings. nome() and nomeTavola() read parallel tables instead. The smiley and the die
 * take the same route from fixed paths, and iconaFinestra() makes a QIcon from such a picture.
 */
#include "race/board/tema.h"

#include <QStringList>

namespace {

// The order is the board number minus 1, the same as in NomiTavole and Nomi, so a board added or
// moved in one list must change in all three.
const QStringList Cartelle = {QStringLiteral("animali"), QStringLiteral("segnali"),
                              QStringLiteral("attrezzi"), QStringLiteral("cibo"),
                              QStringLiteral("halloween")};
constexpr int TavolaSegnali = 2;

// Each board by what its pictures show.
const QStringList NomiTavole = {
    QStringLiteral("tavola degli animali"), QStringLiteral("tavola dei segnali stradali"),
    QStringLiteral("tavola degli attrezzi"), QStringLiteral("tavola del cibo"),
    QStringLiteral("tavola di Halloween")};

// What each board's ten pictures show, as a pupil would say it.
const QStringList Nomi[] = {
    {QStringLiteral("gatto"), QStringLiteral("orsacchiotto"), QStringLiteral("pesci"),
     QStringLiteral("bruco"), QStringLiteral("uccellino rosso"), QStringLiteral("cammello"),
     QStringLiteral("cane"), QStringLiteral("farfalla"), QStringLiteral("dinosauro"),
     QStringLiteral("pesce arcobaleno")},
    {QStringLiteral("semaforo"), QStringLiteral("automobile"), QStringLiteral("cono"),
     QStringLiteral("stop"), QStringLiteral("strada sdrucciolevole"), QStringLiteral("strada"),
     QStringLiteral("divieto"), QStringLiteral("transenna"), QStringLiteral("parcheggio"),
     QStringLiteral("parchimetro")},
    {QStringLiteral("sega e martello"), QStringLiteral("chiave inglese"),
     QStringLiteral("martello"), QStringLiteral("coltellino"), QStringLiteral("forbici"),
     QStringLiteral("cacciavite e martello"), QStringLiteral("cazzuola"),
     QStringLiteral("attrezzi appesi"), QStringLiteral("pannello degli attrezzi"),
     QStringLiteral("trapano")},
    {QStringLiteral("mela"), QStringLiteral("arancia"), QStringLiteral("banana"),
     QStringLiteral("ciliegie"), QStringLiteral("pesca"), QStringLiteral("pizza"),
     QStringLiteral("hamburger"), QStringLiteral("anguria"), QStringLiteral("ananas"),
     QStringLiteral("torta")},
    {QStringLiteral("strega"), QStringLiteral("pipistrello"), QStringLiteral("fantasma"),
     QStringLiteral("zucca"), QStringLiteral("mano di mostro"), QStringLiteral("strega"),
     QStringLiteral("lapide"), QStringLiteral("strega in picchiata"), QStringLiteral("pipistrello"),
     QStringLiteral("fantasma")},
};

// The sizes each picture is rendered at beside its 32 x 32 icon, in a folder named after the
// size: 125 %, 150 %, 175 %, 200 %, 250 % and 300 % (tools/render_pictures.py).
const QList<int> Densita = {40, 48, 56, 64, 80, 96};

// ":/animali/04.png" and its larger renderings ":/animali/<size>/04.png".
platform::Picture immagineDa(const QString& percorso) {
    // For ":/animali/04.png" the last slash is at 9: left(9) gives ":/animali" and mid(9) gives
    // "/04.png", slash included, so the pattern becomes ":/animali/%1/04.png".
    const qsizetype barra = percorso.lastIndexOf(QLatin1Char('/'));
    return {percorso, QSize(32, 32),
            percorso.left(barra) + QStringLiteral("/%1") + percorso.mid(barra), Densita};
}

} // namespace

// The number must be 1 to 5, as nothing checks it before it becomes an index.
Tema::Tema(int numeroTavola) : numero_(numeroTavola), cartella_(Cartelle.at(numeroTavola - 1)) {}

// Only square 1 takes the special file; squares 11 and 21 of that board use "01.png".
QString Tema::percorso(int casella) const {
    // The traffic light of the first square of the road-signs board has a lighter grey.
    if (numero_ == TavolaSegnali && casella == 1) {
        return QStringLiteral(":/segnali/01-chiaro.png");
    }
    // Subtracting 1 before the remainder keeps square 10 at 10 rather than 0; square 23 gives 3,
    // padded below to "03.png".
    const int n = (casella - 1) % 10 + 1;
    return QStringLiteral(":/%1/%2.png").arg(cartella_).arg(n, 2, 10, QLatin1Char('0'));
}

QString Tema::nome(int casella) const {
    // The index starts at 0 here, so square 23 reads entry 2. Names can repeat within a board
    // ("strega" on the last one), so they don't identify a picture.
    return Nomi[numero_ - 1].at((casella - 1) % 10);
}

QString Tema::nomeTavola() const {
    return NomiTavole.at(numero_ - 1);
}

platform::Picture Tema::immagine(int casella) const {
    return immagineDa(percorso(casella));
}

platform::Picture immagineSmiley() {
    return immagineDa(QStringLiteral(":/icone/smiley.png"));
}

platform::Picture immagineDado() {
    return immagineDa(QStringLiteral(":/icone/dado.png"));
}

QIcon iconaFinestra(const platform::Picture& immagine) {
    QIcon icona(immagine.forDensity(1));
    // A ratio of 1 would add nothing denser than the pixmap already in the icon.
    if (const QPixmap doppia = immagine.forDensity(2); doppia.devicePixelRatio() > 1) {
        icona.addPixmap(doppia); // where the pictures for denser screens are there
    }
    return icona;
}

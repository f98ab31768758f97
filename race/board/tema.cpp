#include "race/board/tema.h"

#include <QImageReader>
#include <QPixmapCache>
#include <QStringList>

namespace {
const QStringList Cartelle = {QStringLiteral("animali"), QStringLiteral("segnali"),
                              QStringLiteral("attrezzi"), QStringLiteral("cibo"),
                              QStringLiteral("halloween")};
constexpr int TavolaSegnali = 2;

// A picture of ours, decoded once and then kept in the shared pixmap cache. It is read as PNG
// and nothing else: a reader left to guess the format first loads every image plugin there is
// (SVG, JPEG, GIF, ICO and their libraries), a few milliseconds before the start screen shows.
QString chiave(const QString& percorso) {
    return QStringLiteral("trevalo:") + percorso;
}

QPixmap png(const QString& percorso) {
    QPixmap immagine;
    const QString chiave = ::chiave(percorso);
    if (!QPixmapCache::find(chiave, &immagine)) {
        QImageReader lettore(percorso, "png");
        lettore.setAutoDetectImageFormat(false);
        immagine = QPixmap::fromImageReader(&lettore);
        QPixmapCache::insert(chiave, immagine);
    }
    return immagine;
}
} // namespace

Tema::Tema(int numeroTavola) : numero_(numeroTavola), cartella_(Cartelle.at(numeroTavola - 1)) {}

QString Tema::percorso(int casella) const {
    // The traffic light of the first square of the road-signs board has a lighter grey.
    if (numero_ == TavolaSegnali && casella == 1) {
        return QStringLiteral(":/segnali/01-chiaro.png");
    }
    const int n = (casella - 1) % 10 + 1;
    return QStringLiteral(":/%1/%2.png").arg(cartella_).arg(n, 2, 10, QLatin1Char('0'));
}

QPixmap Tema::immagine(int casella) const {
    return png(percorso(casella));
}

QPixmap immagineSmiley() {
    return png(QStringLiteral(":/icone/smiley.png"));
}
QPixmap immagineDado() {
    return png(QStringLiteral(":/icone/dado.png"));
}

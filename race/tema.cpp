#include "race/tema.h"

#include <QStringList>

namespace {
const QStringList Cartelle = {QStringLiteral("animali"), QStringLiteral("segnali"),
                              QStringLiteral("attrezzi"), QStringLiteral("cibo"),
                              QStringLiteral("halloween")};
constexpr int TavolaSegnali = 2;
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
    // QPixmap keeps what it loads from a file in the shared pixmap cache.
    return QPixmap(percorso(casella));
}

QPixmap immagineSmiley() {
    return QPixmap(QStringLiteral(":/icone/smiley.png"));
}
QPixmap immagineDado() {
    return QPixmap(QStringLiteral(":/icone/dado.png"));
}

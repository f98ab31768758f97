#pragma once

// The dotted focus mark, read from the painted pixels: a control painted without and with the
// keyboard's focus differs only on a dotted frame 4 pixels inside its edges, drawn in the ink
// of its text, with dots along each of the four sides.

#include <QImage>
#include <QRect>
#include <QString>

namespace prova {

// What is wrong with the mark between the two paintings; empty when it is as it should be.
inline QString corniceDelFuoco(const QImage& senza, const QImage& con, QRgb inchiostro) {
    if (senza.size() != con.size()) {
        return QStringLiteral("the two paintings differ in size");
    }
    const QRect cornice(QPoint(4, 4), QPoint(con.width() - 5, con.height() - 5));
    int lati[4] = {}; // the dots on the top, bottom, left and right sides
    for (int y = 0; y < con.height(); ++y) {
        for (int x = 0; x < con.width(); ++x) {
            if (con.pixel(x, y) == senza.pixel(x, y)) {
                continue;
            }
            const bool sopra = y == cornice.top(), sotto = y == cornice.bottom();
            const bool sinistra = x == cornice.left(), destra = x == cornice.right();
            if (!cornice.contains(x, y) || !(sopra || sotto || sinistra || destra) ||
                (con.pixel(x, y) & 0xFFFFFF) != (inchiostro & 0xFFFFFF)) {
                return QStringLiteral("(%1,%2) changed off the dotted frame").arg(x).arg(y);
            }
            lati[0] += sopra;
            lati[1] += sotto;
            lati[2] += sinistra;
            lati[3] += destra;
        }
    }
    const int minimi[4] = {cornice.width() / 3 - 1, cornice.width() / 3 - 1,
                           cornice.height() / 3 - 1, cornice.height() / 3 - 1}; // one in 3
    for (int lato = 0; lato < 4; ++lato) {
        if (lati[lato] < minimi[lato]) {
            return QStringLiteral("side %1 of the frame has %2 dots, not %3 or more")
                .arg(lato)
                .arg(lati[lato])
                .arg(minimi[lato]);
        }
    }
    return {};
}

} // namespace prova

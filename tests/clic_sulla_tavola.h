#pragma once

// The moves of partita_scritta.h played on a board screen, each a click on its control, as a
// keyboard or a screen reader presses it (for the mouse's own path, see tavola_di_prova.h).

#include "partita_scritta.h"
#include "platform/widgets/graphical_button.h"
#include "platform/widgets/standard_button.h"
#include "race/board/schermo_tavola.h"
#include "race/board/superficie_tavola.h"

#include <QAbstractButton>

namespace prova {

inline Azioni clicSu(SchermoTavola& t) {
    return {[&t] { t.bottoneLancio()->click(); },
            [&t] { t.superficie()->casellaDiPartenza()->click(); },
            [&t] { t.bottoneVittoria()->click(); }, [&t](int i) { t.casella(i)->click(); }};
}

// The squares a board shows in a player's colour, e.g. "R4 V2", in square order; "?i" for a
// square neither grey nor a player's.
inline QString caselleMostrate(const SchermoTavola& t) {
    QStringList out;
    for (int i = 1; i <= NumeroCaselle; ++i) {
        const Rgb c = t.casella(i)->faceColour();
        if (c == colori::Rosso) {
            out << QStringLiteral("R%1").arg(i);
        } else if (c == colori::Verde) {
            out << QStringLiteral("V%1").arg(i);
        } else if (c != colori::Grigio) {
            out << QStringLiteral("?%1").arg(i);
        }
    }
    return out.join(QLatin1Char(' '));
}

// A colour as the tests write it: R, V, - for grey, or its hex digits.
inline QString nomeColore(Rgb c) {
    return c == colori::Rosso    ? QStringLiteral("R")
           : c == colori::Verde  ? QStringLiteral("V")
           : c == colori::Grigio ? QStringLiteral("-")
                                 : QString::number(c, 16);
}

} // namespace prova

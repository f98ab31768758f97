#pragma once

// A race written as a line of moves, so that a case reads like the game:
//   "R L41 C4 P"  red moves first; red rolls number 4 with sign draw 1; red clicks square 4;
//                 green clicks the start box.
// Moves: L<n><s> roll with number draw n (0-5) and sign draw s (0-2), C<i> click square i,
// P click the start box, W click the win button. The first word, R or V, names the first mover.

#include "banco_prova.h"
#include "race/rules/corsa.h"

#include <QStringList>

#include <functional>

namespace prova {

// What a script does on the board: by default the rule calls; a screen test clicks instead.
struct Azioni {
    std::function<void()> lancio, partenza, vittoria;
    std::function<void(int)> casella;
};

// The rule calls; an accepted win claim logs its winner: "vince R" or "vince V".
inline Azioni azioniDi(Banco& banco, Corsa& c) {
    const auto vittoria = [&banco, &c] {
        if (const auto vincitore = c.DichiaraVittoria()) {
            banco.registro.eventi << (*vincitore == Giocatore::Rosso ? QStringLiteral("vince R")
                                                                     : QStringLiteral("vince V"));
        }
    };
    return {[&c] { c.EseguiLancio(); }, [&c] { c.ScegliPartenza(); }, vittoria,
            [&c](int i) { c.ScegliCasella(i); }};
}

// Plays moves on a race already under way: "L40 C4 P ...".
inline void giocaMosse(Banco& banco, const Azioni& a, const QStringList& mosse) {
    for (const QString& m : mosse) {
        switch (m.at(0).toLatin1()) {
        case 'L':
            banco.estrai(m.mid(1, 1).toInt(), 6);
            banco.estrai(m.mid(2, 1).toInt(), 3);
            a.lancio();
            break;
        case 'C':
            a.casella(m.mid(1).toInt());
            break;
        case 'P':
            a.partenza();
            break;
        case 'W':
            a.vittoria();
            break;
        default:
            qFatal("unknown move %s", qPrintable(m));
        }
    }
}

inline void giocaMosse(Banco& banco, const Azioni& a, const QString& mosse) {
    giocaMosse(banco, a, mosse.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

// Starts the race (background draw 0, first mover R or V) and plays the moves.
inline void gioca(Banco& banco, const std::function<void()>& nuovaPartita, const Azioni& a,
                  const QString& script) {
    const QStringList mosse = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    banco.estrai(0, 18);
    banco.estrai(mosse.value(0) == QLatin1String("R") ? 1 : 0, 2);
    nuovaPartita();
    giocaMosse(banco, a, mosse.mid(1));
}

inline void gioca(Banco& banco, Corsa& c, const QString& script) {
    gioca(
        banco, [&c] { c.NuovaPartita(); }, azioniDi(banco, c), script);
}

// The squares in a player's colour, e.g. "R4 V2", in square order.
inline QString caselleColorate(const StatoCorsa& s) {
    QStringList out;
    for (int i = 1; i <= NumeroCaselle; ++i) {
        if (s.rosso.casella == i) {
            out << QStringLiteral("R%1").arg(i);
        }
        if (s.verde.casella == i) {
            out << QStringLiteral("V%1").arg(i);
        }
    }
    return out.join(QLatin1Char(' '));
}

// The dice as "sign|number": "+|3", "-|0", "|" when blank.
inline QString dadiScritti(const Dadi& d) {
    const QString segno = d.segno == Segno::Piu    ? QStringLiteral("+")
                          : d.segno == Segno::Meno ? QStringLiteral("-")
                                                   : QString();
    return segno + QLatin1Char('|') + (d.numero ? QString::number(*d.numero) : QString());
}

// A player as a letter, "-" for none.
inline QString lettera(std::optional<Giocatore> g) {
    return !g                       ? QStringLiteral("-")
           : *g == Giocatore::Rosso ? QStringLiteral("R")
                                    : QStringLiteral("V");
}

} // namespace prova

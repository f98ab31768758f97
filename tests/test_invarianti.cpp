// Many long random games on seeded dice: after every operation, accepted or refused, the race
// must still be a race.

#include "banco_prova.h"
#include "race/corsa.h"

#include <QtTest>

#include <random>

using namespace prova;

namespace {

struct Giocatore {
    qint16 pos;
    Rgb colore;
    bool gettone;
};

// Returns the first broken invariant, or an empty text.
QString controlla(const Corsa& c, bool vintaDalMover) {
    const VistaCorsa& v = c.vista();
    const bool muoveRosso = c.TurnoRosso() == Corsa::Vero;
    if (c.TurnoRosso() != Corsa::Vero && c.TurnoRosso() != Corsa::Falso) {
        return "TurnoRosso is neither -1 nor 0";
    }
    const Giocatore rosso{c.PosRosso(), colori::Rosso, v.gettoneRossoVisibile};
    const Giocatore verde{c.PosVerde(), colori::Verde, v.gettoneVerdeVisibile};
    const Giocatore& mover = muoveRosso ? rosso : verde;
    const Giocatore& altro = muoveRosso ? verde : rosso;

    for (const Giocatore* g : {&rosso, &verde}) {
        if (g->pos < 0 || g->pos > 35) {
            return QString("position %1 out of 0..35").arg(g->pos);
        }
    }
    if (rosso.pos == verde.pos && rosso.pos != 0) {
        return QString("both players on %1").arg(rosso.pos);
    }
    if (altro.pos > 30) {
        return "the player waiting for the turn is past 30";
    }
    if (v.lancioAbilitato && mover.pos > 30) {
        return "ready to roll past 30";
    }
    for (const Giocatore* g : {&rosso, &verde}) {
        int quante = 0;
        int dove = 0;
        for (int i = 1; i <= 30; ++i) {
            if (v.coloreCasella[i] == g->colore) {
                ++quante;
                dove = i;
            } else if (v.coloreCasella[i] != colori::Grigio &&
                       v.coloreCasella[i] != colori::Rosso && v.coloreCasella[i] != colori::Verde) {
                return QString("square %1 has a stray colour").arg(i);
            }
        }
        if (quante > 1) {
            return "a player has two squares";
        }
        // The square shows where a player stands, except for the mover between roll and click.
        const bool inAttesa = g == &mover && !v.lancioAbilitato;
        if (!inAttesa && quante == 1 && dove != g->pos) {
            return QString("square %1 coloured but the player stands on %2").arg(dove).arg(g->pos);
        }
        if (!inAttesa && quante == 0 && g->pos != 0) {
            return QString("player on %1 without a square").arg(g->pos);
        }
        if (g->gettone && quante == 1) {
            return "token in the start box and a square";
        }
        if (!g->gettone && quante == 0 && !(g == &mover && vintaDalMover)) {
            return "no token and no square";
        }
    }
    if (v.coloreDadi != mover.colore) {
        return "dice not in the mover's colour";
    }
    if (v.lancioAbilitato && !(v.dadoSegno.isEmpty() && v.dadoNumero.isEmpty())) {
        return "dice not blank while ready to roll";
    }
    if (v.casellaZeroVisibile) {
        return "square 0 shown";
    }
    return {};
}

} // namespace

class TestInvarianti : public QObject {
    Q_OBJECT

private slots:
    void partiteCasuali();
};

void TestInvarianti::partiteCasuali() {
    constexpr int Semi = 40;
    constexpr int OperazioniPerSeme = 5000;
    long controlli = 0;
    long accettate = 0;
    long vittorie = 0;

    for (int seme = 1; seme <= Semi; ++seme) {
        Banco banco;
        banco.seme(static_cast<std::uint64_t>(seme));
        std::mt19937 scelta(static_cast<unsigned>(seme) * 7919u);
        Corsa c;
        c.NuovaPartita();
        bool vinta = false;

        for (int n = 0; n < OperazioniPerSeme; ++n) {
            const bool muoveRosso = c.TurnoRosso() == Corsa::Vero;
            const qint16 pos = muoveRosso ? c.PosRosso() : c.PosVerde();
            const auto primaMessaggi = banco.registro.messaggi.size();
            const VistaCorsa prima = c.vista();
            QString op;
            // Half the clicks are the right answer, so that races get to the finish.
            switch (std::uniform_int_distribution<int>(0, 9)(scelta)) {
            case 0:
            case 1:
            case 2:
                if (c.vista().lancioAbilitato) {
                    op = "roll";
                    c.EseguiLancio();
                } else {
                    op = "start box";
                    c.ScegliPartenza();
                }
                break;
            case 3:
            case 4:
            case 5:
                op = "right answer";
                if (pos > 30) {
                    c.DichiaraVittoria();
                    vinta = true;
                } else if (pos == 0) {
                    c.ScegliPartenza();
                } else {
                    c.ScegliCasella(pos);
                }
                break;
            case 6:
            case 7: {
                const auto i =
                    static_cast<qint16>(std::uniform_int_distribution<int>(1, 30)(scelta));
                op = QString("square %1").arg(i);
                c.ScegliCasella(i);
                break;
            }
            case 8:
                op = "start box";
                c.ScegliPartenza();
                break;
            default:
                op = "win";
                c.DichiaraVittoria();
                vinta = vinta || pos > 30;
                break;
            }
            ++controlli;
            if (!(c.vista() == prima) || banco.registro.messaggi.size() != primaMessaggi) {
                ++accettate;
            }
            const QString rotta = controlla(c, vinta);
            if (!rotta.isEmpty()) {
                QFAIL(qPrintable(
                    QString("seed %1, operation %2 (%3): %4").arg(seme).arg(n).arg(op, rotta)));
            }
            if (vinta && std::uniform_int_distribution<int>(0, 3)(scelta) == 0) {
                ++vittorie;
                c.NuovaPartita();
                vinta = false;
            }
        }
    }
    qInfo("checked the invariants after %ld operations (%ld changed the board), %ld races won",
          controlli, accettate, vittorie);
    QVERIFY(vittorie > Semi); // the runs really reach the finish
}

QTEST_GUILESS_MAIN(TestInvarianti)
#include "test_invarianti.moc"

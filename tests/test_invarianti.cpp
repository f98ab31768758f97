// Many long random games on seeded dice: after every operation, accepted or refused, the race
// must still be a race.

#include "partita_scritta.h"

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
    constexpr int Semi = 128;
    constexpr int OperazioniPerSeme = 8000;
    long operazioni = 0;
    long accettate = 0;
    long vittorie = 0;

    for (int seme = 1; seme <= Semi; ++seme) {
        Banco banco;
        banco.seme(static_cast<std::uint64_t>(seme));
        std::mt19937 scelta(static_cast<unsigned>(seme) * 7919u);
        Corsa c(banco.servizi);
        c.NuovaPartita();
        bool vinta = false;

        for (int n = 0; n < OperazioniPerSeme; ++n) {
            const bool muoveRosso = c.TurnoRosso() == Corsa::Vero;
            const qint16 pos = muoveRosso ? c.PosRosso() : c.PosVerde();
            const auto primaMessaggi = banco.registro.messaggi.size();
            const Istantanea prima = istantanea(c);
            QString op;
            Esito esito = Esito::Rifiutata;
            // Half the clicks are the right answer, so that races get to the finish; the rest
            // are rolls (allowed or not) and clicks anywhere.
            switch (std::uniform_int_distribution<int>(0, 9)(scelta)) {
            case 0:
            case 1:
            case 2:
                op = "roll";
                esito = c.EseguiLancio();
                if (prima.vista.lancioAbilitato != (esito == Esito::Accettata)) {
                    QFAIL(
                        qPrintable(QString("seed %1, operation %2: a roll %3 while the roll "
                                           "button is %4")
                                       .arg(seme)
                                       .arg(n)
                                       .arg(esito == Esito::Accettata ? "accepted" : "refused",
                                            prima.vista.lancioAbilitato ? "enabled" : "disabled")));
                }
                break;
            case 3:
            case 4:
            case 5:
                op = "right answer";
                if (pos > 30) {
                    esito = c.DichiaraVittoria();
                    vinta = true;
                } else if (pos == 0) {
                    esito = c.ScegliPartenza();
                } else {
                    esito = c.ScegliCasella(pos);
                }
                break;
            case 6:
            case 7: {
                const auto i =
                    static_cast<qint16>(std::uniform_int_distribution<int>(1, 30)(scelta));
                op = QString("square %1").arg(i);
                esito = c.ScegliCasella(i);
                break;
            }
            case 8:
                op = "start box";
                esito = c.ScegliPartenza();
                break;
            default:
                op = "win";
                esito = c.DichiaraVittoria();
                vinta = vinta || pos > 30;
                break;
            }
            ++operazioni;
            // A refused operation changes nothing at all; any other changes something.
            const bool cambiata =
                !(istantanea(c) == prima) || banco.registro.messaggi.size() != primaMessaggi;
            QString rotta;
            if (cambiata != (esito != Esito::Rifiutata)) {
                rotta = cambiata ? "a refused operation changed the race"
                                 : "an accepted operation changed nothing";
            } else if (esito == Esito::Vinta && op != "win" && op != "right answer") {
                rotta = "a win from something other than the win button";
            } else {
                rotta = controlla(c, vinta);
            }
            if (!rotta.isEmpty()) {
                QFAIL(qPrintable(
                    QString("seed %1, operation %2 (%3): %4").arg(seme).arg(n).arg(op, rotta)));
            }
            accettate += cambiata ? 1 : 0;
            if (vinta && std::uniform_int_distribution<int>(0, 3)(scelta) == 0) {
                ++vittorie;
                c.NuovaPartita();
                vinta = false;
            }
        }
    }
    qInfo("%ld operations over %d seeds (%ld accepted), %ld races won, every invariant held",
          operazioni, Semi, accettate, vittorie);
    QVERIFY(operazioni >= 1000000);
    QVERIFY(vittorie > Semi); // the runs really reach the finish
}

QTEST_GUILESS_MAIN(TestInvarianti)
#include "test_invarianti.moc"

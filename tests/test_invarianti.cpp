// Many long random games on seeded dice: after every operation, accepted or refused, the race
// must still be a race.

#include "partita_scritta.h"

#include <QtTest>

#include <random>

using namespace prova;

namespace {

// Returns the first broken invariant, or an empty text.
QString controlla(const Corsa& c, bool vintaDalMover) {
    // The two references matter as addresses too: the loop below tells the mover from the other
    // player by comparing pointers, which works only while giocatore returns a reference into this
    // same state.
    const StatoCorsa& s = c.stato();
    const StatoGiocatore& mover = s.giocatore(c.turno());
    const StatoGiocatore& altro = s.giocatore(avversario(c.turno()));

    for (const StatoGiocatore* g : {&s.rosso, &s.verde}) {
        if (g->posizione < 0 || g->posizione > 35) {
            return QString("position %1 out of 0..35").arg(g->posizione);
        }
    }
    // Position 0 is the one place both players may share, since it belongs to the start box and
    // not to a square on the path.
    if (s.rosso.posizione == s.verde.posizione && s.rosso.posizione != 0) {
        return QString("both players on %1").arg(s.rosso.posizione);
    }
    // With the next check, this leaves positions 31 to 35 to the mover alone, and only while the
    // roll is disabled.
    if (altro.posizione > 30) {
        return "the player waiting for the turn is past 30";
    }
    if (s.lancioAbilitato && mover.posizione > 30) {
        return "ready to roll past 30";
    }
    // Two empty optionals compare equal, so the first operand is needed: without it, two players
    // who both have no square would count as a clash.
    if (s.rosso.casella && s.rosso.casella == s.verde.casella) {
        return QString("square %1 in both colours").arg(*s.rosso.casella);
    }
    if (!s.rigaSfondo || *s.rigaSfondo < 1 || *s.rigaSfondo > RigheSfondo) {
        return "no background row of the palette";
    }
    for (const StatoGiocatore* g : {&s.rosso, &s.verde}) {
        if (g->casella && (*g->casella < 1 || *g->casella > NumeroCaselle)) {
            return QString("square %1 is off the path").arg(*g->casella);
        }
        // The square shows where a player stands, except for the mover between roll and click.
        const bool inAttesa = g == &mover && !s.lancioAbilitato;
        // With the roll disabled, a mover may have posizione 9 and casella still 5. The same pair
        // in the waiting player, or in the mover once the roll is enabled, is an error.
        if (!inAttesa && g->casella && *g->casella != g->posizione) {
            return QString("square %1 coloured but the player stands on %2")
                .arg(*g->casella)
                .arg(g->posizione);
        }
        // Position 0 is exempt because a player there is shown by the token in the start box, not
        // by a coloured square.
        if (!inAttesa && !g->casella && g->posizione != 0) {
            return QString("player on %1 without a square").arg(g->posizione);
        }
        if (g->inPartenza && g->casella) {
            return "token in the start box and a square";
        }
        // Each player is shown by a token or a square. The exception is a mover who has claimed
        // the win, who may have neither.
        if (!g->inPartenza && !g->casella && !(g == &mover && vintaDalMover)) {
            return "no token and no square";
        }
    }
    if (s.vincitore && (!vintaDalMover || *s.vincitore != c.turno())) {
        return "a winner who did not claim the win";
    }
    if (s.lancioAbilitato && !s.dadi.vuoti()) {
        return "dice not blank while ready to roll";
    }
    if (s.dadi.segno == Segno::Vuoto && s.dadi.numero) {
        return "a number without a sign";
    }
    return {};
}

} // namespace

class TestInvarianti : public QObject {
    Q_OBJECT

private slots:
    void partiteCasuali();
};

// Each seed plays one long chain of random operations on a single Corsa, starting a new race after
// some wins. The first broken rule ends the whole test, with the seed and operation number in the
// message.
void TestInvarianti::partiteCasuali() {
    constexpr int Semi = 128;
    constexpr int OperazioniPerSeme = 8000;
    long operazioni = 0;
    long accettate = 0;
    // What the runs went through, so that a run that never gets there fails instead of passing.
    QMap<QString, long> visto;

    for (int seme = 1; seme <= Semi; ++seme) {
        Banco banco;
        banco.seme(static_cast<std::uint64_t>(seme));
        // The choice of operations has its own engine, apart from the dice, and both are seeded
        // from seme alone. With the same standard library, a reported seed therefore replays the
        // same run.
        std::mt19937 scelta(static_cast<unsigned>(seme) * 7919u);
        Corsa c(banco.generatore);
        c.NuovaPartita();
        bool vinta = false;

        for (int n = 0; n < OperazioniPerSeme; ++n) {
            const int pos = c.posizione(c.turno());
            // The copy is taken before the operation, because the checks below need the roll
            // button, turn and winner as they stood then, and the whole state for comparison.
            const Corsa prima = c;
            QString op;
            bool accettata = false;
            // Half the clicks are the right answer, so that races get to the finish; the rest
            // are rolls (allowed or not) and clicks anywhere.
            const auto vittoria = [&] {
                // A repeated claim that is accepted is counted again, so these tallies can exceed
                // the number of races won.
                const std::optional<Giocatore> vincitore = c.DichiaraVittoria();
                if (vincitore) {
                    vinta = true;
                    ++visto[*vincitore == Giocatore::Rosso ? "red wins" : "green wins"];
                }
                return vincitore.has_value();
            };
            // Out of ten draws on average, three roll, three give the right answer, two click a
            // random square, one clicks the start box and one claims the win.
            switch (std::uniform_int_distribution<int>(0, 9)(scelta)) {
            case 0:
            case 1:
            case 2:
                op = "roll";
                accettata = c.EseguiLancio() == Esito::Accettata;
                // This checks both directions: an enabled roll must be accepted and a disabled one
                // refused.
                if (prima.puoLanciare() != accettata) {
                    QFAIL(qPrintable(QString("seed %1, operation %2: a roll %3 while the roll "
                                             "button is %4")
                                         .arg(seme)
                                         .arg(n)
                                         .arg(accettata ? "accepted" : "refused",
                                              prima.puoLanciare() ? "enabled" : "disabled")));
                }
                // A collision is recognised by its trace: the dice in the state show 0 although
                // NumeroDado, the number rolled, is not 0.
                if (accettata && c.stato().dadi.numero == 0 && c.NumeroDado() != 0) {
                    ++visto["collisions"];
                }
                break;
            case 3:
            case 4:
            case 5:
                op = "right answer";
                // The right answer follows from the position before the click: past the last
                // square it is the win, at 0 the start box, otherwise the square with that number.
                if (pos > NumeroCaselle) {
                    accettata = vittoria();
                } else if (pos == 0) {
                    accettata = c.ScegliPartenza() == Esito::Accettata;
                    // At 0 with a click awaited and no token in the start box, the player had
                    // already left it and was sent back. A player still in the box from the start
                    // is not counted.
                    if (!prima.puoLanciare() &&
                        !prima.stato().giocatore(prima.turno()).inPartenza) {
                        ++visto["returns to the start box"];
                    }
                } else {
                    accettata = c.ScegliCasella(pos) == Esito::Accettata;
                }
                break;
            case 6:
            case 7: {
                const int i = std::uniform_int_distribution<int>(1, NumeroCaselle)(scelta);
                op = QString("square %1").arg(i);
                accettata = c.ScegliCasella(i) == Esito::Accettata;
                break;
            }
            case 8:
                op = "start box";
                accettata = c.ScegliPartenza() == Esito::Accettata;
                break;
            default:
                op = "win";
                accettata = vittoria();
                break;
            }
            ++operazioni;
            // A refused operation changes nothing at all; any other but a repeated win claim
            // changes something.
            const bool cambiata = !(c == prima);
            // Claiming a win already held may be accepted and leave the race as it was. An empty
            // vincitore never equals a turn, so the first claim gets no such exemption.
            const bool rivendicaAncora =
                pos > NumeroCaselle && prima.stato().vincitore == prima.turno();
            QString rotta;
            if (!accettata && cambiata) {
                rotta = "a refused operation changed the race";
            } else if (accettata && !cambiata && !rivendicaAncora) {
                rotta = "an accepted operation changed nothing";
            } else {
                // The lambda has already set vinta if this very operation won, so controlla
                // accepts the winner straight away.
                rotta = controlla(c, vinta);
            }
            if (!rotta.isEmpty()) {
                QFAIL(qPrintable(
                    QString("seed %1, operation %2 (%3): %4").arg(seme).arg(n).arg(op, rotta)));
            }
            accettate += accettata ? 1 : 0;
            // A won race restarts with a chance of one in four after each operation, so on average
            // about three more operations hit the finished race first. vinta must be cleared along
            // with it, or controlla would go on allowing a winner and a missing token in the new
            // race.
            if (vinta && std::uniform_int_distribution<int>(0, 3)(scelta) == 0) {
                ++visto["races won and started again"];
                c.NuovaPartita();
                vinta = false;
            }
        }
    }
    qInfo("%ld operations over %d seeds (%ld accepted), every invariant held", operazioni, Semi,
          accettate);
    // The tallies are printed before they are checked, so the log shows them when a check below
    // fails too.
    for (auto it = visto.cbegin(); it != visto.cend(); ++it) {
        qInfo("  %s: %ld", qPrintable(it.key()), it.value());
    }
    // The runs really reach every part of a race, many times over.
    for (const char* parte : {"red wins", "green wins", "collisions", "returns to the start box",
                              "races won and started again"}) {
        // value gives 0 for an event that never happened, which fails here. The bound is 128 in
        // total, an average of one per seed, not one in every seed.
        QVERIFY2(visto.value(parte) >= Semi, parte);
    }
}

QTEST_GUILESS_MAIN(TestInvarianti)
#include "test_invarianti.moc"

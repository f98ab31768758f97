// The rules of one race, driven through the rule calls with scripted dice.

#include "partita_scritta.h"

#include <QtTest>

using namespace prova;

namespace {

// Green and red race to 30 in steps of five while the other passes from the start box.
const QString RossoA30 =
    QStringLiteral("R L50 C5 P L50 C10 P L50 C15 P L50 C20 P L50 C25 P L50 C30");
// In a script the first letter begins a race and names the first mover. L carries two draws, the
// number and then the sign, so L50 is 5 with sign draw 0, a plus. C clicks a square and P the
// start box. Here five rolls of 5 and one of 3 bring green to 25 + 3 = 28. Its last click passes
// the turn to red, so a row that goes on with green must first add a P.
const QString VerdeA28 =
    QStringLiteral("V L50 C5 P L50 C10 P L50 C15 P L50 C20 P L50 C25 P L30 C28");

} // namespace

// Each test that has a _data slot runs once per row on a Banco and a Corsa of its own, so no row
// depends on what another left behind.
class TestRegole : public QObject {
    Q_OBJECT

private slots:
    void mosse_data();
    void mosse();
    void rifiutiNonCambianoNulla_data();
    void rifiutiNonCambianoNulla();
    void esitiAccettati_data();
    void esitiAccettati();
    void nuovaPartitaAzzera();
    void ordineDelleEstrazioni();
};

// Each row gives the whole visible state after its script. "|" stands for two blank dice and "-"
// for no winner. Coloured squares are listed by rising number, as in "V2 R4".
void TestRegole::mosse_data() {
    QTest::addColumn<QString>("script");
    // The positions count the roll at once: after a roll they already hold the target, while the
    // coloured squares and the tokens wait for the click.
    QTest::addColumn<int>("rosso");
    QTest::addColumn<int>("verde");
    QTest::addColumn<QString>("turno");
    QTest::addColumn<QString>("dadi");    // sign|number
    QTest::addColumn<bool>("lancio");     // roll button enabled
    QTest::addColumn<QString>("caselle"); // coloured squares
    QTest::addColumn<QString>("gettoni"); // tokens shown in the start box
    QTest::addColumn<QString>("vittoria");
    QTest::addColumn<QString>("vittorie"); // the winners of the accepted claims

    QTest::newRow("first-mover draw 1: red, blank dice") << "R" << 0 << 0 << "R"
                                                         << "|" << true << ""
                                                         << "RV"
                                                         << "-"
                                                         << "";
    QTest::newRow("first-mover draw 0: green") << "V" << 0 << 0 << "V"
                                               << "|" << true << ""
                                               << "RV"
                                               << "-"
                                               << "";
    // The number draw is 0 and the sign draw 1, which elsewhere is a minus. From the start the die
    // shows 3 and the sign +, so red's position is 3. No square is coloured yet and both tokens
    // are still in the box, because nothing has been clicked.
    QTest::newRow("start rule: 0 from the start counts 3, always +") << "R L01" << 3 << 0 << "R"
                                                                     << "+|3" << false << ""
                                                                     << "RV"
                                                                     << "-"
                                                                     << "";
    // Red stands at 0 and 4 is more than 0, so the minus drawn becomes a plus and the target is 0
    // + 4 = 4, never a negative position.
    QTest::newRow("minus refused when the number exceeds the position") << "R L41" << 4 << 0 << "R"
                                                                        << "+|4" << false << ""
                                                                        << "RV"
                                                                        << "-"
                                                                        << "";
    // Of the three sign draws, 0 and 2 give a plus and 1 a minus. Green passes from the start box,
    // then red goes from 4 to 4 + 2 = 6, with square 4 still coloured until 6 is clicked.
    QTest::newRow("sign draw 2 is plus") << "R L40 C4 P L22" << 6 << 0 << "R"
                                         << "+|2" << false << "R4"
                                         << "V"
                                         << "-"
                                         << "";
    QTest::newRow("move click: square painted, turn passes") << "R L40 C4" << 4 << 0 << "V"
                                                             << "|" << true << "R4"
                                                             << "V"
                                                             << "-"
                                                             << "";
    // A number equal to the position keeps its minus: 4 - 4 = 0, and green at 2 leaves the start
    // free. Red's position is 0 already, but its square 4 is still coloured and its token is not
    // yet back in the box.
    QTest::newRow("minus exactly to the start") << "R L40 C4 L20 C2 L41" << 0 << 2 << "R"
                                                << "-|4" << false << "V2 R4"
                                                << ""
                                                << "-"
                                                << "";
    // With target 0 the click on 4 changes nothing, though that square still has red's colour. The
    // P then completes the move: square 4 goes grey, the token returns and green is to move.
    QTest::newRow("target 0: square ignored, start box accepted")
        << "R L40 C4 L20 C2 L41 C4 P" << 0 << 2 << "V"
        << "|" << true << "V2"
        << "R"
        << "-"
        << "";
    // Green has only passed, so it is still at 0, and 4 - 4 = 0 would land on it. Red stays at 4
    // and the number becomes 0, while the minus stays on show. The roll is spent: the button
    // remains off until red clicks.
    QTest::newRow("minus to 0 with the other in the start box collides")
        << "R L40 C4 P L41" << 4 << 0 << "R"
        << "-|0" << false << "R4"
        << "V"
        << "-"
        << "";
    QTest::newRow("after that collision the own square is accepted")
        << "R L40 C4 P L41 C4" << 4 << 0 << "V"
        << "|" << true << "R4"
        << "V"
        << "-"
        << "";
    // Number 0 counts 3 only from the start. From 4 it adds nothing, so the target is red's own
    // square.
    QTest::newRow("number 0 away from the start, plus") << "R L40 C4 P L00" << 4 << 0 << "R"
                                                        << "+|0" << false << "R4"
                                                        << "V"
                                                        << "-"
                                                        << "";
    QTest::newRow("number 0 away from the start, minus") << "R L40 C4 P L01" << 4 << 0 << "R"
                                                         << "-|0" << false << "R4"
                                                         << "V"
                                                         << "-"
                                                         << "";
    // Here the square left and the square reached are the same one, so greying the old square must
    // not wipe the colour of the new.
    QTest::newRow("number 0: own square clicked stays coloured")
        << "R L40 C4 P L01 C4" << 4 << 0 << "V"
        << "|" << true << "R4"
        << "V"
        << "-"
        << "";
    // Green at 4 rolls 3, and 4 + 3 = 7 is red's square, so green's target falls back to 4.
    QTest::newRow("collision forward: green stays, die shows 0")
        << "R L20 C2 L40 C4 L50 C7 L30" << 7 << 4 << "V"
        << "+|0" << false << "V4 R7"
        << ""
        << "-"
        << "";
    // After the collision the target is 4: the click on 7 is ignored, the one on 4 ends green's
    // turn.
    QTest::newRow("collision forward: other's square ignored, own accepted")
        << "R L20 C2 L40 C4 L50 C7 L30 C7 C4" << 7 << 4 << "R"
        << "|" << true << "V4 R7"
        << ""
        << "-"
        << "";
    // Six rolls of 5 make 30, still a square of the board. A win needs a position above 30.
    QTest::newRow("exactly 30 is clicked like any square") << RossoA30 << 30 << 0 << "V"
                                                           << "|" << true << "R30"
                                                           << "V"
                                                           << "-"
                                                           << "";
    QTest::newRow("win claim at 30 is ignored") << RossoA30 + " P W" << 30 << 0 << "R"
                                                << "|" << true << "R30"
                                                << "V"
                                                << "-"
                                                << "";
    // 30 + 1 = 31 has no square to click, so only the win claim can follow. Square 30 keeps its
    // colour until then.
    QTest::newRow("past 30: squares and start box ignored")
        << RossoA30 + " P L10 C30 P" << 31 << 0 << "R"
        << "+|1" << false << "R30"
        << "V"
        << "-"
        << "";
    // The claim greys square 30 and records the winner. It does not pass the turn, enable the roll
    // button or put red's token back in the box.
    QTest::newRow("past 30: red claims the win") << RossoA30 + " P L10 W" << 31 << 0 << "R"
                                                 << "+|1" << false << ""
                                                 << "V"
                                                 << "R"
                                                 << "R";
    QTest::newRow("the claim can be made again") << RossoA30 + " P L10 W W" << 31 << 0 << "R"
                                                 << "+|1" << false << ""
                                                 << "V"
                                                 << "R"
                                                 << "R,R";
    // Positions past the last square are not cut off: 28 + 5 stays 33.
    QTest::newRow("28 + 5: green reaches 33 and wins") << VerdeA28 + " P L50 W" << 0 << 33 << "V"
                                                       << "+|5" << false << ""
                                                       << "R"
                                                       << "V"
                                                       << "V";
    QTest::newRow("pass without rolling from the start box") << "R P" << 0 << 0 << "V"
                                                             << "|" << true << ""
                                                             << "RV"
                                                             << "-"
                                                             << "";
    // Before a roll the target is where the player stands, so clicking the own square is how to
    // pass away from the start.
    QTest::newRow("pass without rolling on the own square") << "R L40 C4 P C4" << 4 << 0 << "V"
                                                            << "|" << true << "R4"
                                                            << "V"
                                                            << "-"
                                                            << "";
    // Red goes 3 - 3 = 0 with green away at 5, so there is no collision and the start box takes
    // the move.
    QTest::newRow("back to the start: old square grey, token back")
        << "R L30 C3 L50 C5 L31 P" << 0 << 5 << "V"
        << "|" << true << "V5"
        << "R"
        << "-"
        << "";
}

void TestRegole::mosse() {
    QFETCH(QString, script);
    Banco banco;
    Corsa c(banco.generatore);
    gioca(banco, c, script);
    QVERIFY(!banco.registro.esaurito);

    const StatoCorsa& s = c.stato();
    // QTEST looks up the column by the type of the value it is given, so this must be an int like
    // the column.
    QTEST(int(c.PosRosso()), "rosso");
    QTEST(int(c.PosVerde()), "verde");
    QTEST(lettera(c.turno()), "turno");
    QTEST(dadiScritti(s.dadi), "dadi");
    QTEST(s.lancioAbilitato, "lancio");
    QTEST(caselleColorate(s), "caselle");
    QTEST(QString(s.rosso.inPartenza ? "R" : "") + (s.verde.inPartenza ? "V" : ""), "gettoni");
    QTEST(lettera(s.vincitore), "vittoria");
    // The log entries that begin with "vince " lose that prefix and are joined: two claims by red
    // read "R,R", none an empty text.
    QTEST(banco.registro.conPrefisso("vince ").replaceInStrings("vince ", "").join(','),
          "vittorie");
    // The values agree with the accessors.
    QCOMPARE(s.rosso.posizione, c.PosRosso());
    QCOMPARE(s.verde.posizione, c.PosVerde());
    QCOMPARE(s.turno, c.turno());
    QCOMPARE(s.lancioAbilitato, c.puoLanciare());
}

// Each script leads to a state in which the one action in the second column must be turned down.
void TestRegole::rifiutiNonCambianoNulla_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("rifiuto");

    QTest::newRow("a square other than the target") << "R L40"
                                                    << "C5";
    // Red is at 4 and rolls 2: the target is now 6, and 4 no longer serves as a pass.
    QTest::newRow("the square the mover stands on, after a roll elsewhere") << "R L40 C4 P L20"
                                                                            << "C4";
    QTest::newRow("the other player's square") << "R L20 C2 L40 C4 L30"
                                               << "C4";
    QTest::newRow("the start box while the target is not 0") << "R L40"
                                                             << "P";
    QTest::newRow("the start box before rolling, away from it") << "R L40 C4 P"
                                                                << "P";
    QTest::newRow("the win button at 30 or less") << "R L40"
                                                  << "W";
    QTest::newRow("the win button while ready to roll") << "R"
                                                        << "W";
    QTest::newRow("the win button at exactly 30") << RossoA30 + " P"
                                                  << "W";
    QTest::newRow("past 30: the last square") << RossoA30 + " P L50"
                                              << "C30";
    QTest::newRow("past 30: the start box") << RossoA30 + " P L50"
                                            << "P";
    QTest::newRow("a square after passing without rolling") << "R P"
                                                            << "C1";
    QTest::newRow("a second roll while waiting for the square") << "R L40"
                                                                << "L";
    // The roll 4 - 4 = 0 met green at the start and moved nobody, yet it still counts as red's
    // roll for this turn.
    QTest::newRow("a roll after a roll undone by a collision") << "R L40 C4 P L41"
                                                               << "L";
    QTest::newRow("past 30: the roll") << RossoA30 + " P L50"
                                       << "L";
    QTest::newRow("past 30, after the win claim: the roll") << RossoA30 + " P L50 W"
                                                            << "L";
}

void TestRegole::rifiutiNonCambianoNulla() {
    QFETCH(QString, script);
    QFETCH(QString, rifiuto);
    Banco banco;
    Corsa c(banco.generatore);
    gioca(banco, c, script);
    // The copy is taken after the script and before the refused action, so the comparison below
    // covers that action alone.
    const Corsa prima = c;
    const QStringList eventiPrima = banco.registro.eventi;

    bool rifiutata = false;
    if (rifiuto == "P") {
        rifiutata = c.ScegliPartenza() == Esito::Rifiutata;
    } else if (rifiuto == "W") {
        rifiutata = !c.DichiaraVittoria();
    } else if (rifiuto == "L") {
        // No values are queued for this roll. A draw would also show up as a new "estrai" entry in
        // the log compared below.
        rifiutata = c.EseguiLancio() == Esito::Rifiutata; // and no draw
    } else {
        // mid(1) drops the letter C, so "C30" clicks square 30.
        rifiutata = c.ScegliCasella(rifiuto.mid(1).toInt()) == Esito::Rifiutata;
    }

    QVERIFY(rifiutata);
    QVERIFY(c == prima);
    QCOMPARE(banco.registro.eventi, eventiPrima);
}

// The counterpart of the refusals: each action here is legal in the state its script reaches, and
// the outcome it returns is what counts.
void TestRegole::esitiAccettati_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("mossa");
    QTest::addColumn<QString>("esito");

    QTest::newRow("a roll") << "R"
                            << "L"
                            << "accettata";
    QTest::newRow("the move click") << "R L40"
                                    << "C4"
                                    << "accettata";
    QTest::newRow("back to the start box") << "R L40 C4 L20 C2 L41"
                                           << "P"
                                           << "accettata";
    QTest::newRow("a pass from the start box") << "R"
                                               << "P"
                                               << "accettata";
    QTest::newRow("a pass on the own square") << "R L40 C4 P"
                                              << "C4"
                                              << "accettata";
    QTest::newRow("the win claim: red wins") << RossoA30 + " P L50"
                                             << "W"
                                             << "vince R";
    QTest::newRow("the win claim again") << RossoA30 + " P L50 W"
                                         << "W"
                                         << "vince R";
    QTest::newRow("green's win claim") << VerdeA28 + " P L50"
                                       << "W"
                                       << "vince V";
}

void TestRegole::esitiAccettati() {
    QFETCH(QString, script);
    QFETCH(QString, mossa);
    Banco banco;
    Corsa c(banco.generatore);
    gioca(banco, c, script);
    const auto accettata = [](Esito e) {
        return e == Esito::Accettata ? QStringLiteral("accettata") : QStringLiteral("rifiutata");
    };
    QString esito;
    if (mossa == "L") {
        // Queued after the script has used its own draws, these serve the roll below: number 2,
        // then sign draw 0, a plus.
        banco.estrai(2, 6);
        banco.estrai(0, 3);
        esito = accettata(c.EseguiLancio());
    } else if (mossa == "P") {
        esito = accettata(c.ScegliPartenza());
    } else if (mossa == "W") {
        const std::optional<Giocatore> vincitore = c.DichiaraVittoria();
        // An empty result means the claim was refused, so it is tested before the winner is read
        // from it.
        esito = !vincitore                       ? QStringLiteral("rifiutata")
                : *vincitore == Giocatore::Rosso ? QStringLiteral("vince R")
                                                 : QStringLiteral("vince V");
    } else {
        esito = accettata(c.ScegliCasella(mossa.mid(1).toInt()));
    }
    QTEST(esito, "esito");
    // A new race is accepted from every state reached above, even with a roll pending or a win
    // claimed. No draws are queued for it, so only its outcome is checked.
    QCOMPARE(c.NuovaPartita(), Esito::Accettata);
}

void TestRegole::nuovaPartitaAzzera() {
    Banco banco;
    Corsa c(banco.generatore);
    // A fresh race from the state a board is built with: dice "+" and "2", no background yet.
    QCOMPARE(dadiScritti(c.stato().dadi), QString("+|2"));
    // The background row has no value until the first new race draws one.
    QCOMPARE(c.stato().rigaSfondo, std::nullopt);
    // Leaves much to reset: green went to 4, red to 5, and green's roll of 4 - 1 = 3 still waits
    // for its click, so the roll button is off.
    gioca(banco, c, "V L40 C4 L50 C5 L11");
    banco.estrai(15, 18); // light grey
    banco.estrai(1, 2);
    c.NuovaPartita();

    const StatoCorsa& s = c.stato();
    QCOMPARE(caselleColorate(s), QString());
    QCOMPARE(s.vincitore, std::nullopt);
    QVERIFY(s.rosso.inPartenza && s.verde.inPartenza);
    // The draw counts from 0 and the rows from 1, so draw 15 is row 16.
    QCOMPARE(s.rigaSfondo, 16);
    QCOMPARE(c.PosRosso(), 0);
    QCOMPARE(c.PosVerde(), 0);
    QCOMPARE(c.turno(), Giocatore::Rosso);
    QCOMPARE(dadiScritti(s.dadi), QString("|"));
    // The roll button is left as it was: a board is always shown with it enabled.
    QVERIFY(!s.lancioAbilitato);
}

void TestRegole::ordineDelleEstrazioni() {
    Banco banco;
    Corsa c(banco.generatore);
    // Both rolls start from 0 with sign draw 1, so both have their sign forced to +: red's 0
    // counts 3, and green's 5 is more than its position.
    gioca(banco, c, "R L01 C3 L51");
    // A new race draws the background, then the first player. A roll draws the number, then
    // the sign, even when the sign is forced to +.
    QCOMPARE(banco.registro.eventi, QStringList({
                                        "estrai 18",
                                        "estrai 2",
                                        "estrai 6",
                                        "estrai 3",
                                        "estrai 6",
                                        "estrai 3",
                                    }));
}

// The rules need no window, so the tests run on a QCoreApplication, without a display.
QTEST_GUILESS_MAIN(TestRegole)
#include "test_regole.moc"

// Whole races played with the mouse on the board screen: the sounds, draws and win message that
// each brings, in order.

#include "tavola_di_prova.h"

using namespace prova;

class TestTavolaCorsa : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(preparaLeTavole()); }

    void corsaColMouse_data();
    void corsaColMouse();
};

void TestTavolaCorsa::corsaColMouse_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<uint>("vincitore");

    // Red wins after going back to the start past a refused click, both passing without a
    // roll, a 0, two collisions (the last on square 30) and a minus move.
    QTest::newRow("red wins")
        << "R L30 C3 L50 C5 L31 C5 P L50 C5 C10 P C10 L50 C5 L50 C15 L50 C10 L01 C15 L50 C10 "
           "L50 C20 L50 C15 L50 C25 L50 C20 L21 C23 L50 C25 L40 C27 L50 C30 L30 C27 L10 W"
        << "IL ROSSO HA VINTO" << uint(colori::Rosso);
    // Green wins from 28 with 5.
    QTest::newRow("green wins")
        << "V L50 C5 P L50 C10 P L50 C15 P L50 C20 P L50 C25 P L30 C28 P L50 W"
        << "IL VERDE HA VINTO" << uint(colori::Verde);
}

void TestTavolaCorsa::corsaColMouse() {
    QFETCH(QString, script);
    QFETCH(QString, messaggio);
    QFETCH(uint, vincitore);
    Tavola t;
    // While the win message is open the winner's colour is already on the win button.
    struct GuardaLaTavola final : platform::MessageBox {
        std::function<void()> guarda;
        platform::MessageAnswer show(const QString&, platform::MessageButtons,
                                     platform::MessageKind, const QString&) override {
            guarda();
            return platform::MessageAnswer::Ok;
        }
    };
    auto guardia = std::make_unique<GuardaLaTavola>();
    Rgb coloreDuranteIlMessaggio = 0;
    guardia->guarda = [&] { coloreDuranteIlMessaggio = t.f().bottoneVittoria()->faceColour(); };
    t.banco.messaggi.vero = std::move(guardia);

    t.gioca(script);
    const Registro& r = t.banco.registro;
    QVERIFY(!r.esaurito);
    QVERIFY(r.valori.empty()); // every roll was clicked and drew its two values
    QCOMPARE(coloreDuranteIlMessaggio, Rgb(vincitore));
    // Each roll starts the dice sound, then draws the number and the sign.
    const QStringList lanci = t.banco.conPrefissi({"suono", "estrai 6", "estrai 3"});
    for (qsizetype i = 0; i + 1 < lanci.size(); i += 3) {
        QCOMPARE(lanci.mid(i, 3),
                 QStringList({"suono /giochi/trevalo/suoni/dado.wav", "estrai 6", "estrai 3"}));
    }
    QCOMPARE(lanci.size(), 3 * script.count('L') + 1); // and the win sound

    QCOMPARE(r.messaggi.size(), 1);
    QCOMPARE(r.messaggi[0].testo, messaggio);
    QCOMPARE(r.messaggi[0].tasti, platform::MessageButtons::Ok);
    QCOMPARE(r.messaggi[0].tipo, platform::MessageKind::Exclamation);
    QCOMPARE(r.messaggi[0].titolo, QString("Trevalo"));
    QCOMPARE(r.eventi.mid(r.eventi.size() - 2),
             QStringList({"messaggio " + messaggio, "suono /giochi/trevalo/suoni/vinto.wav"}));
    QCOMPARE(r.conPrefisso("estrai 6").size(), int(script.count('L')));

    const SchermoTavola& f = t.f();
    QCOMPARE(f.bottoneVittoria()->faceColour(), Rgb(vincitore));
    for (int i = 1; i <= 30; ++i) {
        QVERIFY(f.casella(i)->faceColour() != vincitore);
    }
}

QTEST_MAIN(TestTavolaCorsa)
#include "test_tavola_corsa.moc"

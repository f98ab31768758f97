// The board screen against the race: after every click of long random games, each control
// shows what the race's values say.

#include "tavola_di_prova.h"

using namespace prova;

class TestTavolaComeLaCorsa : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(preparaLeTavole()); }

    void loSchermoMostraLaCorsa();
};

namespace {

QString diChi(Rgb colore) {
    return colore == colori::Rosso    ? QStringLiteral("del rosso")
           : colore == colori::Verde  ? QStringLiteral("del verde")
           : colore == colori::Grigio ? QStringLiteral("libera")
                                      : QStringLiteral("?");
}

QString facciaDetta(const QString& testo) {
    return testo.isEmpty() ? QStringLiteral("vuoto")
           : testo == "+"  ? QStringLiteral("più")
           : testo == "-"  ? QStringLiteral("meno")
                           : testo;
}

// A die as it should look: a button of the same size and font, with the face and colour the
// race gives it, drawn on its own.
QImage dadoAtteso(const platform::GraphicalButton* d, const QString& testo, Rgb colore) {
    platform::GraphicalButton atteso;
    atteso.resize(d->size());
    atteso.setFont(d->font());
    atteso.setText(testo);
    atteso.setFaceColour(colore);
    return atteso.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first control that does not show what the race's values say, in its colour, caption,
// state, pixels or words for a screen reader; empty when every one does. The colours and faces
// are worked out here from the values, as a pupil reads the board: a player's square in the
// player's colour and the others grey, the dice in the colour of the player to move, the win
// button grey until a win and then the winner's, the background from the boards' palette.
QString discordanza(const SchermoTavola& f, const Tema& tema) {
    const Corsa& c = f.corsa();
    const StatoCorsa& s = c.stato();
    if (!s.rigaSfondo) {
        return "a board without its race";
    }
    const Rgb coloreDadi = s.turno == Giocatore::Rosso ? colori::Rosso : colori::Verde;
    const Rgb coloreVittoria = !s.vincitore                       ? colori::Grigio
                               : *s.vincitore == Giocatore::Rosso ? colori::Rosso
                                                                  : colori::Verde;
    const QString segno = s.dadi.segno == Segno::Piu    ? QStringLiteral("+")
                          : s.dadi.segno == Segno::Meno ? QStringLiteral("-")
                                                        : QString();
    const QString numero = s.dadi.numero ? QString::number(*s.dadi.numero) : QString();
    const QImage schermo = f.superficie()->grab().toImage();
    const auto pixel = [&schermo](QPoint p) { return Rgb(schermo.pixel(p) & 0xFFFFFF); };
    const auto diverso = [](const QString& cosa, const QString& mostra, const QString& dice) {
        return QStringLiteral("%1 shows %2 where the race says %3").arg(cosa, mostra, dice);
    };
    const QPoint faccia(2, 2); // inside the bevel

    for (int i = 1; i <= NumeroCaselle; ++i) {
        const platform::GraphicalButton* b = f.casella(i);
        const QString cosa = QStringLiteral("square %1").arg(i);
        const Rgb atteso = s.rosso.casella == i   ? colori::Rosso
                           : s.verde.casella == i ? colori::Verde
                                                  : colori::Grigio;
        if (b->faceColour() != atteso || pixel(b->geometry().topLeft() + faccia) != atteso) {
            return diverso(cosa, nomeColore(pixel(b->geometry().topLeft() + faccia)),
                           nomeColore(atteso));
        }
        if (b->accessibleDescription() != diChi(atteso)) {
            return diverso(cosa, b->accessibleDescription(), diChi(atteso));
        }
        const QString nome = QStringLiteral("Casella %1: %2").arg(i).arg(tema.nome(i));
        if (b->accessibleName() != nome || !b->isVisible()) {
            return diverso(cosa, b->accessibleName(), nome);
        }
    }

    const struct {
        const char* cosa;
        platform::GraphicalButton* dado;
        QString faccia;
    } dadi[] = {{"the sign die", f.dadoSegno(), segno}, {"the number die", f.dadoNumero(), numero}};
    for (const auto& d : dadi) {
        if (d.dado->faceColour() != coloreDadi) {
            return diverso(d.cosa, nomeColore(d.dado->faceColour()), nomeColore(coloreDadi));
        }
        if (d.dado->text() != d.faccia) {
            return diverso(d.cosa, d.dado->text(), d.faccia);
        }
        if (d.dado->accessibleDescription() != facciaDetta(d.faccia)) {
            return diverso(d.cosa, d.dado->accessibleDescription(), facciaDetta(d.faccia));
        }
        if (!d.dado->hasFocus() && d.dado->grab().toImage().convertToFormat(QImage::Format_RGB32) !=
                                       dadoAtteso(d.dado, d.faccia, coloreDadi)) {
            return diverso(d.cosa, "another drawing", d.faccia + " on " + nomeColore(coloreDadi));
        }
    }

    const struct {
        const char* cosa;
        bool inPartenza;
        bool mostrata;
        QRect dove;
        const char* nome;
        Rgb colore;
    } pedine[] = {{"the red token", s.rosso.inPartenza, f.superficie()->pedinaRossaInPartenza(),
                   layout_tavola::pedinaRossa(), "Pedina rossa", colori::Rosso},
                  {"the green token", s.verde.inPartenza, f.superficie()->pedinaVerdeInPartenza(),
                   layout_tavola::pedinaVerde(), "Pedina verde", colori::Verde}};
    for (const auto& p : pedine) {
        const Rgb atteso = p.inPartenza ? p.colore : Rgb(0xFFFFFF); // or the start box's white
        const auto lettore = f.superficie()->findChildren<QLabel*>();
        const bool perLettore = std::any_of(lettore.begin(), lettore.end(), [&p](QLabel* l) {
            return l->accessibleName() == QLatin1String(p.nome) && l->isVisible();
        });
        if (p.mostrata != p.inPartenza || pixel(p.dove.center()) != atteso ||
            perLettore != p.inPartenza) {
            return diverso(p.cosa, p.mostrata ? "in the start box" : "away",
                           p.inPartenza ? "in the start box" : "away");
        }
    }
    const QAbstractButton* partenza = f.superficie()->casellaDiPartenza();
    if (partenza->accessibleName() != "Casella di partenza") {
        return "the start box has lost its name";
    }
    const QString inPartenza = s.rosso.inPartenza && s.verde.inPartenza
                                   ? "pedina rossa e pedina verde"
                               : s.rosso.inPartenza ? "pedina rossa"
                               : s.verde.inPartenza ? "pedina verde"
                                                    : "vuota";
    if (partenza->accessibleDescription() != inPartenza) {
        return diverso("the start box", partenza->accessibleDescription(), inPartenza);
    }

    if (f.bottoneLancio()->isEnabled() != s.lancioAbilitato ||
        s.lancioAbilitato != c.puoLanciare()) {
        return diverso("the roll button", f.bottoneLancio()->isEnabled() ? "enabled" : "disabled",
                       c.puoLanciare() ? "a roll is allowed" : "no roll");
    }
    const platform::GraphicalButton* vittoria = f.bottoneVittoria();
    if (vittoria->faceColour() != coloreVittoria ||
        pixel(vittoria->geometry().topLeft() + faccia) != coloreVittoria) {
        return diverso("the win button", nomeColore(vittoria->faceColour()),
                       nomeColore(coloreVittoria));
    }
    const QString vinto = !s.vincitore                       ? ""
                          : *s.vincitore == Giocatore::Rosso ? "vinto dal rosso"
                                                             : "vinto dal verde";
    if (vittoria->accessibleDescription() != vinto || vittoria->text() != "HO VINTO") {
        return diverso("the win button", vittoria->accessibleDescription(), vinto);
    }
    const QPoint sfondo = tw(1950, 3750);
    const Rgb coloreSfondo = palette::colore(palette::ColoriTavola, *s.rigaSfondo);
    if (pixel(sfondo) != coloreSfondo) {
        return diverso("the background", nomeColore(pixel(sfondo)), nomeColore(coloreSfondo));
    }
    return {};
}

} // namespace

void TestTavolaComeLaCorsa::loSchermoMostraLaCorsa() {
    // Long random games played with the mouse on seeded dice: after every click, accepted or
    // refused, each control of the board shows exactly what the race says.
    constexpr int Partite = 8;
    constexpr int ClicPerPartita = 1000;
    int vittorie = 0;
    for (int partita = 1; partita <= Partite; ++partita) {
        Tavola t;
        const Tema tema(1);
        t.banco.seme(static_cast<std::uint64_t>(partita));
        t.finestra.showScreen(t.form);
        t.f().iniziaCorsa();
        const Azioni mouse = t.mouse();
        std::mt19937 scelta(static_cast<unsigned>(partita));
        QString rotta = discordanza(t.f(), tema);
        QVERIFY2(rotta.isEmpty(), qPrintable("a new board: " + rotta));

        for (int n = 0; n < ClicPerPartita; ++n) {
            const Corsa& c = t.f().corsa();
            const int pos = c.posizione(c.turno());
            QString clic;
            // Half the clicks are the right answer, so that the games reach the finish.
            switch (std::uniform_int_distribution<int>(0, 7)(scelta)) {
            case 0:
            case 1:
                clic = "roll";
                mouse.lancio();
                break;
            case 2:
            case 3:
            case 4:
                clic = "the right answer";
                if (pos > NumeroCaselle) {
                    vittorie += !c.stato().vincitore;
                    mouse.vittoria();
                } else if (pos == 0) {
                    mouse.partenza();
                } else {
                    mouse.casella(pos);
                }
                break;
            case 5: {
                const int i = std::uniform_int_distribution<int>(1, NumeroCaselle)(scelta);
                clic = QStringLiteral("square %1").arg(i);
                mouse.casella(i);
                break;
            }
            case 6:
                clic = "the start box";
                mouse.partenza();
                break;
            default:
                clic = "the win button";
                mouse.vittoria();
                break;
            }
            rotta = discordanza(t.f(), tema);
            QVERIFY2(rotta.isEmpty(), qPrintable(QStringLiteral("game %1, click %2 (%3): %4")
                                                     .arg(partita)
                                                     .arg(n)
                                                     .arg(clic, rotta)));
            if (c.stato().vincitore && std::uniform_int_distribution<int>(0, 2)(scelta) == 0) {
                t.f().iniziaCorsa(); // a fresh race, as the next showing of the board starts
            }
        }
    }
    qInfo("%d clicks, %d races won", Partite * ClicPerPartita, vittorie);
    QVERIFY2(vittorie >= Partite, qPrintable(QString::number(vittorie))); // the games get there
}

QTEST_MAIN(TestTavolaComeLaCorsa)
#include "test_tavola_come_la_corsa.moc"

#include "race/board/schermo_tavola.h"

#include "platform/core/system.h"
#include "platform/widgets/graphical_button.h"
#include "platform/widgets/menu_bar_keys.h"
#include "platform/widgets/menu_bar_names.h"
#include "platform/widgets/modal_message_box.h"
#include "platform/widgets/spoken_notice.h"
#include "platform/widgets/standard_button.h"
#include "race/board/layout_tavola.h"
#include "race/board/superficie_tavola.h"
#include "race/board/twips.h"
#include "services/effetti_sonori.h"
#include "services/palette.h"
#include "services/titolo.h"

#include <QAction>
#include <QMenuBar>

#include <map>
#include <utility>

// The object names are the handles that the tests and the outside drivers find the controls by.

SchermoTavola::SchermoTavola(int numeroTavola, const platform::System& sistema, QWidget* parent)
    : QMainWindow(parent), numero_(numeroTavola), tema_(numeroTavola), sistema_(sistema),
      corsa_(sistema.random) {
    setObjectName(QStringLiteral("FormEs%1").arg(numeroTavola));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(iconaFinestra(immagineSmiley()));
    costruisciMenu();
    costruisciControlli();
    ordinaTabulazione();
    mostraCorsa();
}

void SchermoTavola::costruisciMenu() {
    QMenuBar* barra = menuBar();
    // The blanks widen the first two items, setting "Esci" well apart; a screen reader reads
    // the words alone.
    platform::nameMenuBarItemsByTheirWords();
    menuNuovo_ = barra->addAction(QStringLiteral("Nuovo          "));
    menuInformazioni_ = barra->addAction(QStringLiteral("Informazioni          "));
    menuEsci_ = barra->addAction(QStringLiteral("Esci"));
    menuNuovo_->setObjectName(QStringLiteral("MenuNuovo"));
    menuInformazioni_->setObjectName(QStringLiteral("MenuInformazioni"));
    menuEsci_->setObjectName(QStringLiteral("mnuEsci"));
    // While a message box is open the board takes no input. The menu bar still takes the
    // keyboard after a lone Alt (it watches every key of the program), so its items check.
    const auto seNessunMessaggio = [this](void (SchermoTavola::*richiesta)()) {
        return [this, richiesta] {
            if (!platform::messageBoxOpen()) {
                emit(this->*richiesta)();
            }
        };
    };
    connect(menuNuovo_, &QAction::triggered, this,
            seNessunMessaggio(&SchermoTavola::nuovoRichiesto));
    connect(menuInformazioni_, &QAction::triggered, this,
            seNessunMessaggio(&SchermoTavola::informazioniRichieste));
    connect(menuEsci_, &QAction::triggered, this,
            seNessunMessaggio(&SchermoTavola::uscitaRichiesta));
    new platform::MenuBarKeys(barra); // F10, besides the lone Alt
}

void SchermoTavola::costruisciControlli() {
    using namespace layout_tavola;
    superficie_ = new SuperficieTavola(this);
    superficie_->setObjectName(QStringLiteral("Superficie"));
    setCentralWidget(superficie_);
    connect(superficie_, &SuperficieTavola::partenzaCliccata, this, &SchermoTavola::scegliPartenza);

    auto nuovaCasella = [this](int i) {
        auto* b = new platform::GraphicalButton(superficie_);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setGeometry(layout_tavola::casella(i).riquadro);
        b->setPicture(tema_.immagine(i));
        b->setAccessibleName(QStringLiteral("Casella %1: %2").arg(i).arg(tema_.nome(i)));
        connect(b, &QAbstractButton::clicked, this, [this, i] { scegliCasella(i); });
        caselle_.at(i - 1) = b;
    };
    // A die takes the focus and looks pressed, and does nothing else.
    auto nuovoDado = [this](const QString& nome, const QString& oggetto, QRect dove,
                            const QString& faccia) {
        auto* b = new platform::GraphicalButton(superficie_);
        b->setAccessibleName(nome);
        b->setObjectName(oggetto);
        b->setGeometry(dove);
        b->setFont(twips::arialGrassetto(PuntiDadi));
        b->setText(faccia);
        return b;
    };

    // Created from the bottom of the stack up: later siblings lie above earlier ones.
    nuovaCasella(10);
    for (int i = 1; i <= 9; ++i) {
        nuovaCasella(i);
    }
    // Until the first race blanks them, the dice show the faces they were drawn with.
    dadoSegno_ = nuovoDado(QStringLiteral("Dado del segno"), QStringLiteral("Dado_0"),
                           layout_tavola::dadoSegno(), QStringLiteral("+"));
    dadoNumero_ = nuovoDado(QStringLiteral("Dado del numero"), QStringLiteral("Dado_1"),
                            layout_tavola::dadoNumero(), QStringLiteral("2"));

    bottoneLancio_ = new platform::StandardButton(QStringLiteral("Lancia i dadi"), superficie_);
    bottoneLancio_->setObjectName(QStringLiteral("Command2"));
    bottoneLancio_->setAccessibleName(bottoneLancio_->text());
    bottoneLancio_->setGeometry(lancio());
    bottoneLancio_->setFont(twips::arialGrassetto(PuntiLancio));
    connect(bottoneLancio_, &QAbstractButton::clicked, this, &SchermoTavola::lancia);

    bottoneVittoria_ = new platform::GraphicalButton(superficie_);
    bottoneVittoria_->setObjectName(QStringLiteral("Command3"));
    bottoneVittoria_->setGeometry(vittoria());
    bottoneVittoria_->setFont(twips::arialGrassetto(PuntiVittoria));
    bottoneVittoria_->setText(QStringLiteral("HO VINTO"));
    bottoneVittoria_->setAccessibleName(bottoneVittoria_->text());
    connect(bottoneVittoria_, &QAbstractButton::clicked, this, &SchermoTavola::dichiaraVittoria);

    for (int i = 11; i <= NumeroCaselle; ++i) {
        nuovaCasella(i);
    }
    setFocusProxy(casella(10)); // the board opens with the focus on square 10
    avviso_ = new platform::SpokenNotice(this);
    avviso_->setObjectName(QStringLiteral("Avviso"));
}

// The keyboard visits the buttons by their tab positions; square 10 holds position 0.
void SchermoTavola::ordinaTabulazione() {
    using namespace layout_tavola;
    std::map<int, QWidget*> ordine;
    for (int i = 1; i <= NumeroCaselle; ++i) {
        ordine[layout_tavola::casella(i).tab] = casella(i);
    }
    ordine[TabDadoSegno] = dadoSegno_;
    ordine[TabDadoNumero] = dadoNumero_;
    ordine[TabLancio] = bottoneLancio_;
    ordine[TabVittoria] = bottoneVittoria_;
    QWidget* penultima = nullptr;
    QWidget* ultima = nullptr;
    for (const auto& [tab, w] : ordine) {
        if (ultima) {
            setTabOrder(ultima, w);
        }
        penultima = std::exchange(ultima, w);
    }
    // Then the start box, which the keyboard needs when a count comes back to 0. Made before
    // the buttons, it stands in the chain after the board itself, whose focus goes to square
    // 10, and Qt leaves it there when asked to put it after the last button (no other control
    // that takes the focus lies between): Tab would go from the last button to square 10. So
    // it goes before the last button first, and the last button before it.
    setTabOrder(penultima, superficie_->casellaDiPartenza());
    setTabOrder(penultima, ultima);
}

namespace {

// What a screen reader is told, in the same few words each time.
QString giocatore(Giocatore g) {
    return g == Giocatore::Rosso ? QStringLiteral("rosso") : QStringLiteral("verde");
}

QString tocca(Giocatore g) {
    return QStringLiteral("tocca al ") + giocatore(g);
}

// "più 3", "meno 2"; a 0 (a collision, or a 0 drawn) moves nobody, whatever the sign.
QString dadi(const Dadi& d) {
    const QString numero = QString::number(d.numero.value_or(0));
    if (d.numero.value_or(0) == 0) {
        return numero;
    }
    return (d.segno == Segno::Meno ? QStringLiteral("meno ") : QStringLiteral("più ")) + numero;
}

} // namespace

void SchermoTavola::iniziaCorsa() {
    corsa_.NuovaPartita(); // before the first paint: the board is never seen without its race
    mostraCorsa();
    // Which board the race begins on, then whose turn: after "Nuovo", a screen reader would
    // hear nothing else that tells this race from the one it replaced.
    avviso_->announce(QStringLiteral("Nuova partita sulla ") + tema_.nomeTavola(),
                      tocca(corsa_.turno()));
}

void SchermoTavola::lancia() {
    if (!corsa_.puoLanciare()) {
        return;
    }
    effetti::SuonoDado(sistema_); // the sound starts before the dice are drawn
    corsa_.EseguiLancio();
    // The roll button is disabled and the focus moves on (to "HO VINTO"), which a screen
    // reader says first; then the dice.
    mostraCorsa();
    avviso_->announce(dadi(corsa_.stato().dadi));
}

void SchermoTavola::scegliCasella(int i) {
    if (corsa_.ScegliCasella(i) == Esito::Accettata) {
        mostraCorsa();
        annunciaMossa();
    }
}

void SchermoTavola::scegliPartenza() {
    if (corsa_.ScegliPartenza() == Esito::Accettata) {
        mostraCorsa();
        annunciaMossa();
    }
}

// A move, or a pass, ends the turn: where the mover stands, and who moves next.
void SchermoTavola::annunciaMossa() {
    const Giocatore mosso = avversario(corsa_.turno());
    const int pos = corsa_.posizione(mosso);
    avviso_->announce(pos == 0 ? giocatore(mosso) + QStringLiteral(" alla partenza")
                               : giocatore(mosso) + QStringLiteral(" sulla casella %1").arg(pos),
                      tocca(corsa_.turno()));
}

void SchermoTavola::dichiaraVittoria() {
    const std::optional<Giocatore> vincitore = corsa_.DichiaraVittoria();
    if (!vincitore) {
        return;
    }
    mostraCorsa(); // the winner's colour is on screen while the message is open
    // The message waits for the user; the system outlives the board, whatever happens to it
    // meanwhile.
    const platform::System& sistema = sistema_;
    sistema.messageBox.show(*vincitore == Giocatore::Rosso ? QStringLiteral("IL ROSSO HA VINTO")
                                                           : QStringLiteral("IL VERDE HA VINTO"),
                            platform::MessageButtons::Ok, platform::MessageKind::Exclamation,
                            TitoloGioco);
    effetti::SuonoVittoria(sistema); // once the message is closed
}

namespace {

static_assert(palette::ColoriTavola.size() == RigheSfondo, "a background row for every colour");

// The faces of the dice.
QString faccia(Segno s) {
    return s == Segno::Piu    ? QStringLiteral("+")
           : s == Segno::Meno ? QStringLiteral("-")
                              : QString();
}

QString faccia(std::optional<int> numero) {
    return numero ? QString::number(*numero) : QString();
}

// What a screen reader says of a square's colour, or of a die's face.
QString diChi(Rgb colore) {
    return colore == colori::Rosso   ? QStringLiteral("del rosso")
           : colore == colori::Verde ? QStringLiteral("del verde")
                                     : QStringLiteral("libera");
}

QString detta(const QString& faccia) {
    return faccia.isEmpty()               ? QStringLiteral("vuoto")
           : faccia == QLatin1String("+") ? QStringLiteral("più")
           : faccia == QLatin1String("-") ? QStringLiteral("meno")
                                          : faccia;
}

// Sets a description where it changes: each change is announced.
void descrivi(QWidget* w, const QString& descrizione) {
    if (w->accessibleDescription() != descrizione) {
        w->setAccessibleDescription(descrizione);
    }
}

} // namespace

// Every colour and caption comes from the race's values; until the first race the board shows
// the colours and faces it is built with.
void SchermoTavola::mostraCorsa() {
    const StatoCorsa& s = corsa_.stato();
    const bool costruita = !s.rigaSfondo;
    const Rgb libera = costruita ? colori::FacciaPulsante : colori::Grigio;
    for (int i = 1; i <= NumeroCaselle; ++i) {
        const Rgb c = s.rosso.casella == i   ? colori::Rosso
                      : s.verde.casella == i ? colori::Verde
                                             : libera;
        casella(i)->setFaceColour(c);
        descrivi(casella(i), diChi(c));
    }
    superficie_->setPedine(s.rosso.inPartenza, s.verde.inPartenza);
    const Rgb coloreDadi = costruita ? colori::FacciaPulsante : colore(s.turno);
    for (auto* d : {dadoSegno_, dadoNumero_}) {
        d->setFaceColour(coloreDadi);
    }
    const QString segno = faccia(s.dadi.segno);
    const QString numero = faccia(s.dadi.numero);
    dadoSegno_->setText(segno);
    dadoNumero_->setText(numero);
    descrivi(dadoSegno_, detta(segno));
    descrivi(dadoNumero_, detta(numero));
    bottoneLancio_->setEnabled(s.lancioAbilitato);
    bottoneVittoria_->setFaceColour(s.vincitore ? colore(*s.vincitore) : libera);
    descrivi(bottoneVittoria_, !s.vincitore ? QString()
                               : *s.vincitore == Giocatore::Rosso
                                   ? QStringLiteral("vinto dal rosso")
                                   : QStringLiteral("vinto dal verde"));
    superficie_->setSfondo(costruita ? colori::SfondoIniziale
                                     : palette::colore(palette::ColoriTavola, *s.rigaSfondo));
}

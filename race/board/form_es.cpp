#include "race/board/form_es.h"

#include "platform/widgets/graphical_button.h"
#include "platform/widgets/modal_message_box.h"

#include "platform/widgets/standard_button.h"
#include "race/board/layout_tavola.h"
#include "race/board/superficie_tavola.h"
#include "race/board/twips.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <map>

FormEs::FormEs(int numeroTavola, const platform::Services& servizi, QWidget* parent)
    : QMainWindow(parent), numero_(numeroTavola), tema_(numeroTavola), corsa_(servizi) {
    setObjectName(QStringLiteral("FormEs%1").arg(numeroTavola));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(iconaFinestra(immagineSmiley()));
    costruisciMenu();
    costruisciControlli();
    connect(&corsa_, &Corsa::cambiata, this, &FormEs::mostraCorsa);
    mostraCorsa();
}

void FormEs::costruisciMenu() {
    QMenuBar* barra = menuBar();
    // The blanks widen the first two items, setting "Esci" well apart.
    menuNuovo_ = barra->addAction(QStringLiteral("Nuovo          "));
    menuInformazioni_ = barra->addAction(QStringLiteral("Informazioni          "));
    mnuEsci_ = barra->addAction(QStringLiteral("Esci"));
    menuNuovo_->setObjectName(QStringLiteral("MenuNuovo"));
    menuInformazioni_->setObjectName(QStringLiteral("MenuInformazioni"));
    mnuEsci_->setObjectName(QStringLiteral("mnuEsci"));
    // While a message box is open the board takes no input. The menu bar still takes the
    // keyboard after a lone Alt (it watches every key of the program), so its items check.
    const auto seNessunMessaggio = [this](void (FormEs::*richiesta)()) {
        return [this, richiesta] {
            if (!platform::messageBoxOpen()) {
                emit(this->*richiesta)();
            }
        };
    };
    connect(menuNuovo_, &QAction::triggered, this, seNessunMessaggio(&FormEs::nuovoRichiesto));
    connect(menuInformazioni_, &QAction::triggered, this,
            seNessunMessaggio(&FormEs::informazioniRichieste));
    connect(mnuEsci_, &QAction::triggered, this, seNessunMessaggio(&FormEs::uscitaRichiesta));
}

void FormEs::costruisciControlli() {
    using namespace layout_tavola;
    superficie_ = new SuperficieTavola(this);
    superficie_->setObjectName(QStringLiteral("Superficie"));
    setCentralWidget(superficie_);
    connect(superficie_, &SuperficieTavola::partenzaCliccata, &corsa_, &Corsa::ScegliPartenza);

    auto quadrato = [this](int i) {
        auto* b = new platform::GraphicalButton(superficie_);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setGeometry(caselle()[i].rect);
        if (i > 0) {
            b->setPicture(tema_.immagine(i));
            b->setAccessibleName(QStringLiteral("Casella %1: %2").arg(i).arg(tema_.nome(i)));
            connect(b, &QAbstractButton::clicked, &corsa_,
                    [this, i] { corsa_.ScegliCasella(static_cast<qint16>(i)); });
        }
        command1_[i] = b;
    };
    auto dado = [this](int i, const QString& testo) {
        auto* b = new platform::GraphicalButton(superficie_);
        b->setAccessibleName(i == 0 ? QStringLiteral("Dado del segno")
                                    : QStringLiteral("Dado del numero"));
        b->setObjectName(QStringLiteral("Dado_%1").arg(i));
        b->setGeometry(layout_tavola::dado(i));
        b->setFont(twips::arialGrassetto(PuntiDadi));
        b->setText(testo);
        dado_[i] = b; // a die takes the focus and looks pressed, and does nothing else
    };

    // Created from the bottom of the stack up: later siblings lie above earlier ones.
    quadrato(0);
    quadrato(10);
    for (int i = 1; i <= 9; ++i) {
        quadrato(i);
    }
    dado(0, QStringLiteral("+"));
    dado(1, QStringLiteral("2"));

    command2_ = new platform::StandardButton(QStringLiteral("Lancia i dadi"), superficie_);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setAccessibleName(command2_->text());
    command2_->setGeometry(lancio());
    command2_->setFont(twips::arialGrassetto(PuntiLancio));
    connect(command2_, &QAbstractButton::clicked, &corsa_, &Corsa::EseguiLancio);

    command3_ = new platform::GraphicalButton(superficie_);
    command3_->setObjectName(QStringLiteral("Command3"));
    command3_->setGeometry(vittoria());
    command3_->setFont(twips::arialGrassetto(PuntiVittoria));
    command3_->setText(QStringLiteral("HO VINTO"));
    command3_->setAccessibleName(command3_->text());
    connect(command3_, &QAbstractButton::clicked, &corsa_, &Corsa::DichiaraVittoria);

    for (int i = 11; i <= 30; ++i) {
        quadrato(i);
    }
    command1_[0]->hide();
    setFocusProxy(command1_[10]); // the board opens with the focus on square 10

    // Keyboard order by tab position; square 10 holds position 0 and takes the first focus.
    std::map<int, QWidget*> ordine;
    for (int i = 0; i <= 30; ++i) {
        ordine[caselle()[i].tab] = command1_[i];
    }
    ordine[TabDado0] = dado_[0];
    ordine[TabDado1] = dado_[1];
    ordine[TabLancio] = command2_;
    ordine[TabVittoria] = command3_;
    QWidget* prima = nullptr;
    for (const auto& [tab, w] : ordine) {
        if (prima) {
            setTabOrder(prima, w);
        }
        prima = w;
    }
}

void FormEs::Activate() {
    corsa_.NuovaPartita(); // before the first paint: the board is never seen without its race
}

namespace {

// What a screen reader says of a square's colour, or of a die's face.
QString diChi(Rgb colore) {
    return colore == colori::Rosso   ? QStringLiteral("del rosso")
           : colore == colori::Verde ? QStringLiteral("del verde")
                                     : QStringLiteral("libera");
}

QString faccia(const QString& testo) {
    return testo.isEmpty()               ? QStringLiteral("vuoto")
           : testo == QLatin1String("+") ? QStringLiteral("più")
           : testo == QLatin1String("-") ? QStringLiteral("meno")
                                         : testo;
}

// Sets a description where it changes: each change is announced.
void descrivi(QWidget* w, const QString& descrizione) {
    if (w->accessibleDescription() != descrizione) {
        w->setAccessibleDescription(descrizione);
    }
}

} // namespace

void FormEs::mostraCorsa() {
    const VistaCorsa& v = corsa_.vista();
    for (int i = 1; i <= 30; ++i) {
        command1_[i]->setFaceColour(v.coloreCasella[i]);
        descrivi(command1_[i], diChi(v.coloreCasella[i]));
    }
    command1_[0]->setVisible(v.casellaZeroVisibile);
    superficie_->setGettoni(v.gettoneRossoVisibile, v.gettoneVerdeVisibile);
    for (auto* d : dado_) {
        d->setFaceColour(v.coloreDadi);
    }
    dado_[0]->setText(v.dadoSegno);
    dado_[1]->setText(v.dadoNumero);
    descrivi(dado_[0], faccia(v.dadoSegno));
    descrivi(dado_[1], faccia(v.dadoNumero));
    command2_->setEnabled(v.lancioAbilitato);
    command3_->setFaceColour(v.coloreVittoria);
    descrivi(command3_, v.coloreVittoria == colori::Rosso   ? QStringLiteral("vinto dal rosso")
                        : v.coloreVittoria == colori::Verde ? QStringLiteral("vinto dal verde")
                                                            : QString());
    superficie_->setSfondo(v.sfondo);
}

#include "race/rules/corsa.h"

#include "platform/core/random_source.h"

Esito Corsa::NuovaPartita() {
    for (StatoGiocatore* g : {&stato_.rosso, &stato_.verde}) {
        g->casella.reset();
        g->inPartenza = true;
    }
    stato_.vincitore.reset();
    // The background draw comes before the first-player draw.
    stato_.rigaSfondo = generatore_->draw(RigheSfondo) + 1;
    stato_.rosso.posizione = 0;
    stato_.verde.posizione = 0;
    stato_.turno = generatore_->draw(2) == 1 ? Giocatore::Rosso : Giocatore::Verde;
    preparaDadi();
    return Esito::Accettata;
}

// Blank dice, for the player to move.
void Corsa::preparaDadi() {
    stato_.dadi = {};
}

Esito Corsa::EseguiLancio() {
    // Two rolls in a row are impossible: after a roll only a move click allows the next.
    if (!puoLanciare()) {
        return Esito::Rifiutata;
    }
    int& pos = diTurno().posizione;

    int numero = generatore_->draw(6);
    // From the start box a 0 counts as 3, so nobody is stuck there.
    if (pos == 0 && numero == 0) {
        numero = 3;
    }
    stato_.numeroLancio = numero;

    // Both draws are made even when the sign is forced: + whenever the number exceeds the
    // position, so a position never falls below 0.
    const int segno = generatore_->draw(3);
    const bool meno = segno == 1 && numero <= pos;
    stato_.dadi = {meno ? Segno::Meno : Segno::Piu, numero};

    const int prima = pos;
    pos = meno ? pos - numero : pos + numero;
    // Two tokens never share a square: the move is undone and the die shows 0.
    if (pos == posizione(avversario(stato_.turno))) {
        pos = prima;
        stato_.dadi.numero = 0;
    }
    stato_.lancioAbilitato = false;
    return Esito::Accettata;
}

// The end of every move click: the next roll is allowed, and the dice wait for the other player.
Esito Corsa::finisciMossa() {
    stato_.lancioAbilitato = true;
    stato_.turno = avversario(stato_.turno);
    preparaDadi();
    return Esito::Accettata;
}

Esito Corsa::ScegliCasella(int i) {
    StatoGiocatore& mover = diTurno();
    if (i != mover.posizione || i < 1 || i > NumeroCaselle) {
        return Esito::Rifiutata;
    }
    // The mover's square moves to i: the old one is free again.
    mover.casella = i;
    mover.inPartenza = false;
    return finisciMossa();
}

Esito Corsa::ScegliPartenza() {
    StatoGiocatore& mover = diTurno();
    if (mover.posizione != 0) {
        return Esito::Rifiutata;
    }
    mover.casella.reset();
    mover.inPartenza = true;
    return finisciMossa();
}

std::optional<Giocatore> Corsa::DichiaraVittoria() {
    if (diTurno().posizione <= NumeroCaselle) {
        return std::nullopt;
    }
    diTurno().casella.reset();
    stato_.vincitore = stato_.turno;
    return stato_.turno;
}

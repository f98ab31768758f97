#include "shell/apertura_tavole.h"

#include "platform/core/system.h"
#include "platform/widgets/screen_stack.h"
#include "race/board/schermo_tavola.h"
#include "shell/informazioni_e_uscita.h"
#include "shell/sistema_e_finestra.h"

#include <QPointer>

int estraiTavola(platform::RandomSource& generatore) {
    return generatore.draw(NumeroTavole) + 1;
}

// With five boards, drawing 3 on board 3 gives 3 % 5 + 1 = 4, and drawing 5 on board 5 wraps round
// to 1.
int tavolaDopoNuovo(int corrente, int estratto) {
    // n names board n, except the current board's own number, which names the board after it.
    return estratto != corrente ? estratto : corrente % NumeroTavole + 1;
}

SchermoTavola* apriTavola(int numeroTavola, QWidget* richiedente, const SistemaEFinestra& gioco) {
    auto* tavola = new SchermoTavola(numeroTavola, gioco.sistema);
    // The screen it replaces goes at the event loop's next turn, so a "Nuovo" that reaches the
    // new board while that screen is still there came in the same turn as the click that
    // opened it, queued before the new board was ever painted: a click on the old board's
    // "Nuovo", answered already by this board. Answered again, a burst of queued clicks would
    // build a board for each, every one of them alive until the burst is over.
    QObject::connect(tavola, &SchermoTavola::nuovoRichiesto, tavola,
                     [tavola, gioco, sostituito = QPointer<QWidget>(richiedente)] {
                         if (sostituito.isNull()) {
                             cambiaTavola(tavola, gioco);
                         }
                     });
    QObject::connect(tavola, &SchermoTavola::informazioniRichieste, tavola,
                     [&messaggi = gioco.sistema.messageBox] { mostraInformazioni(messaggi); });
    QObject::connect(tavola, &SchermoTavola::uscitaRichiesta, tavola,
                     [&sistema = gioco.sistema] { chiediUscita(sistema); });
    gioco.finestra.showScreen(tavola);
    tavola->iniziaCorsa();
    if (richiedente) {
        richiedente->close();
    }
    return tavola;
}

void cambiaTavola(SchermoTavola* corrente, const SistemaEFinestra& gioco) {
    const int n = estraiTavola(gioco.sistema.random);
    apriTavola(tavolaDopoNuovo(corrente->numeroTavola(), n), corrente, gioco);
}

#include "shell/apertura_tavole.h"

#include "platform/core/services.h"
#include "platform/widgets/screen_stack.h"
#include "race/board/form_es.h"
#include "shell/contesto.h"
#include "shell/modulo1.h"

int TavolaDaAprire(int corrente, int estratto) {
    // n names board n, except the current board's own number, which names the board after it.
    return estratto != corrente ? estratto : corrente % 5 + 1;
}

FormEs* ApriTavola(int numeroTavola, QWidget* richiedente, const Contesto& contesto) {
    auto* tavola = new FormEs(numeroTavola, contesto.servizi);
    QObject::connect(tavola, &FormEs::nuovoRichiesto, tavola,
                     [tavola, contesto] { Nuovo(tavola, contesto); });
    QObject::connect(
        tavola, &FormEs::informazioniRichieste, tavola,
        [&messaggi = contesto.servizi.messageBox] { Modulo1::MostraInformazioni(messaggi); });
    QObject::connect(tavola, &FormEs::uscitaRichiesta, tavola,
                     [&servizi = contesto.servizi] { Modulo1::ChiediUscita(servizi); });
    contesto.schermi.showScreen(tavola);
    tavola->Activate();
    if (richiedente) {
        richiedente->close();
    }
    return tavola;
}

void Nuovo(FormEs* corrente, const Contesto& contesto) {
    const int n = contesto.servizi.random.Estrai(5) + 1;
    ApriTavola(TavolaDaAprire(corrente->numeroTavola(), n), corrente, contesto);
}

#include "shell/apertura_tavole.h"

#include "platform/random_source.h"
#include "race/form_es.h"
#include "shell/modulo1.h"

#include <QWidget>

#include <array>

namespace {

// Row c, column n: the board to open. Never the current board.
constexpr std::array<std::array<int, 5>, 5> Scelta = {{
    {2, 2, 3, 4, 5},
    {1, 3, 3, 4, 5},
    {1, 2, 4, 4, 5},
    {1, 2, 3, 5, 5},
    {1, 2, 3, 4, 1},
}};

} // namespace

int TavolaDaAprire(int corrente, int estratto) {
    return Scelta.at(static_cast<std::size_t>(corrente - 1))
        .at(static_cast<std::size_t>(estratto - 1));
}

FormEs* ApriTavola(int numeroTavola, QWidget* richiedente) {
    auto* tavola = new FormEs(numeroTavola);
    QObject::connect(tavola, &FormEs::nuovoRichiesto, tavola, [tavola] { Nuovo(tavola); });
    QObject::connect(tavola, &FormEs::informazioniRichieste, tavola, &Modulo1::MostraInformazioni);
    QObject::connect(tavola, &FormEs::uscitaRichiesta, tavola, &Modulo1::ChiediUscita);
    tavola->Show();
    if (richiedente) {
        richiedente->close();
    }
    return tavola;
}

void Nuovo(FormEs* corrente) {
    const int n = Estrai(5) + 1;
    ApriTavola(TavolaDaAprire(corrente->numeroTavola(), n), corrente);
}

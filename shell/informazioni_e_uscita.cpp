/*
 * Shows the information text and the exit question through the message box it is handed, and ends
 * the program only on a Yes.
 */
#include "shell/informazioni_e_uscita.h"

#include "platform/core/services.h"
#include "services/titolo.h"

const QString SitoWeb = QStringLiteral("www.example.org");
const QString IndirizzoMail = QStringLiteral("trevalo@example.org");

// Reads the two constants at each call, so it must not run from another file's static initialiser,
// where they may not be constructed yet.
QString testoInformazioni() {
    return QStringLiteral("Morvantelli  \r\n ----------------------- \r\n") + SitoWeb +
           QStringLiteral("\r\nmail: ") + IndirizzoMail;
}

void mostraInformazioni(platform::MessageBox& messaggi) {
    messaggi.show(testoInformazioni(), platform::MsgFlags::Information, TitoloGioco);
}

void chiediUscita(const platform::Services& servizi) {
    const int risposta = servizi.messageBox.show(
        QStringLiteral("Vuoi uscire dal programma?"),
        platform::MsgFlags::YesNo | platform::MsgFlags::Question, TitoloGioco);
    if (risposta == platform::MsgResult::Yes) {
        servizi.endProgram();
    }
}

#include "shell/informazioni_e_uscita.h"

#include "platform/core/system.h"
#include "services/titolo.h"

#include <QStringList>

const QString SitoWeb = QStringLiteral("www.example.org");
const QString IndirizzoMail = QStringLiteral("trevalo@example.org");

const QString& testoInformazioni() {
    // Built once, here: its lines, each ended by CR LF but the last, as the box shows them and
    // a screen reader reads them.
    static const QString testo =
        QStringList{QStringLiteral("Morvantelli  "), QStringLiteral(" ----------------------- "),
                    SitoWeb, QStringLiteral("mail: ") + IndirizzoMail}
            .join(QStringLiteral("\r\n"));
    return testo;
}

void mostraInformazioni(platform::MessageBox& messaggi) {
    messaggi.show(testoInformazioni(), platform::MessageButtons::Ok,
                  platform::MessageKind::Information, TitoloGioco);
}

void chiediUscita(const platform::System& sistema) {
    const platform::MessageAnswer risposta = sistema.messageBox.show(
        QStringLiteral("Vuoi uscire dal programma?"), platform::MessageButtons::YesNo,
        platform::MessageKind::Question, TitoloGioco);
    if (risposta == platform::MessageAnswer::Yes) {
        sistema.endProgram();
    }
}

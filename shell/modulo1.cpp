/*
 * Starts the game by seeding the generator and showing the start screen, and holds the information
 * message and the exit question, which share one title and use the message box passed in.
 */
#include "shell/modulo1.h"

#include "platform/core/services.h"
#include "platform/widgets/screen_stack.h"
#include "shell/contesto.h"
#include "shell/form_avvio.h"

namespace Modulo1 {

const QString SitoWeb = QStringLiteral("www.example.org");
const QString IndirizzoMail = QStringLiteral("trevalo@example.org");

namespace {
const QString Titolo = QStringLiteral("Trevalo");
}

void Main(const Contesto& contesto) {
    // Seeding has to come before the form is made: its constructor already draws the background
    // colour, and that draw would otherwise not depend on the clock.
    contesto.servizi.random.seed(platform::clockSeed());
    auto* avvio = new FormAvvio(contesto); // loading it draws its colour: the first draw
    contesto.schermi.showScreen(avvio);
}

QString TestoInformazioni() {
    return QStringLiteral("Morvantelli  \r\n ----------------------- \r\n") + SitoWeb +
           QStringLiteral("\r\nmail: ") + IndirizzoMail;
}

void MostraInformazioni(platform::MessageBox& messaggi) {
    messaggi.show(TestoInformazioni(), platform::MsgFlags::Information, Titolo);
}

void ChiediUscita(const platform::Services& servizi) {
    const int risposta =
        servizi.messageBox.show(QStringLiteral("Vuoi uscire dal programma?"),
                                platform::MsgFlags::YesNo | platform::MsgFlags::Question, Titolo);
    // An answer other than Yes falls through, and the function returns with nothing changed.
    if (risposta == platform::MsgResult::Yes) {
        servizi.endProgram();
    }
}

} // namespace Modulo1

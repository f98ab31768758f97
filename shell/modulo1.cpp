#include "shell/modulo1.h"

#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/random_source.h"
#include "shell/form_avvio.h"

namespace Modulo1 {

const QString SitoWeb = QStringLiteral("www.example.org");
const QString IndirizzoMail = QStringLiteral("trevalo@example.org");

namespace {
const QString Titolo = QStringLiteral("Trevalo");
}

void Main() {
    platform::seedFromClock();
    auto* avvio = new FormAvvio;
    avvio->Show();
}

QString TestoInformazioni() {
    return QStringLiteral("Morvantelli  \r\n ----------------------- \r\n") + SitoWeb +
           QStringLiteral("\r\nmail: ") + IndirizzoMail;
}

void MostraInformazioni() {
    platform::messageBox().show(TestoInformazioni(), platform::MsgFlags::Information, Titolo);
}

void ChiediUscita() {
    const int risposta = platform::messageBox().show(
        QStringLiteral("Vuoi uscire dal programma?"),
        platform::MsgFlags::YesNo | platform::MsgFlags::Question, Titolo);
    if (risposta == platform::MsgResult::Yes) {
        platform::endProgram();
    }
}

} // namespace Modulo1

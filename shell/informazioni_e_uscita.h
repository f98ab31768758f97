#pragma once

#include <QString>

namespace platform {
class MessageBox;
struct System;
} // namespace platform

// The two questions every board's menu leads to: "Informazioni" and "Esci".

// The maker's addresses shown by the information message.
extern const QString SitoWeb;
extern const QString IndirizzoMail;

// The maker's information message.
void mostraInformazioni(platform::MessageBox& messaggi);
// "Vuoi uscire dal programma?": Yes ends the program at once, No leaves everything as it was.
void chiediUscita(const platform::System& sistema);

// The four lines of the information message.
const QString& testoInformazioni();

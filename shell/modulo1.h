#pragma once

#include <QString>

struct Contesto;
namespace platform {
class MessageBox;
struct Services;
} // namespace platform

// Start-up and the two questions every board's menu leads to.
namespace Modulo1 {

// The maker's addresses shown by the information message.
extern const QString SitoWeb;
extern const QString IndirizzoMail;

// The program's entry: seeds the generator from the clock, once, and shows the start screen.
void Main(const Contesto& contesto);

// The maker's information message.
void MostraInformazioni(platform::MessageBox& messaggi);
// "Vuoi uscire dal programma?": Yes ends the program at once, No leaves everything as it was.
void ChiediUscita(const platform::Services& servizi);

// The four lines of the information message.
QString TestoInformazioni();

} // namespace Modulo1

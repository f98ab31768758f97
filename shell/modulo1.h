#pragma once

#include <QString>

// Start-up and the two questions every board's menu leads to.
namespace Modulo1 {

// The maker's addresses shown by the information message.
extern const QString SitoWeb;
extern const QString IndirizzoMail;

// The program's entry: seeds the generator from the clock, once, and shows the start screen.
void Main();

// The maker's information message.
void MostraInformazioni();
// "Vuoi uscire dal programma?": Yes ends the program at once, No leaves everything as it was.
void ChiediUscita();

// The four lines of the information message.
QString TestoInformazioni();

} // namespace Modulo1

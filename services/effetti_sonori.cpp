#include "services/effetti_sonori.h"

#include "platform/core/system.h"

#include <QString>

namespace effetti {
namespace {

// The path is built afresh on each call, the program folder followed by the literal. Where the
// program folder is not known for certain there is no path: the default sound.
void suona(const platform::System& sistema, const char* literal) {
    const QString cartella = sistema.programFolder();
    sistema.sound.play(cartella.isEmpty() ? QString() : cartella + QLatin1String(literal));
}

} // namespace

void SuonoDado(const platform::System& sistema) {
    suona(sistema, "/suoni/dado.wav");
}

void SuonoVittoria(const platform::System& sistema) {
    suona(sistema, "/suoni/vinto.wav");
}

} // namespace effetti

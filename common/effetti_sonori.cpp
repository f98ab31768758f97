#include "common/effetti_sonori.h"

#include "platform/core/services.h"

#include <QString>

namespace effetti {
namespace {

// The path is built afresh on each call, the program folder followed by the literal. Where the
// program folder is not known for certain there is no path: the default sound.
void suona(const platform::Services& servizi, const char* literal) {
    const QString cartella = servizi.programFolder();
    servizi.sound.play(cartella.isEmpty() ? QString() : cartella + QLatin1String(literal));
}

} // namespace

void SuonoDado(const platform::Services& servizi) {
    suona(servizi, "/suoni/dado.wav");
}

void SuonoVittoria(const platform::Services& servizi) {
    suona(servizi, "/suoni/vinto.wav");
}

} // namespace effetti

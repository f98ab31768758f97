#include "services/modulo_colori_suoni.h"

#include "platform/program_folder.h"
#include "platform/sound_player.h"

#include <QString>

namespace ModuloColoriSuoni {
namespace {

// The path is built afresh on each call, the program folder followed by the literal.
void suona(const char* literal) {
    platform::soundPlayer().play(platform::programFolder() + QLatin1String(literal));
}

} // namespace

void SuonoDado() {
    suona("/suoni/dado.wav");
}

void SuonoVittoria() {
    suona("/suoni/vinto.wav");
}

} // namespace ModuloColoriSuoni

#pragma once

namespace platform {
struct System;
}

// The two sound effects. Each starts its file from the folder "suoni" beside the program and
// returns at once; a missing sound never stops the game.
namespace effetti {

// The roll of the dice.
void SuonoDado(const platform::System& sistema);
// A confirmed win.
void SuonoVittoria(const platform::System& sistema);

} // namespace effetti

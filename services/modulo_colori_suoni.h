#pragma once

// The two sound effects. Each starts its file from the folder "suoni" beside the program and
// returns at once; a missing sound never stops the game.
namespace ModuloColoriSuoni {

// The roll of the dice.
void SuonoDado();
// A confirmed win.
void SuonoVittoria();

} // namespace ModuloColoriSuoni

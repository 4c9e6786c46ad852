#pragma once
// Plugs the layers above the shell into the start-up: the match flow (the gaming component on the
// framework root, the match flow's context, the gaming procedure, the main procedure's game entry
// and return) and progression (its components, forms and data initialisation).

#include <string>

// Installs the hooks; the entry component runs them when the scene starts.
void WireGameLayers();

// --play: once the menus are up, enters the game as the game list would; with `standIn` the
// people's seats are played by the game's stand-in from each start of the match. False (with
// `error`) for a mode that is not a player-count name.
bool RequestMatch(int gameId, const std::string& mode, int difficulty, int opponents, bool standIn, std::string& error);
inline bool RequestMatch(int gameId, const std::string& mode, int difficulty, int opponents, std::string& error) {
  return RequestMatch(gameId, mode, difficulty, opponents, false, error);
}
// Run every frame: fires the requested match the first time the main procedure is current, and
// hands the people's seats to the stand-in as the match starts.
void StartRequestedMatch();

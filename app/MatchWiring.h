#pragma once
// Plugs the match flow into the start-up: the gaming component on the framework root, the match
// flow's context (framework components, forms by id, the loading view, analytics), the gaming
// procedure, and the main procedure's game entry and return.

#include <string>

// Installs the hooks; the entry component runs them when the scene starts.
void WireMatchFlow();

// --play: once the menus are up, enters the game as the game list would. False (with `error`) for
// a mode that is not a player-count name.
bool RequestMatch(int gameId, const std::string& mode, int difficulty, std::string& error);
// Run every frame: fires the requested match the first time the main procedure is current.
void StartRequestedMatch();

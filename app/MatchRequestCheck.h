#pragma once
// The checks of --play that need the game's tables: that the game is offered in the mode, and
// that it offers the difficulty and the number of computer players asked for.
#include <string>

struct AppOptions;

// Reads GameInfo and AIinfo from the data folder's text tables. False (with `error`) when the
// request asks for something the game does not offer; true when there is nothing to check or the
// tables cannot be read (the start-up then reports them).
bool CheckMatchRequest(const std::string& dataDir, const AppOptions& options, std::string& error);

#pragma once
// The menu forms' analytics lines ("operation event value ...", as MatchServices::MenuAnalytics
// carries them) sent through the game's analytics object.
#include <string>

namespace Vorn::Main {
class TovraAnalytics;
}

// Sends one line; false (and an error logged) for an operation it does not know or values that
// do not fit it.
bool SendMenuAnalytics(Vorn::Main::TovraAnalytics& analytics, const std::string& line);

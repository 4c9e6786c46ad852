#pragma once
// The game's templates, registered through its GameModule: the manager with the table (background
// and the 30 card places), the card (its collider, its turning states and its two faces) and the
// score form; plus the manager entity for game id 6.
#include <string>

namespace Vorn::Main {

struct MenoryCardsTuning;

class MenoryCardsTemplates {
 public:
  static constexpr const char* atlasName = "MenoryCards";
  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const MenoryCardsTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main

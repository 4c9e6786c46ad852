#pragma once
// A hit zone of an archer: a trigger area inside the archer template with its part (head, body or
// leg) and the player it belongs to. The archer writes its player into its zones when it is set
// up, since a pooled archer may come back for the other seat.
#include "engine/core/Behaviour.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerPart.h"

namespace Vorn::Main {

class ArcheryMasterPlayerTrigger : public engine::Behaviour {
 public:
  void Start() override;

  int playerIndex = 0;
  ArcheryMasterPlayerPart part = ArcheryMasterPlayerPart::Body;
};

}  // namespace Vorn::Main

#pragma once
// A cow's score trigger: entering a trigger named "...Score..." while armed scores for its player
// once; leaving one named "...Area..." (the larger ring round the circle) arms it again.
#include "engine/core/Behaviour.h"
#include "engine/physics2d/ICollisionHandler2D.h"

namespace Vorn::Main {

class FlipCowPlayerTrigger : public engine::Behaviour, public engine::ICollisionHandler2D {
 public:
  void SetPlayerIndex(int playerIndex);
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  int playerIndex() const { return _playerIndex; }
  bool canGetScore() const { return _cangetScore; }

 private:
  int _playerIndex = 0;
  bool _cangetScore = true;
};

}  // namespace Vorn::Main

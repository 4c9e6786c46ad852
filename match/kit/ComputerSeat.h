#pragma once
// The base of a game's computer player: a behaviour on the pooled entity of a computer seat. It
// has no input of its own; it taps or steers its seat through the running manager exactly as the
// seat's on-screen control does (IGamingManager::OnPlayerTouchDown, OnPlayerJoystickDown / Move /
// Up), so the game cannot tell a computer seat from a human one.
//
//   // in the seat entity's OnShow, for a computer seat:
//   _ai = ComputerSeat::Attach<XAI>(gameObject());
//   _ai->OnInit(aiType, this);
//   // in its OnHide:
//   ComputerSeat::Retire(_ai);
//
// Pooled entities are shown again after a hide, possibly in the same frame: Retire switches the
// player off and destroys it at the end of the frame, and Attach never hands back a retired one.
//
// A game with no body per seat (a tap game whose seats are only buttons and scores) carries its
// computer players on the manager's object instead, one per computer seat:
//
//   // in StartGame (every computer seat of MatchSeats):
//   XAI* ai = ComputerSeat::AttachSeat<XAI>(gameObject(), s.index);
//   ai->level = s.aiType;
//   // in GameEnd, GameRestart and ExitGame:
//   ComputerSeat::RetireAll<XAI>(gameObject());
// RandomIntervalTimer is the seeded "tap after a random pause" timer of the timed difficulties;
// DifficultyRow picks the row of a three-row difficulty table.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathTypes.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class ComputerSeat : public engine::Behaviour {
 public:
  // The row of a table with one row each for Easy, Medium and Hard: 2 for Hard, 1 for Medium, 0 for
  // any other level (Easy and Extra).
  static int DifficultyRow(GameAIType aiType);

  // The seat's control, through GamingComponent::curGameManager; nothing without a running manager.
  static void TapSeat(int playerIndex);
  static void PressStick(int playerIndex);
  static void SteerSeat(int playerIndex, engine::Vector2 direction);
  static void ReleaseStick(int playerIndex);

  // The live T on the object (one not retired), else a new one; switched on.
  template <class T> static T* Attach(engine::GameObject* object) {
    for (T* carried : object->GetComponents<T>()) {
      if (!carried->retired()) {
        carried->SetEnabled(true);
        return carried;
      }
    }
    return object->AddComponent<T>();
  }
  // The live T playing seat `playerIndex` on the object, else a new one for that seat; switched on.
  template <class T> static T* AttachSeat(engine::GameObject* object, int playerIndex) {
    for (T* carried : object->GetComponents<T>()) {
      if (!carried->retired() && carried->seat() == playerIndex) {
        carried->SetEnabled(true);
        return carried;
      }
    }
    T* player = object->AddComponent<T>();
    player->seat_ = playerIndex;
    return player;
  }
  // Retires every live T on the object.
  template <class T> static void RetireAll(engine::GameObject* object) {
    for (T* carried : object->GetComponents<T>())
      if (!carried->retired()) carried->RetireNow();
  }
  // Switches the player off, destroys it at the end of the frame and clears the pointer.
  template <class T> static void Retire(T*& player) {
    if (player != nullptr) player->RetireNow();
    player = nullptr;
  }

  bool retired() const { return retired_; }
  // The seat given to AttachSeat; 0 for a player attached to a seat's own entity.
  int seat() const { return seat_; }

 protected:
  // Called when the player is retired, before it is switched off (stop acting).
  virtual void OnRetire() {}

 private:
  void RetireNow();
  bool retired_ = false;
  int seat_ = 0;
};

// A countdown that restarts with a uniform random length between its bounds (both included),
// drawn from the engine's seeded generator.
class RandomIntervalTimer {
 public:
  void SetRange(float minSeconds, float maxSeconds);
  // Draws a new length.
  void Restart();
  // Counts down by `dt`; true (and restarted) when it ran out.
  bool Tick(float dt);

  float remaining() const { return remaining_; }
  float minSeconds() const { return min_; }
  float maxSeconds() const { return max_; }

 private:
  float min_ = 0;
  float max_ = 0;
  float remaining_ = 0;
};

}  // namespace Vorn::Main

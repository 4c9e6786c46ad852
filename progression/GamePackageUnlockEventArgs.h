/*
 * Carries the game and package ids of a purchase to listeners, fired after the unlock list has
 * changed.
 */
#pragma once
#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

// A package was bought with gold.
class GamePackageUnlockEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<GamePackageUnlockEventArgs>(); }
  int Id() const override { return EventId(); }

  int GameID = 0;
  int PackageID = 0;

  static GamePackageUnlockEventArgs* Create(int gameID, int packageID) {
    // The object comes from a pool and may have been used before, so both ids are set here.
    auto* e = engine::ReferencePool::Acquire<GamePackageUnlockEventArgs>();
    e->GameID = gameID;
    e->PackageID = packageID;
    return e;
  }
  void Clear() override {
    GameID = 0;
    PackageID = 0;
  }
};

}  // namespace Vorn::Main

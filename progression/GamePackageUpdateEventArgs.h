/*
 * Serves selecting and deselecting alike, with IsSelected telling them apart; it is fired after
 * the list has changed.
 */
#pragma once
#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

// A package was selected (IsSelected true) or deselected.
class GamePackageUpdateEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<GamePackageUpdateEventArgs>(); }
  int Id() const override { return EventId(); }

  int GameID = 0;
  int PackageID = 0;
  bool IsSelected = false;

  static GamePackageUpdateEventArgs* Create(int gameID, int packageID, bool select) {
    // The pooled object may hold an earlier change, so all three fields are overwritten.
    auto* e = engine::ReferencePool::Acquire<GamePackageUpdateEventArgs>();
    e->GameID = gameID;
    e->PackageID = packageID;
    e->IsSelected = select;
    return e;
  }
  void Clear() override {
    GameID = 0;
    PackageID = 0;
    IsSelected = false;
  }
};

}  // namespace Vorn::Main

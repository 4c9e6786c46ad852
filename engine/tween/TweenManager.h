#pragma once
// Runs the tweens of one Engine: an Update-phase system advances every running tween by the
// frame's scaled delta (or its unscaled delta for tweens set to ignore the time scale), so a
// pause (time scale 0) holds scaled tweens and their delays while unscaled ones go on.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager : public EngineService {
 public:
  TweenManager() = default;
  ~TweenManager() override;

  // The manager of the current engine, its frame systems added on first use.
  static TweenManager& Get();
  // The manager of the current engine if one was made; nullptr otherwise.
  static TweenManager* Find();

  // Starts running `tween` (from the next frame on). A nested tween is not run on its own.
  void Add(const TweenPtr& tween);

  // Kills every tween whose target or linked object is `targetOrObject`, nested ones included;
  // with complete, each first jumps to its end and runs its completion. Returns how many.
  int Kill(const void* targetOrObject, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const void* targetOrObject) const;
  int Pause(const void* targetOrObject);
  int Play(const void* targetOrObject);

  // Top-level tweens not yet finished or killed (a sequence counts once), paused ones included.
  int ActiveTweenCount() const;
  // The same without the paused ones.
  int PlayingTweenCount() const;

  // One frame of tweening (the Update-phase system).
  void Update();

 private:
  void Attach(Engine& engine);
  void Compact();

  Engine* engine_ = nullptr;
  std::vector<TweenPtr> tweens_;
  size_t frameStart_ = 0;  // tweens in the list when this frame began (they come first)
  bool dirty_ = false;     // the list may hold finished, nested or orphaned tweens
  int busy_ = 0;           // loops over tweens_ in progress (callbacks may re-enter)
};

}  // namespace engine

/*
 * Checks the block allocator on its own, then beneath the engine's objects. The first test asks
 * for blocks of several sizes and alignments and looks for reuse after a free. The second destroys
 * an object with a running tween and makes another in its place, so that state left over from the
 * dead object would show. Both compare live block counts with a baseline, since the counter may
 * already include blocks from elsewhere.
 */
#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

TEST(BlockPool, BlocksKeepTheirAlignmentAndAFreedOneGoesToTheNextOfItsSize) {
  const size_t live = BlockPool::LiveBlocks();
  struct Ask {
    size_t size, alignment;
  };
  std::vector<void*> blocks;
  for (Ask a :
       {Ask{1, 16}, Ask{24, 16}, Ask{56, 16}, Ask{100, 64}, Ask{250, 64}, Ask{1024, 16}, Ask{5000, 16}, Ask{64, 128}}) {
    for (int i = 0; i < 3; ++i) {
      void* p = BlockPool::Allocate(a.size, a.alignment);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % a.alignment, 0u) << a.size << " aligned to " << a.alignment;
      static_cast<char*>(p)[a.size - 1] = 1;  // the whole size is usable
      blocks.push_back(p);
    }
    void* freed = blocks.back();
    BlockPool::Free(freed, a.size, a.alignment);
    void* again = BlockPool::Allocate(a.size, a.alignment);
    // Reuse is promised only with pooling on, for sizes up to kMaxBlock and alignments up to 64.
    // The request for 64 bytes aligned to 128 thus checks only alignment, writing and counting.
    if (BlockPool::Pooling() && a.size <= BlockPool::kMaxBlock && a.alignment <= 64) {
      EXPECT_EQ(again, freed);
    }
    // Puts the reallocated block in the freed one's slot, so the last three entries are this
    // size's live blocks. Earlier entries are already freed and must not be touched.
    blocks.back() = again;
    for (size_t i = blocks.size() - 3; i < blocks.size(); ++i) BlockPool::Free(blocks[i], a.size, a.alignment);
  }
  EXPECT_EQ(BlockPool::LiveBlocks(), live);
}

std::vector<std::string>* gCalls = nullptr;

struct Counter : Behaviour {
  std::string tag;
  int updates = 0;
  explicit Counter(std::string t) : tag(std::move(t)) {}
  void Awake() override { gCalls->push_back(tag + ":Awake"); }
  void Start() override { gCalls->push_back(tag + ":Start"); }
  void Update() override { gCalls->push_back(tag + ":Update" + std::to_string(++updates)); }
};

TEST(BlockPool, AnObjectMadeInADestroyedOnesPlaceStartsFreshAndRunsAfterTheOlderOnes) {
  std::vector<std::string> calls;
  gCalls = &calls;
  {
    Engine eng;
    const size_t live = BlockPool::LiveBlocks();
    std::vector<GameObject*> objs;
    for (const char* tag : {"a", "b", "c"}) {
      objs.push_back(GameObject::Create(tag));
      objs.back()->AddComponent<Counter>(tag);
    }
    // Endless loops keep the tween running when its target dies.
    Tweens::LocalMove(objs[1]->transform(), Vector3(1, 0, 0), 1.0f)->SetLoops(-1);
    eng.StepFrames(2);
    Counter* old = objs[1]->GetComponent<Counter>();
    Transform* oldTransform = objs[1]->transform();
    GameObject::Destroy(objs[1]);
    // Destroy takes effect at the end of a frame, so the blocks come free only after this step.
    eng.Step();
    calls.clear();

    GameObject* d = GameObject::Create("d");
    Counter* fresh = d->AddComponent<Counter>("d");
    if (BlockPool::Pooling()) {
      // old and oldTransform dangle by now; only their addresses are compared.
      EXPECT_EQ(static_cast<void*>(fresh), static_cast<void*>(old));  // the freed blocks are taken again
      EXPECT_EQ(d->transform(), oldTransform);
    }
    // The dead object's tween neither moves nor counts for the object now in its place.
    EXPECT_FALSE(Tweens::IsTweening(d->transform()));
    EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
    eng.StepFrames(2);
    EXPECT_EQ(d->transform()->localPosition(), Vector3(0));
    // Three steps have run, so a and c are at their fourth update. d may occupy b's memory, yet it
    // updates after c, because order follows creation and not address.
    EXPECT_EQ(calls, (std::vector<std::string>{"d:Awake", "d:Start", "a:Update4", "c:Update4", "d:Update1", "a:Update5",
                                               "c:Update5", "d:Update2"}));
    eng.DestroyAllObjects();
    EXPECT_EQ(BlockPool::LiveBlocks(), live);  // every object, component and tween gave its block back
  }
  gCalls = nullptr;
}

}  // namespace

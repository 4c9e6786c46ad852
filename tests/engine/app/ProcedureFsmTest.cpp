/*
 * Drives small procedures through a state machine, first by hand and then through a component
 * updated by engine frames, and checks the order of their hooks. The procedures append their name
 * and hook to one global list, which a test must clear before comparing it. Control passes from
 * ProcedureLaunch in its enter hook to ProcedureSplash, and from there in its first update to
 * ProcedureMain, which counts its updates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/ProcedureBase.h"
#include "engine/app/ProcedureComponent.h"
#include "engine/app/ProcedureFsm.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

std::vector<std::string> gCalls;

struct Recording : ProcedureBase {
  void OnInit(ProcedureFsm&) override { gCalls.push_back(Name() + ":Init"); }
  void OnEnter(ProcedureFsm&) override { gCalls.push_back(Name() + ":Enter"); }
  void OnLeave(ProcedureFsm&, bool shutdown) override {
    gCalls.push_back(Name() + (shutdown ? ":LeaveShutdown" : ":Leave"));
  }
  void OnDestroy(ProcedureFsm&) override { gCalls.push_back(Name() + ":Destroy"); }
};

// Declared ahead so that ProcedureLaunch can name the procedure it changes to.
struct ProcedureSplash;
struct ProcedureMain : Recording {
  int updates = 0;
  void OnUpdate(ProcedureFsm&, float, float) override { ++updates; }
};
// Changes on from its enter hook, as a launch step that has nothing to wait for.
struct ProcedureLaunch : Recording {
  void OnEnter(ProcedureFsm& owner) override {
    // Recorded before the change, because leaving this procedure and entering the next both happen
    // before Start returns.
    Recording::OnEnter(owner);
    owner.SetData("IsFirstEnter", true);
    ChangeState<ProcedureSplash>(owner);
  }
};
struct ProcedureSplash : Recording {
  void OnUpdate(ProcedureFsm& owner, float, float) override { ChangeState<ProcedureMain>(owner); }
};

TEST(ProcedureFsm, ChangeFromInsideEnterThenFromUpdateWithDataAndShutdown) {
  gCalls.clear();
  {
    ProcedureFsm fsm;
    // The machine takes ownership of this list, and its order is also the order of the Init and
    // Destroy calls.
    std::vector<std::unique_ptr<ProcedureBase>> ps;
    ps.push_back(std::make_unique<ProcedureLaunch>());
    ps.push_back(std::make_unique<ProcedureSplash>());
    ps.push_back(std::make_unique<ProcedureMain>());
    ASSERT_TRUE(fsm.Initialize(std::move(ps)));
    ASSERT_TRUE(fsm.Start<ProcedureLaunch>());
    EXPECT_EQ(fsm.CurrentProcedure(), fsm.GetProcedure<ProcedureSplash>());
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"ProcedureLaunch:Init", "ProcedureSplash:Init", "ProcedureMain:Init",
                                        "ProcedureLaunch:Enter", "ProcedureLaunch:Leave", "ProcedureSplash:Enter"}));
    fsm.Update(0.016f, 0.016f);
    EXPECT_EQ(fsm.CurrentProcedure()->Name(), "ProcedureMain");
    // The update that makes the change does not also update the new procedure, which has to wait
    // for the next call.
    EXPECT_EQ(fsm.GetProcedure<ProcedureMain>()->updates, 0);
    fsm.Update(0.016f, 0.016f);
    EXPECT_EQ(fsm.GetProcedure<ProcedureMain>()->updates, 1);
    EXPECT_TRUE(fsm.GetData<bool>("IsFirstEnter", false));
    EXPECT_EQ(fsm.GetData<int>("IsFirstEnter", 3), 3);  // wrong type reads the default
    EXPECT_FALSE(fsm.HasData("Missing"));
    // Cleared so that only the calls made by the machine's destructor remain.
    gCalls.clear();
  }
  // Just the current procedure is left, with the shutdown flag set; then all three are destroyed,
  // including those not current.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"ProcedureMain:LeaveShutdown", "ProcedureLaunch:Destroy",
                                              "ProcedureSplash:Destroy", "ProcedureMain:Destroy"}));
}

TEST(ProcedureFsm, UnknownProcedureAndDuplicateTypeAreRefused) {
  ProcedureFsm fsm;
  std::vector<std::unique_ptr<ProcedureBase>> ps;
  ps.push_back(std::make_unique<ProcedureMain>());
  ps.push_back(std::make_unique<ProcedureMain>());
  // Two procedures of one type do not make Initialize fail.
  ASSERT_TRUE(fsm.Initialize(std::move(ps)));
  EXPECT_FALSE(fsm.Start<ProcedureSplash>());
  ASSERT_TRUE(fsm.Start<ProcedureMain>());
  // Changing to a type that was not supplied returns false and leaves the current procedure in
  // place.
  EXPECT_FALSE(fsm.ChangeState<ProcedureSplash>());
  EXPECT_EQ(fsm.CurrentProcedure(), fsm.GetProcedure<ProcedureMain>());
}

TEST(ProcedureComponent, UpdatesTheCurrentProcedureEveryFrame) {
  Engine eng;
  auto* pc = GameObject::Create("Framework")->AddComponent<ProcedureComponent>();
  std::vector<std::unique_ptr<ProcedureBase>> ps;
  ps.push_back(std::make_unique<ProcedureSplash>());
  ps.push_back(std::make_unique<ProcedureMain>());
  ASSERT_TRUE(pc->Initialize<ProcedureSplash>(std::move(ps)));
  eng.StepFrames(3);
  EXPECT_EQ(pc->CurrentProcedure(), pc->GetProcedure<ProcedureMain>());
  // Of three frames, the first goes to ProcedureSplash, which changes on, leaving two updates
  // here.
  EXPECT_EQ(pc->GetProcedure<ProcedureMain>()->updates, 2);
  eng.DestroyAllObjects();
}

}  // namespace

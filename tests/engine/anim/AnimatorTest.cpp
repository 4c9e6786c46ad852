/*
 * Steps an animator through fixed frames and checks which state it is in, how far that state has
 * run and which callbacks came. The tests share one controller of four states, and clip events and
 * state ends append to one log, so the order of callbacks is checked as well as their number. The
 * frame counts rest on 60 frames a second: a 0.5 s clip ends on the 30th step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;
using Mode = AnimatorController::ConditionMode;

namespace {

// A card's controller: flip and back clips that end with an event calling the card.
std::shared_ptr<AnimatorController> CardController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", 1.0f, true);
  c->AddState("CardFlipAni", 0.5f, false, {{"OnCardFlipEvent", 0.5f}});
  c->AddState("CardBackAni", 0.5f, false, {{"OnCardBackEvent", 0.5f}});
  c->AddState("DifficultyText", 2.0f);
  c->AddParameter("open", AnimatorController::ParameterType::Bool);
  c->AddParameter("flip", AnimatorController::ParameterType::Trigger);
  c->AddParameter("level", AnimatorController::ParameterType::Int, 2);
  c->AddTransition({"Idle", "CardFlipAni", {{"flip", Mode::If, 0}}, false});
  // Leaves only once the clip has run out and open is false, whereas the transition out of Idle
  // does not wait for its clip and fires as soon as flip is set.
  c->AddTransition({"CardFlipAni", "Idle", {{"open", Mode::IfNot, 0}}, true});
  return c;
}

// Members are built in the order they are declared, so the engine exists before the object and the
// object before its component.
struct Animators : ::testing::Test {
  Engine engine;
  GameObject* obj = GameObject::Create("Card");
  Animator* anim = obj->AddComponent<Animator>();
  std::vector<std::string> log;
  void SetUp() override {
    anim->SetController(CardController());
    anim->AddEventHandler("OnCardFlipEvent", [this] { log.push_back("flip event"); });
    anim->AddEventHandler("OnCardBackEvent", [this] { log.push_back("back event"); });
    anim->OnStateEnd = [this](const std::string& s, int) { log.push_back("end " + s); };
  }
};

TEST_F(Animators, EndOfStateEventAfterTheClipLength) {
  // With open set the way back to Idle stays blocked, so the flip state can be watched holding at
  // its end.
  anim->SetBool("open", true);
  anim->Play("CardFlipAni");
  engine.StepFrames(29);
  EXPECT_TRUE(log.empty());
  engine.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"flip event", "end CardFlipAni"}));
  engine.StepFrames(60);  // holds at its end; the event ran once
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  // Playing it again from the start runs the event again; a disabled animator stands still.
  anim->Play("CardBackAni");
  anim->SetEnabled(false);
  engine.StepFrames(60);
  EXPECT_EQ(log.size(), 2u);
  anim->SetEnabled(true);
  // None of the 60 disabled frames counted, so the clip still needs its full 30.
  engine.StepFrames(30);
  EXPECT_EQ(log.back(), "end CardBackAni");
}

TEST_F(Animators, PlayAtANormalisedTimeWithSpeedZeroHoldsThePose) {
  anim->Play("DifficultyText", 0, 0.25f);
  anim->SetSpeed(0);
  engine.StepFrames(120);
  AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("DifficultyText"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  EXPECT_FLOAT_EQ(anim->runtimeAnimatorController()->animationClips()[0].length, 1.0f);
  anim->Play("DifficultyText", 0, 0.75f);
  EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  // From 0.75 of 2 s, which is 1.5 s, one second at half speed adds 0.5 s and lands on the end.
  anim->SetSpeed(0.5f);
  engine.StepSeconds(1.0);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"end DifficultyText"}));
  anim->Play("Nowhere");  // warned about; the state stays
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("DifficultyText"));
}

TEST_F(Animators, ParametersAndTriggersDriveTransitions) {
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(anim->GetInteger("level"), 2);
  // The controller declares no speed parameter, yet the value set is read back.
  anim->SetFloat("speed", 1.5f);
  EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 1.5f);
  engine.StepFrames(5);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  anim->SetTrigger("flip");
  engine.Step();
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("CardFlipAni"));
  EXPECT_FALSE(anim->IsTriggerSet("flip"));  // used up
  // Back to idle only at the clip's end, and only while not open.
  anim->SetBool("open", true);
  // Forty frames run past the 30 the clip needs, so only the open flag still holds the state.
  engine.StepFrames(40);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("CardFlipAni"));
  anim->SetBool("open", false);
  engine.Step();
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(log, (std::vector<std::string>{"flip event", "end CardFlipAni"}));
}

}  // namespace

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SpotItDifferenceFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/floor/SpotItDifference/SpotItDifferencePackageView.h"
#include "match/events/GameExitEventArgs.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr const char* kHeader = "#\tId\tName\tDesc\tIcon\tContent\n";

// The ids counted by the last match's hand-over, in id order.
std::vector<int> Ids(const std::vector<IMatchProgression::UpdateList>& updates) {
  std::vector<int> ids;
  if (!updates.empty())
    for (const auto& [id, count] : updates.back()) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

using SpotItDifferenceRules = SpotItDifferenceFixture;

TEST_F(SpotItDifferenceRules, APictureListShorterThanTheRoundsRepeatsItsShuffledPicturesAndBadIdsAreLeftOut) {
  // Package 1 holds an empty piece and a negative id; picture 102 is in package 2 too.
  UseRowsText<VornSpotItDifference>(std::string(kHeader) + "\t1\tA\ta\ticon_1\t101,,102|-3\n" +
                                    "\t2\tB\tb\ticon_2\t102,201\n");
  progression.selectedPackages = std::vector<int>{2, 7};  // 7 has no row
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  const std::vector<int>& list = manager()->picList();
  ASSERT_EQ(list.size(), tuning.hardRoundTargets.size());
  // Package 2 keeps only 201: 102 stays package 1's.
  for (int picture : list) EXPECT_EQ(picture, 201);
  EXPECT_EQ(manager()->GetCardPackageID(102), 1);
  EXPECT_EQ(manager()->GetCardPackageID(0), 0);
  const std::vector<int> both = manager()->CreateRandomPicList({1, 2}, 7);
  ASSERT_EQ(both.size(), 7u);
  // Two distinct pictures of package 1 then 201, in a shuffled order repeated.
  const std::set<int> seen(both.begin(), both.end());
  EXPECT_EQ(seen, (std::set<int>{101, 102, 201}));
  for (size_t i = 3; i < both.size(); ++i) EXPECT_EQ(both[i], both[i - 3]);
  EXPECT_TRUE(manager()->CreateRandomPicList({7}, 3).empty());
}

TEST_F(SpotItDifferenceRules, NewlySelectedPackagesServeTheLaterRoundsAndTheShownFloorKeepsItsPicture) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  const int shown = manager()->mapEntity()->picId();
  progression.selectedPackages = std::vector<int>{2};
  manager()->OnGamePackageUpdateEvent();
  EXPECT_EQ(manager()->mapEntity()->picId(), shown);
  ASSERT_EQ(manager()->picList().size(), tuning.hardRoundTargets.size());
  for (int picture : manager()->picList()) EXPECT_EQ(picture / 100, 2) << picture;
  // Packages without pictures keep the list there is.
  const std::vector<int> list = manager()->picList();
  progression.selectedPackages = std::vector<int>{9};
  manager()->OnGamePackageUpdateEvent();
  EXPECT_EQ(manager()->picList(), list);
}

TEST_F(SpotItDifferenceRules, WithoutAnyPictureTheMatchIsLeftWithAToastAndNothingShows) {
  UseRowsText<VornSpotItDifference>(std::string(kHeader) + "\t1\tA\ta\ticon_1\t0,-1\n");
  int exits = 0;
  OnEvent<GameExitEventArgs>([&](const GameExitEventArgs&) { ++exits; });
  EnterMatch(GameID::SpotItDifference, PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  for (int i = 0; i < 10; ++i) eng.Step();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(toasts, std::vector<std::string>{services().GetText("SpotItDifference/NoPictures")});
  EXPECT_FALSE(FormOpen(static_cast<int>(UIFormId::JoyStickControllerView)));
  auto* spot = dynamic_cast<SpotItDifferenceManager*>(Manager());
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->GetGamingData(), nullptr);
  EXPECT_TRUE(spot->players().empty());
  EXPECT_EQ(spot->mapEntity(), nullptr);
}

TEST_F(SpotItDifferenceRules, RoundEntriesOutsideWhatTheFloorHoldsAreClampedAtLoadAndABadFileGivesTheBuiltInLists) {
  SpotItDifferenceTuning t;
  ASSERT_TRUE(t.Parse(R"({"hardRoundTargets": [500, 3, -2], "roundTime": 10})"));
  EXPECT_EQ(t.ClampRoundTargets(), 2);
  EXPECT_EQ(t.hardRoundTargets, (std::vector<int>{101, 3, 0}));
  SpotItDifferenceTuning bad;
  std::string error;
  EXPECT_FALSE(bad.Parse(R"({"roundTime": 0})", &error));
  EXPECT_NE(error.find("/roundTime"), std::string::npos) << error;
  EXPECT_FALSE(bad.Parse("[not json", &error));
  EXPECT_EQ(bad.hardRoundTargets, SpotItDifferenceTuning{}.hardRoundTargets);
  // The packaged file is read as it stands: the same lists as the built-in ones.
  const SpotItDifferenceTuning packaged = SpotItDifferenceTuning::Load();
  EXPECT_EQ(packaged.easyRoundTargets, SpotItDifferenceTuning{}.easyRoundTargets);
  EXPECT_EQ(packaged.hardRoundTargets.size(), 8u);
}

TEST_F(SpotItDifferenceRules, ComputersRetargetByLevelHeadForTheNearestTargetLateAndWaitOneIntervalAfterAContact) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  SpotItDifferenceAI* ai = Figure(2)->ai();
  ASSERT_NE(ai, nullptr);
  EXPECT_FLOAT_EQ(ai->navTime(), 0.1f);
  EXPECT_FLOAT_EQ(SpotItDifferenceAI::NavTime(GameAIType::Easy), 0.5f);
  EXPECT_FLOAT_EQ(SpotItDifferenceAI::NavTime(GameAIType::Medium), 0.3f);
  BodiesOff();
  int before = ai->retargets();
  StepToMatchTime(MatchTime() + 1.0);
  EXPECT_EQ(ai->retargets() - before, 10);
  // The last 5 s: the nearest target's centre, whether or not a figure found one.
  StepToMatchTime(5.2);
  EXPECT_LE(manager()->CurrentRemainRoundTime(), 5);
  StepToMatchTime(MatchTime() + 0.15);
  const engine::Vector3 target = ai->targetPosition();
  const engine::Vector3 nearest = manager()->GetAIAvailableTargetPosition(Figure(2)->transform()->position());
  EXPECT_NEAR(Distance(target, nearest), 0, 0.3f);
  // A figure exactly on a target's centre keeps that target.
  const engine::Vector3 c = manager()->targetPicPos().front();
  EXPECT_EQ(manager()->GetAIAvailableTargetPosition(c), c);
  // A contact: it stands for one full interval, and further contacts do not stop it again until
  // 0.1 s after it walked on.
  ai->OnContact(true);
  EXPECT_TRUE(ai->isCollisionStop());
  EXPECT_EQ(Figure(2)->moveSpeed, 0);
  const float notBefore = ai->notActiveTime();
  EXPECT_NEAR(notBefore - SpotItDifferenceManager::Now(), 0.2f, 1e-4f);
  eng.Step();
  EXPECT_TRUE(ai->isCollisionStop());
  ASSERT_TRUE(StepUntil([&] { return !ai->isCollisionStop(); }, 1));
  ai->OnContact(false);  // within the grace period: no new stop
  EXPECT_FALSE(ai->isCollisionStop());
}

TEST_F(SpotItDifferenceRules, AnEasyComputerRetargetsTwiceASecond) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  SpotItDifferenceAI* ai = Figure(3)->ai();
  ASSERT_NE(ai, nullptr);
  BodiesOff();
  const int before = ai->retargets();
  StepToMatchTime(MatchTime() + 2.0);
  EXPECT_EQ(ai->retargets() - before, 4);
}

TEST_F(SpotItDifferenceRules, AWalkingPersonSamplesTargetTilesEveryThreeTenthsAndCountsEachOnce) {
  SpotItDifferenceTuning t = tuning;
  t.hardRoundTargets = {101, 101};
  Use(t);
  StartMatch(PlayerCountType::OnePlayer);
  SpotItDifferencePlayerEntity* me = Figure(1);
  // Walk along +x on row 2 (every tile a target): a sample every 0.3 s, 0.75 units apart, so at
  // 2.5 units a second some tiles are crossed between two samples.
  Put(1, 0, 2);
  for (int i = 0; i < 60; ++i) {
    Steer(1, {1, 0});
    eng.Step();
  }
  // Samples 0.75, 1.5 and 2.25 units on: tiles 1, 2 and 3; the start tile was left unsampled.
  EXPECT_EQ(me->collisionTargetList, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 2}}));
}

TEST_F(SpotItDifferenceRules, TheMatchsCountsReachTheProgressionAndAFallenPersonsTilesNoLongerCount) {
  progression.dailyTaskLimits = {{46, 1}, {47, 2}, {48, 50}, {43, 1}, {44, 1}, {45, 9}};
  progression.achievementLimits = {{18, 1}};
  StartMatch(PlayerCountType::TwoPlayer, GameAIType::Hard, 2);
  const std::vector<std::pair<int, int>> two{{0, 0}, {1, 0}};
  // Round 0: person 2 falls with two tiles found; the others stand on targets.
  EndRoundWith([&] {
    SaveSeats({1, 3, 4});
    Put(2, 4, 6);
    Figure(1)->collisionTargetList = two;
    Figure(2)->collisionTargetList = two;
  });
  StepToMatchTime(12.5);
  ASSERT_TRUE(manager()->IsGaming());
  // Round 1: both computers fall, computer 3 just bumped by a person; person 2's old list stays
  // but it is out.
  EndRoundWith([&] {
    SaveSeats({1});
    Put(3, 4, 6);
    Put(4, 4, 6);
    Figure(1)->collisionTargetList = two;
    Figure(3)->playerColliderTime = SpotItDifferenceManager::Now();
  });
  StepToMatchTime(23);
  eng.Step();
  ASSERT_FALSE(manager()->IsGaming());
  EXPECT_EQ(manager()->deathAIPlayerCount(), 2);
  EXPECT_EQ(manager()->collisionAICount(), 1);
  ASSERT_FALSE(progression.dailyTaskUpdates.empty());
  // Seat 1 at both ends and seat 2 at the first: three counts of 46, none for 48.
  int count46 = 0;
  for (const auto& [id, count] : progression.dailyTaskUpdates.back())
    if (id == 46) count46 += count;
  EXPECT_EQ(count46, 3);
  EXPECT_EQ(Ids(progression.dailyTaskUpdates), (std::vector<int>{43, 44, 46, 47}));
  EXPECT_EQ(Ids(progression.achievementUpdates), (std::vector<int>{18}));
}

TEST_F(SpotItDifferenceRules, ARestartDuringTheFallLeavesTheNewFloorWholeAndTheCountdownRunning) {
  StartMatch(PlayerCountType::FourPlayer);
  EndRoundWith([&] { SaveSeats({1, 2}); });
  StepToMatchTime(10.3);
  ASSERT_TRUE(manager()->falling());
  auto [tx, ty] = Target();
  const float whole = manager()->mapEntity()->BlockScale(tx, ty);
  gaming->GameRestart();
  EXPECT_FALSE(manager()->falling());
  // Through the rest of the old sequence and the countdown: nothing shrinks, nothing ends.
  for (int i = 0; i < 60; ++i) {
    eng.Step();
    ASSERT_TRUE(manager()->GetGameResults().empty());
  }
  EXPECT_FALSE(manager()->mapEntity()->endingShown());
  for (int x = 0; x < SpotItDifferenceManager::Width; ++x) {
    for (int y = 0; y < SpotItDifferenceManager::Height; ++y) {
      if (!SpotItDifferenceManager::IsBlankGrid(x, y)) {
        ASSERT_FLOAT_EQ(manager()->mapEntity()->BlockScale(x, y), whole) << x << " " << y;
      }
    }
  }
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_FALSE(Figure(seat)->isDeath);
    EXPECT_FALSE(Figure(seat)->disappearing());
    EXPECT_FLOAT_EQ(Figure(seat)->transform()->localScale().x, 1);
  }
  ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }));
  EXPECT_EQ(manager()->curRoundIndex(), 0);
  EXPECT_EQ(manager()->deathCount(), 0);
  EXPECT_EQ(manager()->CurrentRemainRoundTime(), 10);
}

class SpotItDifferencePackageForm : public SpotItDifferenceFixture {
 protected:
  // A detail form of `images` images under "Content".
  SpotItDifferencePackageView* Open(int images, int packageId) {
    constexpr int id = static_cast<int>(UIFormId::SpotItDifferencePackageView);
    if (!FormOpen(id)) {
      RegisterForm<SpotItDifferencePackageView>(id, [images](engine::GameObject* root) {
        engine::RectTransform::CreateObject(SpotItDifferencePackageView::iconName, root->transform())
            ->gameObject()
            ->AddComponent<engine::Image>();
        engine::RectTransform* content =
            engine::RectTransform::CreateObject(SpotItDifferencePackageView::contentName, root->transform());
        for (int i = 0; i < images; ++i)
          engine::RectTransform::CreateObject("Image" + std::to_string(i), content)
              ->gameObject()
              ->AddComponent<engine::Image>();
      });
    } else {
      services().CloseUIForm(id);
      eng.Step();
    }
    services().OpenUIForm(id, std::any(int32_t{packageId}));
    eng.Step();
    return Form<SpotItDifferencePackageView>(id);
  }
  static std::vector<std::string> Names(const SpotItDifferencePackageView* form) {
    std::vector<std::string> names;
    for (const engine::Image* image : form->imageIcons()) names.push_back(image->spriteName());
    return names;
  }
};

TEST_F(SpotItDifferencePackageForm, SixPicturesFillTwelveImagesTenShowFiveAndAnUnknownIdKeepsTheContent) {
  UseRowsText<VornSpotItDifference>(std::string(kHeader) + "\t2\tFruit\tf\ticon_2\t201|202|203|204|205|206\n");
  SpotItDifferencePackageView* form = Open(12, 2);
  ASSERT_NE(form, nullptr);
  const std::vector<std::string> twelve = Names(form);
  ASSERT_EQ(twelve.size(), 12u);
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(twelve[2 * j], "sid_" + std::to_string(201 + j) + "_1");
    EXPECT_EQ(twelve[2 * j + 1], "sid_" + std::to_string(201 + j) + "_2");
  }
  ASSERT_NE(form->packageIcon(), nullptr);
  EXPECT_EQ(form->packageIcon()->spriteName(), "icon_2");
  form = Open(12, 9);  // no such row
  EXPECT_EQ(Names(form), twelve);
}

TEST_F(SpotItDifferencePackageForm, TenImagesShowTheFirstFivePictures) {
  UseRowsText<VornSpotItDifference>(std::string(kHeader) + "\t2\tFruit\tf\ticon_2\t201|202|203|204|205|206\n");
  SpotItDifferencePackageView* form = Open(10, 2);
  ASSERT_NE(form, nullptr);
  const std::vector<std::string> ten = Names(form);
  ASSERT_EQ(ten.size(), 10u);
  EXPECT_EQ(ten[8], "sid_205_1");
  EXPECT_EQ(ten[9], "sid_205_2");
}

}  // namespace Vorn::Main

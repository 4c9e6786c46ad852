// Feeds arbitrary text to every game's tuning reader. Nothing may crash, a refused text leaves the
// built-in values, and what is accepted stays within what the game can play.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "games/aim/ArcheryMaster/ArcheryMasterTuning.h"
#include "games/aim/FlipCow/FlipCowTuning.h"
#include "games/aim/GoldMiner/GoldMinerTuning.h"
#include "games/aim/KingdomWars/KingdomWarsTuning.h"
#include "games/aim/RevolverDuel/RevolverDuelTuning.h"
#include "games/aim/SlapTheFace/SlapTheFaceTuning.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterTuning.h"
#include "games/aim/VovOridavudor/VovOridavudorTuning.h"
#include "games/arena/MonsterRush/MonsterRushTuning.h"
#include "games/arena/VirusShooting/VirusShootingTuning.h"
#include "games/arena/WhackAMole/WhackAMoleTuning.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalTuning.h"
#include "games/floor/BumperCars/BumperCarsTuning.h"
#include "games/floor/Coloring/ColoringTuning.h"
#include "games/floor/MemoryMaze/MemoryMazeTuning.h"
#include "games/floor/Racing/RacingTuning.h"
#include "games/floor/SpotItDifference/SpotItDifferenceTuning.h"
#include "games/floor/TableSoccer/TableSoccerTuning.h"
#include "games/table/MenoryCards/MenoryCardsTuning.h"
#include "games/table/Pool/PoolTuning.h"
#include "games/table/Realty/RealtyTuning.h"

namespace {

using namespace Vorn::Main;

// Aborting makes the fuzzer keep the input as a crash. Unlike assert, the check also runs in
// builds that define NDEBUG.
void Require(bool holds) {
  if (!holds) std::abort();
}

// Parses `text` over T's defaults; when it is refused, `same` must still hold against a fresh T.
template <class T, class Check, class Same> void Feed(const std::string& text, Check accepted, Same same) {
  // Starts from the built-in values, so a field the text leaves out is still checked by `accepted`
  // at its default.
  T tuning;
  std::string error;
  if (TuningReader::Parse(text, tuning, &error)) {
    accepted(tuning);
  } else {
    // A refusal has to say why, so an empty error text counts as a failure too.
    Require(!error.empty());
    // `same` compares only the fields its caller picked, so it samples the rule that a refusal
    // changes nothing. A field missing from the comparison could change unnoticed.
    Require(same(tuning, T{}));
  }
}

}  // namespace

// Hands one text to every reader in turn, whichever game it was meant for. Each Feed builds its
// own tuning, so the order of the calls does not matter; a new game needs one more Feed with its
// own limits.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The length is passed along, so zero bytes inside the input stay in the text instead of ending
  // it.
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Range checks written this way also catch NaN, because every comparison with NaN is false and
  // Require then aborts.
  Feed<ArcheryMasterTuning>(
      text, [](const ArcheryMasterTuning& t) { Require(t.dotsNum >= 0 && t.dotsNum <= 100 && t.gravity > 0); },
      [](const ArcheryMasterTuning& a, const ArcheryMasterTuning& b) { return a.dotsNum == b.dotsNum; });
  Feed<VovOridavudorTuning>(
      text,
      [](const VovOridavudorTuning& t) {
        // Both ends are inclusive: a splitCount of 1 or 100 passes, 0 or 101 aborts. The loop
        // demands nothing of an empty list.
        for (const auto& kind : t.splitDatas) Require(kind.splitCount >= 1 && kind.splitCount <= 100);
        Require(t.maxSoldierCount <= 1000);
      },
      [](const VovOridavudorTuning& a, const VovOridavudorTuning& b) { return a.soldierCount == b.soldierCount; });
  Feed<WhackAMoleTuning>(
      text,
      [](const WhackAMoleTuning& t) {
        // Zero is an allowed time here, unlike the countDownTime of ColoringTuning and
        // FlipCowTuning, which starts at 1.
        for (const auto& row : t.hardWaves) Require(row.countDownTime >= 0 && row.countDownTime <= 600);
      },
      [](const WhackAMoleTuning& a, const WhackAMoleTuning& b) { return a.ratRadius == b.ratRadius; });
  Feed<MonsterRushTuning>(
      text, [](const MonsterRushTuning& t) { Require(t.monsterInitCell >= 0 && t.monsterInitCell <= 20); },
      [](const MonsterRushTuning& a, const MonsterRushTuning& b) { return a.monsterInitCell == b.monsterInitCell; });
  Feed<RevolverDuelTuning>(
      text, [](const RevolverDuelTuning& t) { Require(t.playerRadius >= 0.5f && t.playerRadius <= 50); },
      [](const RevolverDuelTuning& a, const RevolverDuelTuning& b) { return a.playerRadius == b.playerRadius; });
  // Only drag is held from both sides; for maxHp and attackBody the check fixes just the lower
  // end.
  Feed<BumperCarsTuning>(
      text,
      [](const BumperCarsTuning& t) { Require(t.drag >= 0 && t.drag <= 20 && t.maxHp >= 1 && t.attackBody >= 1); },
      [](const BumperCarsTuning& a, const BumperCarsTuning& b) { return a.drag == b.drag; });
  Feed<SlapTheFaceTuning>(
      text,
      [](const SlapTheFaceTuning& t) {
        // minPoint may have either sign, so finiteness is all that is asked of it; a plain range
        // check would need limits that do not exist here.
        for (const auto& range : t.slapPointDatas) Require(range.damage >= 1 && std::isfinite(range.minPoint));
      },
      [](const SlapTheFaceTuning& a, const SlapTheFaceTuning& b) {
        // Compares the number of ranges, not their contents, which is enough to notice a list that
        // was replaced by one of another length or emptied.
        return a.slapPointDatas.size() == b.slapPointDatas.size();
      });
  Feed<ColoringTuning>(
      text, [](const ColoringTuning& t) { Require(t.countDownTime >= 1 && t.countDownTime <= 600); },
      [](const ColoringTuning& a, const ColoringTuning& b) { return a.countDownTime == b.countDownTime; });
  Feed<MenoryCardsTuning>(
      text,
      [](const MenoryCardsTuning& t) {
        // The count is exact: 29 or 31 places abort just as an empty list does.
        Require(t.places.size() == 30);
        for (const auto& level : t.levels) {
          // Only these three counts pass; a value between them, such as 9, aborts although it lies
          // within the range.
          Require(level.CardCount == 7 || level.CardCount == 11 || level.CardCount == 15);
          // The three parts share a total of 100: 40, 30 and 30 pass, while 50, 30 and 30 make 110
          // and abort.
          Require(level.secondRandom.x >= 0 &&
                  level.secondRandom.x + level.secondRandom.y + level.secondRandom.z <= 100);
        }
      },
      [](const MenoryCardsTuning& a, const MenoryCardsTuning& b) {
        // Reads the first level directly, so this comparison relies on the built-in levels having
        // at least one entry.
        return a.levels[0].CardCount == b.levels[0].CardCount;
      });
  Feed<PoolTuning>(
      text,
      [](const PoolTuning& t) {
        // The finiteness test on maxPower is needed beside the sign test, because infinity is also
        // greater than 0.
        Require(t.pockets.size() == 6 && t.aimPoints.size() == 6 && t.ballMass > 0 && t.ballDrag > 0 &&
                std::isfinite(t.maxPower) && t.maxPower > 0);
      },
      [](const PoolTuning& a, const PoolTuning& b) { return a.ballMass == b.ballMass && a.pockets == b.pockets; });
  Feed<TableSoccerTuning>(
      text,
      [](const TableSoccerTuning& t) {
        // The speed lists may have any length but zero, while the other two lists must have
        // exactly three entries.
        Require(!t.easyBallSpeeds.empty() && !t.mediumBallSpeeds.empty() && !t.hardBallSpeeds.empty() &&
                t.ballRotateSpeeds.size() == 3 && t.aiDeterminedTime.size() == 3);
      },
      [](const TableSoccerTuning& a, const TableSoccerTuning& b) { return a.hardBallSpeeds == b.hardBallSpeeds; });
  Feed<MemoryMazeTuning>(
      text,
      [](const MemoryMazeTuning& t) {
        // One to sixteen intervals are accepted, so code that takes the first one can rely on it
        // being there.
        Require(!t.maskTimeIntervals.empty() && t.maskTimeIntervals.size() <= 16 && t.aiDeterminedTime.size() == 3);
        for (float p : t.aiDeterminedProbability) Require(p >= 0 && p <= 1);
      },
      [](const MemoryMazeTuning& a, const MemoryMazeTuning& b) { return a.maskTimeIntervals == b.maskTimeIntervals; });
  // Takes the tuning by value, because ClampRoundTargets works on the object itself and the parsed
  // tuning should stay as it was read.
  Feed<SpotItDifferenceTuning>(
      text,
      [](SpotItDifferenceTuning t) {
        // Must come before the checks below: the limits on rounds and targets are promised for the
        // clamped lists, not for what Parse leaves.
        t.ClampRoundTargets();
        // Holds pointers so that the three lists are checked in place without copying them.
        for (const std::vector<int>* list : {&t.easyRoundTargets, &t.mediumRoundTargets, &t.hardRoundTargets}) {
          Require(!list->empty() && list->size() <= static_cast<size_t>(SpotItDifferenceTuning::maxRounds));
          for (int n : *list) Require(n >= 0 && n <= SpotItDifferenceTuning::maxTargets);
        }
        Require(t.roundTime >= 1 && t.roundTime <= 60 && t.roundSwitchTime >= 1);
      },
      [](const SpotItDifferenceTuning& a, const SpotItDifferenceTuning& b) {
        return a.hardRoundTargets == b.hardRoundTargets;
      });
  Feed<RealtyTuning>(
      text, [](const RealtyTuning& t) { Require(t.squares.size() <= 200 && t.plotItemMaxLevel <= 100); },
      [](const RealtyTuning& a, const RealtyTuning& b) { return a.squares.size() == b.squares.size(); });
  Feed<FlipCowTuning>(
      text,
      [](const FlipCowTuning& t) {
        Require(t.countDownTime >= 1 && t.countDownTime <= 600 && t.fourPlayerPosition.size() == 4);
        // Each row is a lower and an upper bound in that order: 2 and 3 pass, 3 and 2 abort, and
        // equal bounds are allowed.
        for (const auto& range : t.aiRandomTime.rows()) Require(range.x >= 0 && range.x <= range.y && range.y <= 10);
      },
      [](const FlipCowTuning& a, const FlipCowTuning& b) { return a.force == b.force; });
  Feed<VirusShootingTuning>(
      text,
      [](const VirusShootingTuning& t) {
        Require(t.fireRate > 0 && t.easyNum >= 3 && t.normalNum >= 3 && t.hardNum >= 3 && t.playerPoints.size() == 4);
      },
      [](const VirusShootingTuning& a, const VirusShootingTuning& b) { return a.fireRate == b.fireRate; });
  Feed<ZombieSurvivalTuning>(
      text,
      [](const ZombieSurvivalTuning& t) {
        // The lifetime must be strictly above 1, so exactly 1 aborts, whereas maxZombiesPerWave
        // may be exactly 1.
        Require(t.playerSpawnPoints.size() == 4 && t.rocketLifetime > 1 && t.fallbackShootInterval > 0 &&
                t.maxZombiesPerWave >= 1 && t.maxZombiesPerWave <= 1000);
      },
      [](const ZombieSurvivalTuning& a, const ZombieSurvivalTuning& b) { return a.gunSpeed == b.gunSpeed; });
  Feed<GoldMinerTuning>(
      text,
      [](const GoldMinerTuning& t) {
        // These sizes are fixed apart from itemMap, which only has to hold one layout or more.
        Require(!t.itemMap.empty() && t.playerPositions.size() == 4 && t.hookSpriteList.size() == 4 &&
                t.AiCheckTime.size() == 6 && t.aiLoopCount.size() == 3);
        for (int n : t.aiLoopCount) Require(n >= 1);
        for (const auto& layout : t.itemMap) {
          // Checked for every layout, since one empty layout among good ones would otherwise slip
          // past the itemMap check above.
          Require(!layout.items.empty() && !layout.bounds.empty());
          // Speed excludes 0 but includes 30.
          for (const auto& item : layout.items) Require(item.data.Speed > 0 && item.data.Speed <= 30);
        }
      },
      [](const GoldMinerTuning& a, const GoldMinerTuning& b) { return a.aiLoopCount == b.aiLoopCount; });
  Feed<TrajectoryMasterTuning>(
      text,
      [](const TrajectoryMasterTuning& t) {
        // The last condition ties two fields together, so a text that changes just one of them can
        // break it against the other's default. With a radius of 0.5, a forward distance of 0.5
        // aborts and 0.6 passes.
        Require(t.createPlayerPoints.size() == 4 && t.limitRotate.size() == 4 && t.maxBulletNum >= 1 &&
                t.maxReflections <= 50 && t.shootPointForward > t.playerRadius);
        for (const auto& range : t.aiShootSpeed.rows()) Require(range.x >= 0 && range.x <= range.y && range.y <= 10);
      },
      [](const TrajectoryMasterTuning& a, const TrajectoryMasterTuning& b) { return a.recoverTime == b.recoverTime; });
  Feed<KingdomWarsTuning>(
      text,
      [](const KingdomWarsTuning& t) {
        // citySpriteList has only an upper limit and may be empty, unlike the two colour lists,
        // which need exactly four entries.
        Require(t.playerCityColorList.size() == 4 && t.lineColorList.size() == 4 && !t.prismColors.empty() &&
                t.soldierMoveSpeed > 0 && t.extraAIIntervel > 0 && t.citySpriteList.size() <= 4);
      },
      [](const KingdomWarsTuning& a, const KingdomWarsTuning& b) { return a.soldierMoveSpeed == b.soldierMoveSpeed; });
  Feed<RacingTuning>(
      text,
      [](const RacingTuning& t) {
        // No tracks at all is accepted, in which case the lap check below has nothing to look at.
        Require(t.carMaxSpeed >= 1 && t.carMaxSpeed <= 100 && t.waypointReach > 0 &&
                t.tracks.size() <= RacingTuning::maxTracks);
        for (const RacingTrack& track : t.tracks) Require(track.runLaps >= 1 && track.runLaps <= 20);
      },
      [](const RacingTuning& a, const RacingTuning& b) { return a.tracks.size() == b.tracks.size(); });
  return 0;
}

/*
 * Reads the tuning member by member and checks the rules that span several entries, which single
 * number limits cannot express. Each list is read first and then handed to a check that returns
 * the broken rule as text, or an empty string when there is none. A broken rule is reported to the
 * reader under the member's key. The checks change nothing, so lists keep the order they were
 * written in.
 */
#include "games/aim/SlapTheFace/SlapTheFaceTuning.h"
#include "match/kit/GameModule.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace Vorn::Main {

namespace {

// Why the ranges break the rules, "" when they do not.
std::string CheckRanges(const std::vector<SlapTheFacrPointData>& ranges) {
  if (ranges.empty()) return "needs at least one range";
  std::array<bool, kSlapTheFaceAttackTypeCount> kinds{};
  for (const SlapTheFacrPointData& range : ranges) {
    // Written as a negation so that a value that is not a number is refused too, along with an
    // empty range; the sort below needs comparable values.
    if (!(range.minPoint < range.maxPoint)) return "needs each minPoint below its maxPoint";
    if (range.damage < 1) return "needs each damage to be at least 1";
    kinds[static_cast<size_t>(range.attackType)] = true;
  }
  for (int kind = 0; kind < kSlapTheFaceAttackTypeCount; ++kind) {
    if (!kinds[static_cast<size_t>(kind)])
      return std::string("needs a range of each kind (no ") + kSlapTheFaceAttackTypeNames[kind] + ")";
  }
  // Sorts a copy, so ranges may be listed in any order and the tuning keeps that order.
  std::vector<SlapTheFacrPointData> sorted = ranges;
  std::stable_sort(sorted.begin(), sorted.end(), [](const SlapTheFacrPointData& a, const SlapTheFacrPointData& b) {
    return a.minPoint < b.minPoint;
  });
  if (sorted.front().minPoint > -1) return "needs to cover -1";
  // Walks from left to right, remembering how far the bar is covered. Ranges -1 to 0 and 0.1 to
  // 1.01 fail with a gap at 0. Overlaps pass, and taking the maximum keeps a short range inside a
  // longer one from pulling the mark back.
  float covered = sorted.front().maxPoint;
  for (const SlapTheFacrPointData& range : sorted) {
    if (range.minPoint > covered) return "has a gap at " + std::to_string(covered);
    covered = std::max(covered, range.maxPoint);
  }
  if (!(covered > 1)) return "needs a last maxPoint above 1";
  return "";
}

std::string CheckStates(const std::vector<SlapTheFaceStateData>& states) {
  if (states.empty()) return "needs at least one state";
  for (const SlapTheFaceStateData& state : states) {
    if (!(state.pointSpeed > 0)) return "needs each pointSpeed above 0";
  }
  // Tries each whole value from 0 to 50 against the states. Since a state's maxHp is excluded, the
  // top one must reach 51 to hold full hit points. Overlapping states pass.
  for (int hp = 0; hp <= SlapTheFaceTuning::maxHp; ++hp) {
    if (std::none_of(states.begin(), states.end(), [hp](const SlapTheFaceStateData& s) { return s.Holds(hp); }))
      return "holds no state at " + std::to_string(hp) + " hit points";
  }
  return "";
}

std::string CheckTable(const SlapTheFaceTuning::Table& table) {
  // Extra rows are accepted; too few are not, as each swelling state needs its own.
  if (table.size() < static_cast<size_t>(kSlapTheFacePlayerStateCount))
    return "needs a row for each of the " + std::to_string(kSlapTheFacePlayerStateCount) + " swelling states";
  for (size_t row = 0; row < table.size(); ++row) {
    const auto& p = table[row].probability;
    // Equal neighbours pass, so {0, 5, 5, 100} is fine and {0, 10, 5, 100} is not. The row number
    // in the message counts from 0.
    if (!std::is_sorted(p.begin(), p.end())) return "row " + std::to_string(row) + " is not ascending";
  }
  return "";
}

// Reads the member as the name of an E; a name `parse` does not know is refused with `what`.
template <class E>
void ReadName(TuningReader& item, const char* key, E& out, std::optional<E> (*parse)(const std::string&),
              const char* what) {
  std::string name;
  item.Text(key, name);
  // Stops when the text could not be read, so the first error stands and an empty name is not
  // reported as unknown. The output keeps its value on either failure.
  if (!item.ok()) return;
  if (std::optional<E> value = parse(name)) {
    out = *value;
  } else {
    item.Reject(key, what);
  }
}

// Refuses the member when the rule check of what was read names a broken rule.
void CheckRules(TuningReader& r, const char* key, const std::function<std::string()>& check) {
  // The check is passed as a function so that it runs after a good read alone, never on a
  // half-filled list.
  if (!r.ok()) return;
  std::string broken = check();
  r.Check(broken.empty(), key, broken);
}

void ReadTable(TuningReader& r, const char* key, SlapTheFaceTuning::Table& table) {
  r.List<SlapTheFaceAIState>(
      key, table,
      [](TuningReader& item, SlapTheFaceAIState& row) {
        item.Require("probability");
        std::vector<int> values;
        // Asks for exactly one number per attack kind, each from 0 to 100.
        item.Numbers("probability", values, kSlapTheFaceAttackTypeCount, kSlapTheFaceAttackTypeCount, 0, 100);
        // The row has a fixed size, so the copy waits for a matching count; a longer list would
        // write past its end.
        if (values.size() == row.probability.size()) std::copy(values.begin(), values.end(), row.probability.begin());
      },
      64);
  CheckRules(r, key, [&table] { return CheckTable(table); });
}

}  // namespace

void SlapTheFaceTuning::Read(TuningReader& r) {
  seats.Read(r, "seats");
  r.List<SlapTheFacrPointData>(
      "slapPointDatas", slapPointDatas,
      [](TuningReader& item, SlapTheFacrPointData& range) {
        for (const char* key : {"minPoint", "maxPoint", "attackType", "damage"}) item.Require(key);
        // The limits are wider than the bar, so the end ranges can start before -1 or stop after
        // 1.
        item.Number("minPoint", range.minPoint, -10, 10);
        item.Number("maxPoint", range.maxPoint, -10, 10);
        item.Number("damage", range.damage, 1, maxHp);
        ReadName(item, "attackType", range.attackType, ParseSlapTheFaceAttackType,
                 "needs Red, Orange, Yellow or Green");
      },
      64);
  CheckRules(r, "slapPointDatas", [this] { return CheckRanges(slapPointDatas); });
  r.List<SlapTheFaceStateData>(
      "slapTheFaceStateDatas", slapTheFaceStateDatas,
      [](TuningReader& item, SlapTheFaceStateData& state) {
        for (const char* key : {"minHp", "maxHp", "pointSpeed", "playerStateType"}) item.Require(key);
        // Both limits go one above the most hit points because maxHp is excluded from its state.
        item.Number("minHp", state.minHp, 0, maxHp + 1);
        item.Number("maxHp", state.maxHp, 0, maxHp + 1);
        item.Number("pointSpeed", state.pointSpeed, 0, 100);
        ReadName(item, "playerStateType", state.playerStateType, ParseSlapTheFacePlayerStateType,
                 "needs a swelling state's name");
      },
      64);
  CheckRules(r, "slapTheFaceStateDatas", [this] { return CheckStates(slapTheFaceStateDatas); });
  ReadTable(r, "easyAISlapTheFaceProbability", easyAISlapTheFaceProbability);
  ReadTable(r, "mediumAISlapTheFaceProbability", mediumAISlapTheFaceProbability);
  ReadTable(r, "hardAISlapTheFaceProbability", hardAISlapTheFaceProbability);
  // The names are free, and each entry is added to the slapper's figures; a "die" given here
  // replaces the built-in length.
  r.NamedNumbers("bodyAnimations", bodyAnimations, 0, 60);
  r.NamedNumbers("headAnimations", headAnimations, 0, 60);
}

SlapTheFaceTuning SlapTheFaceTuning::Load() {
  return GameModule::Of(GameID::SlapTheFace).LoadTuning<SlapTheFaceTuning>();
}

}  // namespace Vorn::Main

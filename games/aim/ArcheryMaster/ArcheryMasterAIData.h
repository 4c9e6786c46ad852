#pragma once
// The computer archer's aim tables: per level one table, per result of its previous arrow one row,
// per row the chances in percent of a short aim and of aiming at the head, the body and the leg.
namespace Vorn::Main {

struct ArcheryMasterSingleAIData {
  float none = 0;
  float head = 0;
  float body = 0;
  float leg = 0;

  float Sum() const { return none + head + body + leg; }
};

struct ArcheryMasterAIData {
  ArcheryMasterSingleAIData None;
  ArcheryMasterSingleAIData Head;
  ArcheryMasterSingleAIData Body;
  ArcheryMasterSingleAIData Leg;
};

}  // namespace Vorn::Main

#pragma once
// The computer player of a Realty seat, on the seat's token. The rules ask it at the start of the
// seat's turn whether to use a die and which face to choose (ChooseFace: when half or more of the
// squares it can reach are bad to stop on, but not all, it stops on the best of the others); the
// rest of a computer's turn (props, buying) is the rules' own (RealtyManager::AIPlay, CheckReward).
// As the stand-in of a human seat (benchmarks and seeded all-computer matches) it plays as a
// person would: it taps the seat's die through TapSeat, buys or upgrades whenever the plot-buy
// dialog asks, and declines a video offer that waits for a button.
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

#include <vector>

namespace Vorn::Main {

class RealtyMapPlotItem;
class RealtyPlayerEntity;

class RealtyAI : public ComputerSeat {
 public:
  // How long a stand-in takes to tap its die or answer a dialog, in seconds of game time.
  static constexpr float standInPause = 0.5f;

  // Plays human seat `playerIndex` of the running match as a stand-in; the seat stays a human one
  // for the rules.
  static RealtyAI* StandIn(int playerIndex, GameAIType level);
  // A person who never looks, for the balance tool: once a second it taps its die and, when a
  // dialog asks it, buys (or upgrades) and declines the video offer. `seconds` is the match's time.
  static void Blind(int playerIndex, float seconds);
  // The face a computer seat with a die chooses from the six squares ahead, 0 to keep the die.
  static int ChooseFace(const std::vector<RealtyMapPlotItem*>& ahead, int playerIndex, int score, int plotPrice);

  void OnInit(GameAIType gameAIType, RealtyPlayerEntity* playerEntity, bool standIn);
  void Update() override;

  GameAIType aiType = GameAIType::NotAI;
  bool standIn() const { return _standIn; }

 private:
  void AnswerDialogs();

  RealtyPlayerEntity* _playerEntity = nullptr;
  bool _standIn = false;
  float _wait = 0;
};

}  // namespace Vorn::Main

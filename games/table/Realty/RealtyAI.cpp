#include "games/table/Realty/RealtyAI.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "games/table/Realty/RealtyManager.h"
#include "games/table/Realty/RealtyMapPlotItem.h"
#include "games/table/Realty/RealtyPlayerEntity.h"
#include "games/table/Realty/RealtyPlotBuyView.h"
#include "games/table/Realty/RealtyRewardTipsView.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

// A bomb makes a square bad even on the seat's own plot. A plot nobody owns (-1) is not bad.
bool IsBad(const RealtyMapPlotItem* square, int seat) {
  if (square->PlotType() == RealtyPlotType::Random2Point || square->HasProp(RealtyPropType::Boom)) return true;
  return square->PlotType() == RealtyPlotType::Empty && square->OwnPlayerIndex != -1 && square->OwnPlayerIndex != seat;
}

}  // namespace

RealtyAI* RealtyAI::StandIn(int playerIndex, GameAIType level) {
  RealtyManager* manager = RealtyManager::Instance();
  RealtyPlayerEntity* token = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  return token != nullptr ? token->AttachAI(level, true) : nullptr;
}

// The time is rounded to sixtieths of a second: 2.0 gives 120 and acts, one frame later gives 121
// and returns. The caller therefore has to step the match at 60 frames a second.
void RealtyAI::Blind(int playerIndex, float seconds) {
  // The first frame of each second.
  if (static_cast<int>(seconds * 60 + 0.5f) % 60 != 0) return;
  RealtyManager* manager = RealtyManager::Instance();
  if (manager == nullptr) return;
  auto* buy =
      dynamic_cast<RealtyPlotBuyView*>(manager->context().GetUIForm(static_cast<int>(UIFormId::RealtyPlotBuyView)));
  auto* tips = dynamic_cast<RealtyRewardTipsView*>(
      manager->context().GetUIForm(static_cast<int>(UIFormId::RealtyRewardTipsView)));
  if (buy != nullptr && buy->PlayerIndex() == playerIndex)
    buy->OnBuyBtnClicked();
  else if (tips != nullptr && tips->IsWaitingForButton())
    tips->VideoCancelBtnClick();
  else
    manager->OnPlayerTouchDown(playerIndex);
}

int RealtyAI::ChooseFace(const std::vector<RealtyMapPlotItem*>& ahead, int playerIndex, int score, int plotPrice) {
  // A roadblock shortens the reach to its own square: on the third square ahead it leaves faces 1
  // to 3 to compare.
  int reach = std::min(6, static_cast<int>(ahead.size()));
  for (int p = 0; p < reach; ++p) {
    if (!ahead[static_cast<size_t>(p)]->HasProp(RealtyPropType::Roadblock)) continue;
    if (p == 0) return 0;  // the walk stops on the next square whatever the roll
    reach = p + 1;
    break;
  }
  int bad = 0;
  for (int p = 0; p < reach; ++p) bad += IsBad(ahead[static_cast<size_t>(p)], playerIndex);
  // The halving is an integer one: with a reach of 6 three bad squares are needed, with a reach of
  // 3 one is enough. An empty list has a reach of 0 and also returns 0 here.
  if (bad < reach / 2 || bad >= reach) return 0;
  auto first = [&](auto&& is) {
    for (int p = 0; p < reach; ++p) {
      if (is(ahead[static_cast<size_t>(p)])) return p + 1;
    }
    return 0;
  };
  auto kind = [](RealtyPlotType type) { return [type](const RealtyMapPlotItem* s) { return s->PlotType() == type; }; };
  auto own = [playerIndex](const RealtyMapPlotItem* s) {
    return s->PlotType() == RealtyPlotType::Empty && s->OwnPlayerIndex == playerIndex;
  };
  auto free = [](const RealtyMapPlotItem* s) {
    return s->PlotType() == RealtyPlotType::Empty && s->OwnPlayerIndex == -1;
  };
  // The order of these tests is the order of preference, and each takes the nearest match. A score
  // equal to the price counts as enough to buy, so a free plot then goes before an own one.
  int face = first(kind(RealtyPlotType::Random1Point));
  if (face == 0) face = first(kind(RealtyPlotType::PlayerStartPoint));
  if (face == 0 && score < plotPrice) face = first(own);
  if (face == 0 && score >= plotPrice) {
    face = first(free);
    if (face == 0) face = first(own);
  }
  if (face == 0) face = reach;
  return std::clamp(face, 1, 6);
}

void RealtyAI::OnInit(GameAIType gameAIType, RealtyPlayerEntity* playerEntity, bool standIn) {
  aiType = gameAIType;
  _playerEntity = playerEntity;
  _standIn = standIn;
  _wait = standInPause;
}

void RealtyAI::Update() {
  if (!_standIn || _playerEntity == nullptr) return;
  RealtyManager* manager = RealtyManager::Instance();
  if (manager == nullptr || !manager->IsGaming() || manager->IsGamePause()) return;
  bool myDie = manager->IsWaitingForRoll() && manager->CurrentPlayer() == _playerEntity;
  bool dialog = RealtyManager::Context().HasUIForm(static_cast<int>(UIFormId::RealtyPlotBuyView)) ||
                RealtyManager::Context().HasUIForm(static_cast<int>(UIFormId::RealtyRewardTipsView));
  // With nothing to answer the countdown starts over, so each new prompt gets the full pause.
  if (!myDie && !dialog) {
    _wait = standInPause;
    return;
  }
  _wait -= engine::Time::deltaTime();
  if (_wait > 0) return;
  _wait = standInPause;
  if (myDie) {
    TapSeat(_playerEntity->PlayerIndex());
    return;
  }
  AnswerDialogs();
}

// The buy dialog is answered only for this seat, while the tips dialog is answered whichever
// seat's turn it is.
void RealtyAI::AnswerDialogs() {
  auto* buy = dynamic_cast<RealtyPlotBuyView*>(
      RealtyManager::Context().GetUIForm(static_cast<int>(UIFormId::RealtyPlotBuyView)));
  if (buy != nullptr && buy->PlayerIndex() == _playerEntity->PlayerIndex()) buy->OnBuyBtnClicked();
  auto* tips = dynamic_cast<RealtyRewardTipsView*>(
      RealtyManager::Context().GetUIForm(static_cast<int>(UIFormId::RealtyRewardTipsView)));
  if (tips != nullptr && tips->IsWaitingForButton()) tips->VideoCancelBtnClick();
}

}  // namespace Vorn::Main

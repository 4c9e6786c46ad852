#include "games/table/MenoryCards/MenoryCardsAI.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "games/table/MenoryCards/MenoryCardsItemEntity.h"
#include "games/table/MenoryCards/MenoryCardsManager.h"

namespace Vorn::Main {

std::vector<MenoryCardsItemEntity*> MenoryCardsAI::allitem;
std::vector<MenoryCardsItemEntity*> MenoryCardsAI::clickitem;
std::vector<MenoryCardsItemEntity*> MenoryCardsAI::notclickitem;
std::vector<MenoryCardsItemEntity*> MenoryCardsAI::selectItem;
MenoryCardsAIData MenoryCardsAI::aidata;

namespace {

// A uniform integer from 0 to n - 1.
int R(size_t n) { return engine::Random::Range(0, static_cast<int>(n)); }
// A roll of 0 to 100; it passes a weight w when roll <= w.
int Roll() { return engine::Random::Range(0, 101); }

MenoryCardsItemEntity* TakeRandom(std::vector<MenoryCardsItemEntity*>& list) {
  if (list.empty()) return nullptr;
  size_t k = static_cast<size_t>(R(list.size()));
  MenoryCardsItemEntity* card = list[k];
  list.erase(list.begin() + static_cast<long>(k));
  return card;
}

MenoryCardsItemEntity* PickRandom(const std::vector<MenoryCardsItemEntity*>& list) {
  return list.empty() ? nullptr : list[static_cast<size_t>(R(list.size()))];
}

void Remove(std::vector<MenoryCardsItemEntity*>& list, const MenoryCardsItemEntity* card) {
  list.erase(std::remove(list.begin(), list.end(), card), list.end());
}

}  // namespace

void MenoryCardsAI::ClickItem(const std::vector<MenoryCardsItemEntity*>& _allitem, int clickTime) {
  MenoryCardsManager* manager = MenoryCardsManager::Instance();
  ClickItem(_allitem, clickTime, manager != nullptr ? manager->GetAIData() : MenoryCardsAIData{});
}

void MenoryCardsAI::ClickItem(const std::vector<MenoryCardsItemEntity*>& _allitem, int clickTime,
                              const MenoryCardsAIData& data) {
  if (clickTime != 1) {
    if (selectItem.size() > 1 && selectItem[1] != nullptr) selectItem[1]->FlipCard();
    return;
  }
  aidata = data;
  allitem.clear();
  clickitem.clear();
  notclickitem.clear();
  selectItem.clear();
  for (MenoryCardsItemEntity* card : _allitem) {
    allitem.push_back(card);
    if (card->CardIsOpen() || !card->Tappable()) continue;
    (card->CardType() == 1 ? clickitem : notclickitem).push_back(card);
  }
  // Only face-down cards can be picked: the table order less what is up.
  std::erase_if(allitem, [](MenoryCardsItemEntity* c) { return c->CardIsOpen() || !c->Tappable(); });
  ChoosePicks();
  if (!selectItem.empty() && selectItem[0] != nullptr) selectItem[0]->FlipCard();
}

void MenoryCardsAI::ChoosePicks() {
  std::vector<std::pair<MenoryCardsItemEntity*, MenoryCardsItemEntity*>> pairs;
  for (size_t i = 0; i < clickitem.size(); ++i)
    for (size_t j = i + 1; j < clickitem.size(); ++j)
      if (clickitem[i]->CardIndex() == clickitem[j]->CardIndex()) pairs.emplace_back(clickitem[i], clickitem[j]);

  const int a = Roll();
  if (!pairs.empty() && a <= aidata.firstRandom.x + aidata.firstRandom.y) {
    auto pair = pairs[static_cast<size_t>(R(pairs.size()))];
    if (a <= aidata.firstRandom.x) {
      selectItem.push_back(pair.first);
      Remove(clickitem, pair.first);
      selectItem.push_back(PickRandom(clickitem));
    } else {
      selectItem.push_back(pair.first);
      selectItem.push_back(pair.second);
    }
  } else if (!notclickitem.empty()) {
    MenoryCardsItemEntity* first = TakeRandom(notclickitem);
    Remove(allitem, first);
    selectItem.push_back(first);
    MenoryCardsItemEntity* partner = nullptr;
    for (MenoryCardsItemEntity* card : clickitem) {
      if (card->CardIndex() == first->CardIndex()) {
        partner = card;
        break;
      }
    }
    const int b = Roll();
    const engine::Vector3& w = aidata.secondRandom;
    MenoryCardsItemEntity* second = nullptr;
    if (partner != nullptr) {
      if (b <= w.x)
        second = partner;
      else if (b <= w.x + w.y)
        second = PickRandom(clickitem);
      else if (b <= w.x + w.y + w.z)
        second = !notclickitem.empty() ? PickRandom(notclickitem) : PickRandom(allitem);
    } else {
      second = b <= aidata.thirdRandom.x && !notclickitem.empty() ? PickRandom(notclickitem) : PickRandom(allitem);
    }
    // Weights adding up to less than 100 can leave the roll unmatched: the turn still needs a
    // second card, so it takes a random other face-down card (an unseen one first).
    if (second == nullptr) second = !notclickitem.empty() ? PickRandom(notclickitem) : PickRandom(allitem);
    selectItem.push_back(second);
  } else {
    MenoryCardsItemEntity* first = TakeRandom(allitem);
    selectItem.push_back(first);
    selectItem.push_back(PickRandom(allitem));
  }
  // Never a pick of nothing, nor the same card twice.
  if (selectItem.size() < 2 || selectItem[0] == nullptr || selectItem[1] == nullptr || selectItem[0] == selectItem[1])
    selectItem.clear();
}

void MenoryCardsAI::StandIn(int playerIndex, GameAIType level) {
  if (MenoryCardsManager* manager = MenoryCardsManager::Instance()) manager->SetStandIn(playerIndex, level);
}

void MenoryCardsAI::Blind(int playerIndex, float seconds) {
  // The first frame of every half second.
  const int frame = static_cast<int>(seconds * 60 + 0.5f);
  if (frame % 30 != 0) return;
  MenoryCardsManager* manager = MenoryCardsManager::Instance();
  if (manager == nullptr || manager->CurrentPlayerIndex() != playerIndex) return;
  // A place that looks like chance but is fixed by the seat and the tap's number: a steady order
  // would pair the same two places turn after turn, and people alone would never finish.
  uint32_t h = static_cast<uint32_t>(playerIndex) * 0x9E3779B9u ^ static_cast<uint32_t>(frame / 30) * 0x85EBCA6Bu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  engine::Vector2 point;
  if (manager->PlaceScreenPoint(static_cast<int>(h % 30), point)) engine::Input::Get().FeedTap(point);
}

}  // namespace Vorn::Main

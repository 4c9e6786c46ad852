/*
 * Keeps one square's ownership, level and props in step with what the square shows. Buying sets
 * the owner and then runs the upgrade step, so both share one path for raising the level and
 * writing the toll. Clearing the owner undoes this and writes the price again, while props and the
 * turn ring are separate state with their own clearing. Colours, prices, tolls and the level limit
 * are read from the manager, and most template parts may be unset, in which case that part of the
 * display is skipped.
 */
#include "games/table/Realty/RealtyMapPlotItem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "games/table/Realty/RealtyManager.h"

namespace Vorn::Main {

namespace {
const engine::Color kFreePlotColor{168 / 255.0f, 168 / 255.0f, 168 / 255.0f, 1};
}  // namespace

// Prefers the manager above this square in the object tree; the running instance is the fallback.
// Either lookup may yield null, so callers check.
RealtyManager* RealtyMapPlotItem::Manager() const {
  RealtyManager* manager = gameObject()->GetComponentInParent<RealtyManager>();
  return manager != nullptr ? manager : RealtyManager::Instance();
}

engine::Vector3 RealtyMapPlotItem::PlayerPosition() const {
  return _playerPosTf != nullptr ? _playerPosTf->position() : transform()->position();
}

// Without a manager the ring still appears, in whatever colour it had last.
void RealtyMapPlotItem::ShowPlayerIndicator(int playIndex) {
  if (_playerIndicator == nullptr) return;
  if (RealtyManager* manager = Manager()) _playerIndicator->color = manager->GetDiceColor(playIndex);
  _playerIndicator->gameObject()->SetActive(true);
}

void RealtyMapPlotItem::HidePlayerIndicator() {
  if (_playerIndicator != nullptr) _playerIndicator->gameObject()->SetActive(false);
}

bool RealtyMapPlotItem::IsIndicatorShown() const {
  return _playerIndicator != nullptr && _playerIndicator->gameObject()->activeSelf();
}

void RealtyMapPlotItem::ShowPrice(int value) {
  if (_price != nullptr) _price->text = std::to_string(value);
}

// Acts on a free plot only, so a second buyer cannot take over an owned one.
void RealtyMapPlotItem::BuyPlotItem(int playerIndex) {
  if (_plotType != RealtyPlotType::Empty || OwnPlayerIndex != -1) return;
  OwnPlayerIndex = playerIndex;
  if (_emptyPlotItemBg != nullptr) {
    if (RealtyManager* manager = Manager()) _emptyPlotItemBg->color = manager->GetPlotItemColor(playerIndex);
  }
  // The owner must already be set, because the upgrade compares it with the seat. It takes the
  // level from 0 to 1 and replaces the price with the first toll.
  UpgradePlotItem(playerIndex);
}

void RealtyMapPlotItem::UpgradePlotItem(int playerIndex) {
  RealtyManager* manager = Manager();
  if (manager == nullptr || playerIndex != OwnPlayerIndex || _level >= manager->PlotItemMaxLevel()) return;
  _level += 1;
  const std::vector<int>& tolls = manager->PlotItemToll();
  // Level 1 reads entry 0: with tolls 100, 250, 600, a rise from level 1 to 2 writes 250. If the
  // list is shorter than the level, the old text stays.
  if (_level - 1 < static_cast<int>(tolls.size())) ShowPrice(tolls[static_cast<size_t>(_level - 1)]);
}

// Frees the square only. A token's own plot list is not touched, so whoever calls this for an
// owned plot must also drop it from there.
void RealtyMapPlotItem::ClearPlotItemOwn() {
  if (_plotType != RealtyPlotType::Empty || OwnPlayerIndex == -1) return;
  OwnPlayerIndex = -1;
  if (_emptyPlotItemBg != nullptr) _emptyPlotItemBg->color = kFreePlotColor;
  _level = 0;
  if (RealtyManager* manager = Manager()) ShowPrice(manager->PlotItemPrice());
}

bool RealtyMapPlotItem::HasProp(RealtyPropType type) const {
  return _propTypes && std::find(_propTypes->begin(), _propTypes->end(), type) != _propTypes->end();
}

void RealtyMapPlotItem::PlaceMarker(engine::GameObject* marker, engine::Transform* at) {
  if (marker != nullptr && at != nullptr) marker->transform()->SetPosition(at->position());
}

void RealtyMapPlotItem::AddProp(RealtyPropType type) {
  if (!_propTypes) {
    _propTypes.emplace();
    _propTypes->reserve(2);
  }
  if (HasProp(type)) return;
  _propTypes->push_back(type);
  bool both = _propTypes->size() >= 2;
  // With both kinds here each marker gets its own spot; a missing spot falls back to the single
  // one, where the markers may overlap.
  engine::Transform* first = _towPropTfs.size() > 0 ? _towPropTfs[0] : _onePropTf;
  engine::Transform* second = _towPropTfs.size() > 1 ? _towPropTfs[1] : _onePropTf;
  // The marker that was alone in the middle has to move too, so both are placed whichever kind
  // came second.
  if (both) {
    PlaceMarker(_roadblockpropItem, first);
    PlaceMarker(_boompropItem, second);
  }
  if (type == RealtyPropType::Roadblock) {
    if (!both) PlaceMarker(_roadblockpropItem, _onePropTf);
    if (_roadblockpropItem != nullptr) _roadblockpropItem->SetActive(true);
  } else if (type == RealtyPropType::Boom && _boompropItem != nullptr) {
    if (!both) PlaceMarker(_boompropItem, _onePropTf);
    // An earlier pulse may have stopped partway, and the new one starts from the current scale, so
    // full size is restored first.
    _boompropItem->transform()->SetLocalScale(engine::Vector3(1));
    _boompropItem->SetActive(true);
    if (_boomScaleSequence) _boomScaleSequence->Kill();
    _boomScaleSequence = engine::Tweens::NewSequence();
    _boomScaleSequence->Append(engine::Tweens::Scale(_boompropItem->transform(), 0.6f, 0.6f));
    _boomScaleSequence->SetLoops(-1, engine::LoopType::Yoyo);
    _boomScaleSequence->SetLink(_boompropItem);
  }
}

// The list is emptied but still exists, so PropTypes() then holds an empty list rather than none.
void RealtyMapPlotItem::ClearProp() {
  if (_propTypes) _propTypes->clear();
  if (_roadblockpropItem != nullptr) _roadblockpropItem->SetActive(false);
  if (_boompropItem != nullptr) _boompropItem->SetActive(false);
  if (_boomScaleSequence) {
    _boomScaleSequence->Kill(false);
    _boomScaleSequence.reset();
  }
}

void RealtyMapPlotItem::ClearPlotItem() {
  ClearPlotItemOwn();
  ClearProp();
  HidePlayerIndicator();
}

int RealtyMapPlotItem::GetPlotItemWeight(const RealtyPlotRandomWeightData& weightData, int playerIndex) const {
  switch (_plotType) {
    case RealtyPlotType::PlayerStartPoint:
      return OwnPlayerIndex == playerIndex ? weightData.TreasureBox + weightData.StartPoint : weightData.TreasureBox;
    case RealtyPlotType::TreasureBox:
      return 0;
    case RealtyPlotType::Random1Point:
      return weightData.Random1Point;
    case RealtyPlotType::Random2Point:
      return weightData.Random2Point;
    case RealtyPlotType::Empty:
      // The plot's level plays no part: an own plot weighs the same at level 1 as at the highest.
      if (OwnPlayerIndex == -1) return weightData.Empty;
      return OwnPlayerIndex == playerIndex ? weightData.Own : weightData.OtherPlayer;
    case RealtyPlotType::Hospital:
      return 0;
  }
  return 0;
}

// Any count other than 2, 3 or 4 gives one spot. The lists come back as the template set them, so
// their length is not checked against the count.
std::vector<engine::Transform*> RealtyMapPlotItem::GetPlayersPos(int num) const {
  if (num == 2) return twoPlayersPos;
  if (num == 3) return threePlayersPos;
  if (num == 4) return fourPlayersPos;
  return {_playerPosTf != nullptr ? _playerPosTf : transform()};
}

}  // namespace Vorn::Main

#pragma once
// One square of the Realty board, on its own object under the board: its kind and id, where a
// lone token stands and where 2, 3 or 4 tokens sharing it stand, a plot's owner and level (its
// background tinted with the owner's colour, the price or toll written on it), the props lying
// on it with their markers (the bomb's marker pulses), the ring under the token whose turn it is,
// and how much a computer seat wants to stop on it.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "games/table/Realty/RealtyPlotRandomWeightData.h"
#include "games/table/Realty/RealtyPlotType.h"
#include "games/table/Realty/RealtyPropType.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class RealtyManager;

class RealtyMapPlotItem : public engine::Behaviour {
 public:
  void ShowPlayerIndicator(int playIndex);
  void HidePlayerIndicator();
  // A free plot becomes the seat's, at level 1.
  void BuyPlotItem(int playerIndex);
  // The owner's plot goes up a level, up to the highest.
  void UpgradePlotItem(int playerIndex);
  // A plot with an owner is free again.
  void ClearPlotItemOwn();
  // Puts a roadblock or a bomb here (each kind at most once).
  void AddProp(RealtyPropType type);
  void ClearProp();
  void ClearPlotItem();
  int GetPlotItemWeight(const RealtyPlotRandomWeightData& weightData, int playerIndex) const;
  std::vector<engine::Transform*> GetPlayersPos(int num) const;

  engine::Vector3 PlayerPosition() const;
  engine::Transform* PlayerPositionTf() const { return _playerPosTf; }
  RealtyPlotType PlotType() const { return _plotType; }
  int PlotItemId() const { return _plotItemId; }
  int PlotItemLevel() const { return _level; }
  // The props lying here; none until the first was put here.
  const std::optional<std::vector<RealtyPropType>>& PropTypes() const { return _propTypes; }
  bool HasProp(RealtyPropType type) const;
  bool IsIndicatorShown() const;
  const engine::SequencePtr& boomScaleSequence() const { return _boomScaleSequence; }

  // Set by the board template.
  RealtyPlotType _plotType = RealtyPlotType::Empty;
  engine::Transform* _playerPosTf = nullptr;
  int _plotItemId = -1;
  engine::SpriteRenderer* _emptyPlotItemBg = nullptr;
  engine::GameObject* _boompropItem = nullptr;
  engine::GameObject* _roadblockpropItem = nullptr;
  engine::Transform* _onePropTf = nullptr;
  std::vector<engine::Transform*> _towPropTfs;  // [0] the roadblock, [1] the bomb when both lie here
  engine::TextMesh* _price = nullptr;
  engine::SpriteRenderer* _playerIndicator = nullptr;
  std::vector<engine::Transform*> twoPlayersPos, threePlayersPos, fourPlayersPos;
  int OwnPlayerIndex = -1;

 private:
  RealtyManager* Manager() const;
  void ShowPrice(int value);
  void PlaceMarker(engine::GameObject* marker, engine::Transform* at);

  std::optional<std::vector<RealtyPropType>> _propTypes;
  int _level = 0;
  engine::SequencePtr _boomScaleSequence;
};

}  // namespace Vorn::Main

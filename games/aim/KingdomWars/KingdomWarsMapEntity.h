#pragma once
// The shown map (one template per map number): collects its cities when created and hands itself
// to the manager when shown.
#include <any>
#include <vector>

#include "framework/Entity.h"
#include "framework/EntityData.h"
#include "games/aim/KingdomWars/KingdomWarsMap.h"

namespace Vorn::Main {

class KingdomWarsCityLogic;

class KingdomWarsMapEntityData : public Vorn::EntityData {
 public:
  bool isRestart = false;  // the map replaces another one after a restart
};

class KingdomWarsMapEntity : public Vorn::Entity {
 public:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;

  const std::vector<KingdomWarsCityLogic*>& allCitys() const { return _allCitys; }
  KingdomWarsMap* map = nullptr;

 private:
  std::vector<KingdomWarsCityLogic*> _allCitys;
};

}  // namespace Vorn::Main

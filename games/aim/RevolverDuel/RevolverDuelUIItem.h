#pragma once
// One seat's corner of the RevolverDuel HUD: the cylinder (one image per bullet) and the boots icon.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class RevolverDuelUIItem : public engine::Behaviour {
 public:
  void Awake() override;

  void SetBulletCount(int count);
  void SetBuffIcon(bool active, const std::string& resPath);
  void SetBulletIcon(const std::string& resPath);
  void ResetBulletCount();

  std::vector<engine::Image*> imgBullets;
  engine::Image* buffIcon = nullptr;
  engine::RectTransform* cacheRect = nullptr;
};

}  // namespace Vorn::Main

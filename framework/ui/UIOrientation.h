#pragma once
// One layout for both screen orientations and both hands. Beside the real contents of a layout
// root, the template places marker subtrees "PORTRAIT" and "LANDSCAPE" whose rectangles show where
// each content object goes in that orientation; inside them, "LEFT" and "RIGHT" hold the positions
// for left- and right-handed play. Markers and contents are matched by their path below the marker
// root (a "PORTRAIT" or "LANDSCAPE" node adds no name), once, when the object is created.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Vorn {

enum class Orientation { LANDSCAPE = 1, PORTRAIT = 2 };
enum class LeftRightHand { Left = 1, Right = 2 };

class UIOrientation : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(UIOrientation)

  static constexpr const char* PORTRAIT = "PORTRAIT";
  static constexpr const char* LANDSCAPE = "LANDSCAPE";
  static constexpr const char* LEFT = "LEFT";
  static constexpr const char* RIGHT = "RIGHT";

  std::map<std::string, engine::RectTransform*> mPortraitDic;
  std::map<std::string, engine::RectTransform*> mLandscapeDic;
  std::map<std::string, engine::RectTransform*> mContentsDic;
  Orientation mOrientation = Orientation::PORTRAIT;
  LeftRightHand mLeftRightHand = LeftRightHand::Right;
  std::function<void()> mCallbreak;

  void SetCallBreak(std::function<void()> callbreak) { mCallbreak = std::move(callbreak); }
  void DoCallBreak() {
    if (mCallbreak) mCallbreak();
  }
  void CheckOrientation();
  // Apply the layout after the next physics step.
  void OnPortrait() { pending_ = Orientation::PORTRAIT; }
  void OnLandscape() { pending_ = Orientation::LANDSCAPE; }
  void DoPortrait() { DoOrientation(Orientation::PORTRAIT); }
  void DoLandscape() { DoOrientation(Orientation::LANDSCAPE); }
  Orientation GetOrientation() const { return mOrientation; }
  void CheckLeftRight();
  void DoLeft() { DoHand(LeftRightHand::Left); }
  void DoRight() { DoHand(LeftRightHand::Right); }
  LeftRightHand GetLeftRightHand() const { return mLeftRightHand; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void Collect(engine::Transform* marker, const std::string& path, std::map<std::string, engine::RectTransform*>& into);
  void DoOrientation(Orientation orientation);
  void DoHand(LeftRightHand hand);
  static bool Landscape();

  std::optional<Orientation> pending_;
};

}  // namespace Vorn

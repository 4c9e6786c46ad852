#pragma once
// Base of every form: its own canvas with an overriding sort order, a canvas group for its opacity,
// a full-screen rectangle, and the leave flag that closing sets. This is the part of the framework's
// form base that the game's forms rely on; label localisation, the notch allowance and the
// listener helpers belong to the framework's own form base.
#include <any>

#include "engine/app/UIFormLogic.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace Vorn {

class UiFormBase : public engine::UIFormLogic {
 public:
  static constexpr int DepthFactor = 100;
  static constexpr float FadeTime = 0.4f;

  bool IsBangsHeight() const { return isBangsHeight_; }
  void SetIsBangsHeight(bool value) { isBangsHeight_ = value; }
  float mBangsHeight = 44;
  bool IsLeave() const { return isLeave_; }
  void SetIsLeave(bool value) { isLeave_ = value; }
  // The sort order the form's canvas had when the form was set up.
  int OriginalDepth() const { return originalDepth_; }
  // The current sort order of the form's canvas (0 before set-up).
  int Depth() const;

  engine::Canvas* CachedCanvas() const { return m_CachedCanvas; }
  engine::CanvasGroup* CanvasGroup() const { return m_CanvasGroup; }

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

  // Canvas (overriding its parents' order; OriginalDepth is read from it), canvas group, full-screen
  // stretch and pointer ray-caster.
  virtual void InitForm();

 protected:
  engine::Canvas* m_CachedCanvas = nullptr;
  engine::CanvasGroup* m_CanvasGroup = nullptr;
  int originalDepth_ = 0;

 private:
  bool isBangsHeight_ = true;
  bool isLeave_ = false;
};

}  // namespace Vorn

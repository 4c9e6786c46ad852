#pragma once
// The game's form base. Set-up gives the form its canvas, opacity control and full-screen
// rectangle, with the notch allowance whatever IsBangsHeight says; every depth change puts the
// form's canvas at its template order + group depth x 10000 + place in the group x 100, moving
// its nested canvases and renderers with it; Close and WaitClose close the form at once or after
// a delay, through UIExtension so that the group "Third" is freed.
#include <any>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/UiFormBase.h"

namespace Vorn::Main {

class UiForm : public UiFormBase {
 public:
  static constexpr int GroupDepthFactor = 10000;

  // The font of every form's labels; an empty name leaves it as it is.
  static void SetMainFont(const std::string& mainFont);

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

  // Marks the form as leaving and stops its routines; closes it at once with `ignoreFade`, else
  // one second later (its opacity unchanged meanwhile).
  virtual void Close(bool ignoreFade);
  // Stops the form's routines; closes after `waitTime` seconds of scaled time, running `action`
  // first (at once when `waitTime` <= 0).
  void WaitClose(float waitTime, std::function<void()> action);
  engine::Routine CloseWait(float waitTime, std::function<void()> action);
  engine::Routine OpenWait(float waitTime, std::function<void()> action);

 private:
  void CloseNow();
};

}  // namespace Vorn::Main

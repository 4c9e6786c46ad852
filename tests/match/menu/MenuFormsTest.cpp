/*
 * Registers the menu and controller forms in one call and checks that opening each id yields an
 * instance of the matching class.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "match/MenuFormId.h"
#include "match/controller/JoyStickControllerView.h"
#include "match/controller/TouchControllerView.h"
#include "match/menu/DifficultySelectView.h"
#include "match/menu/GameExplainView.h"
#include "match/menu/GameOverView.h"
#include "match/menu/GameSelectView.h"
#include "match/menu/MenuForms.h"
#include "match/menu/PauseView.h"
#include "match/selection/GameSelectManager.h"

namespace Vorn::Main {
namespace {

class MenuFormsTest : public MenuFixture {};

TEST_F(MenuFormsTest, EveryFormOpensByItsIdAfterRegistration) {
  // Both groups are added before a form opens. The tests that register a single form by hand do
  // without them.
  ui->AddUIGroup("First", 2);
  ui->AddUIGroup("Second", 3);
  MenuForms::Register();
  // The selection manager is a process-wide instance, so it is reset before and after to keep
  // other tests' lists out of this one and this one's out of theirs.
  GameSelectManager::ResetInstance();
  services().OpenUIForm(MenuFormId::GameSelectView, PlayerCountType::OnePlayer);
  EXPECT_NE(Form<GameSelectView>(MenuFormId::GameSelectView), nullptr);
  services().OpenUIForm(MenuFormId::DifficultySelectView, GameSelectData{});
  EXPECT_NE(Form<DifficultySelectView>(MenuFormId::DifficultySelectView), nullptr);
  // Default-constructed data has to be enough to open a form; nothing is filled in here.
  services().OpenUIForm(MenuFormId::GameExplainView, GameSelectData{});
  EXPECT_NE(Form<GameExplainView>(MenuFormId::GameExplainView), nullptr);
  services().OpenUIForm(MenuFormId::TouchControllerView, GameControllerViewData{});
  EXPECT_NE(Form<TouchControllerView>(MenuFormId::TouchControllerView), nullptr);
  services().OpenUIForm(MenuFormId::JoyStickControllerView, GameControllerViewData{});
  EXPECT_NE(Form<JoyStickControllerView>(MenuFormId::JoyStickControllerView), nullptr);
  services().OpenUIForm(MenuFormId::PauseView);
  EXPECT_NE(Form<PauseView>(MenuFormId::PauseView), nullptr);
  // Opened without any result data, which the form must accept.
  services().OpenUIForm(MenuFormId::GameOverView);
  EXPECT_NE(Form<GameOverView>(MenuFormId::GameOverView), nullptr);
  MenuForms::Unregister();
  GameSelectManager::ResetInstance();
}

}  // namespace
}  // namespace Vorn::Main

/*
 * Drives a UI component through opening, covering, refocusing and closing forms, and checks both
 * the events it fires and the callbacks its forms receive. The fixture registers prefab builders,
 * whose forms append each callback to a shared list through a global pointer. Event handlers
 * collect serial ids in separate lists, which fill when the engine steps, while the form callbacks
 * are noted during the UI call itself. The fixture therefore has to set the global before a form
 * opens and clear it after the objects are destroyed.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/app/CloseUIFormCompleteEventArgs.h"
#include "engine/app/EventComponent.h"
#include "engine/app/OpenUIFormFailureEventArgs.h"
#include "engine/app/OpenUIFormSuccessEventArgs.h"
#include "engine/app/UIComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

const char* kHome = "Assets/GameMain/VResources/UI/TestHome.prefab";
const char* kDialog = "Assets/GameMain/VResources/UI/TestDialog.prefab";
const char* kBare = "Assets/GameMain/VResources/UI/TestBare.prefab";

// Forms are created inside builders that know nothing of the fixture, so they reach its list
// through this pointer. Note() dereferences it unchecked: it must be set while a form can still
// get callbacks.
std::vector<std::string>* gNotes = nullptr;

struct NotingForm : UIFormLogic {
  int inits = 0, updates = 0;
  void OnUpdate(float, float) override { ++updates; }
  void Note(const std::string& what) { gNotes->push_back(Name() + ":" + what); }
  void OnInit(const std::any&) override { ++inits; }
  void OnOpen(const std::any&) override { Note("open"); }
  void OnClose(bool, const std::any&) override { Note("close"); }
  void OnPause() override {
    UIFormLogic::OnPause();
    Note("pause");
  }
  void OnResume() override {
    UIFormLogic::OnResume();
    Note("resume");
  }
  void OnCover() override { Note("cover"); }
  void OnReveal() override { Note("reveal"); }
  void OnRefocus(const std::any&) override { Note("refocus"); }
  void OnDepthChanged(int g, int d) override { Note("depth " + std::to_string(g) + "/" + std::to_string(d)); }
};

class UITest : public ::testing::Test {
 protected:
  void SetUp() override {
    gNotes = &notes;
    GameObject* fw = GameObject::Create("Framework");
    events = fw->AddComponent<EventComponent>();
    ui = fw->AddComponent<UIComponent>();
    ui->AddUIGroup("Main", 1);
    ui->AddUIGroup("Third", 3);
    // The comparison with kHome is between pointers, which works because the loop takes the same
    // constants. The builder captures name by value, since it runs long after this iteration's
    // local has gone.
    for (const char* p : {kHome, kDialog}) {
      std::string name = p == kHome ? "Home" : "Dialog";
      AssetRegistry::Get().RegisterBuilder(p, [name](Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<NotingForm>();
        return go;
      });
    }
    // Builds an object without any form logic, for the case where the prefab exists but cannot
    // serve as a form.
    AssetRegistry::Get().RegisterBuilder(kBare, [](Transform* parent) { return GameObject::Create("Bare", parent); });
    events->Subscribe(OpenUIFormSuccessEventArgs::EventId(), this, "ok", [this](void*, const GameEventArgs& e) {
      auto& a = static_cast<const OpenUIFormSuccessEventArgs&>(e);
      opened.push_back(a.SerialId);
      EXPECT_EQ(a.UIForm->SerialId(), a.SerialId);
    });
    events->Subscribe(OpenUIFormFailureEventArgs::EventId(), this, "fail", [this](void*, const GameEventArgs& e) {
      auto& a = static_cast<const OpenUIFormFailureEventArgs&>(e);
      failed.push_back(a.SerialId);
      failedError = a.ErrorMessage;
    });
    events->Subscribe(CloseUIFormCompleteEventArgs::EventId(), this, "close", [this](void*, const GameEventArgs& e) {
      closed.push_back(static_cast<const CloseUIFormCompleteEventArgs&>(e).SerialId);
    });
  }
  void TearDown() override {
    for (const char* p : {kHome, kDialog, kBare}) AssetRegistry::Get().UnregisterBuilder(p);
    // Destroying the objects may still call into forms, so the global is cleared only afterwards.
    eng.DestroyAllObjects();
    gNotes = nullptr;
  }
  Engine eng;
  EventComponent* events = nullptr;
  UIComponent* ui = nullptr;
  std::vector<std::string> notes;
  std::vector<int> opened, failed, closed;
  std::string failedError;
};

TEST_F(UITest, OpenAndCloseEventsCarryTheSerialIdAndFormsAreReused) {
  int home = ui->OpenUIForm(kHome, "Main");
  EXPECT_GT(home, 0);
  auto* form = static_cast<NotingForm*>(ui->GetUIForm(home));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(ui->GetUIForm(kHome), form);
  EXPECT_TRUE(ui->HasUIForm(kHome));
  EXPECT_FALSE(ui->IsLoadingUIForm(home));
  // The form is already usable, but the success event waits for the next engine step.
  EXPECT_TRUE(opened.empty());
  eng.Step();
  EXPECT_EQ(opened, (std::vector<int>{home}));

  ASSERT_TRUE(ui->CloseUIForm(home));
  EXPECT_FALSE(ui->HasUIForm(home));
  EXPECT_FALSE(form->gameObject()->activeSelf());
  eng.Step();
  EXPECT_EQ(closed, (std::vector<int>{home}));

  int again = ui->OpenUIForm(kHome, "Main");
  EXPECT_NE(again, home);
  EXPECT_EQ(ui->GetUIForm(again), form);  // the closed instance, not a new one
  // The closed form was only deactivated, and opening it again runs OnOpen without a second
  // OnInit.
  EXPECT_EQ(form->inits, 1);
  EXPECT_FALSE(ui->CloseUIForm(home));  // the old id is no longer open
}

TEST_F(UITest, OpenFailuresReturnAnIdAndFireTheFailureWithIt) {
  // Three causes in turn: no builder for the path, an unknown group, and a prefab without form
  // logic. Each attempt still gets its own id, and the failures arrive in call order.
  int noBuilder = ui->OpenUIForm("Assets/GameMain/VResources/UI/Nope.prefab", "Main");
  int noGroup = ui->OpenUIForm(kHome, "Nowhere");
  int noLogic = ui->OpenUIForm(kBare, "Main");
  eng.Step();
  EXPECT_EQ(failed, (std::vector<int>{noBuilder, noGroup, noLogic}));
  EXPECT_FALSE(failedError.empty());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(ui->GetAllLoadedUIForms().size(), 0u);
}

TEST_F(UITest, GroupNotificationsFollowTheStack) {
  int home = ui->OpenUIForm(kHome, "Main");
  EXPECT_EQ(notes, (std::vector<std::string>{"Home:open", "Home:depth 1/1", "Home:resume", "Home:reveal"}));
  notes.clear();
  // A dialog that pauses what it covers.
  int dialog = ui->OpenUIForm(kDialog, "Main", true);
  // A depth note reads group depth/depth in group, so 1/2 is the second form in the group of depth
  // 1. The new top form gets all its notifications before the one below is covered, then paused.
  EXPECT_EQ(notes, (std::vector<std::string>{"Dialog:open", "Dialog:depth 1/2", "Dialog:resume", "Dialog:reveal",
                                             "Home:cover", "Home:pause"}));
  EXPECT_TRUE(ui->GetUIForm(home)->Visible());  // paused forms stay visible but are not updated
  EXPECT_EQ(ui->GetUIForm(dialog)->DepthInUIGroup(), 2);
  eng.Step();
  // No step ran before the dialog paused Home, so its count is still zero.
  EXPECT_EQ(static_cast<NotingForm*>(ui->GetUIForm(home))->updates, 0);
  EXPECT_EQ(static_cast<NotingForm*>(ui->GetUIForm(dialog))->updates, 1);
  notes.clear();
  ui->RefocusUIForm(ui->GetUIForm(home));
  // Home moves to the top and Dialog drops to 1/1. Dialog is covered but not paused, because Home
  // was opened without the pause flag. OnRefocus comes last, once the stack has settled.
  EXPECT_EQ(notes, (std::vector<std::string>{"Home:depth 1/2", "Home:resume", "Home:reveal", "Dialog:depth 1/1",
                                             "Dialog:cover", "Home:refocus"}));
  notes.clear();
  ui->CloseUIForm(home);
  // A closing form is covered and paused before OnClose. Dialog is then revealed without a resume,
  // as it was never paused, and without a depth note, as it stays at 1/1.
  EXPECT_EQ(notes, (std::vector<std::string>{"Home:cover", "Home:pause", "Home:close", "Dialog:reveal"}));
  notes.clear();
  std::vector<int> rootDepths;
  ui->GetUIGroup("Main")->SetDepthHandler([&](UIGroup&, int d) { rootDepths.push_back(d); });
  ui->GetUIGroup("Main")->SetDepth(4);
  EXPECT_EQ(notes, (std::vector<std::string>{"Dialog:depth 4/1"}));
  // Setting the handler reports the current depth, 1, at once; the change to 4 then reports again.
  EXPECT_EQ(rootDepths, (std::vector<int>{1, 4}));
}

}  // namespace

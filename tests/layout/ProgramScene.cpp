/*
 * Runs the program's start-up inside a test process and lets tests drive it by stepping frames,
 * opening forms and tapping their children. The constructor sets the paths first, then creates the
 * engine, wires the layers, builds the start-up scene and steps to the home form. The helpers step
 * a few frames after each action so that its effects show before the test looks.
 */
#include "ProgramScene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/GameWiring.h"
#include "engine/app/UIComponent.h"
#include "engine/app/UIFormLogic.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/AppPaths.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/RenderService.h"
#include "engine/ui/ScreenTap.h"
#include "framework/GameEntryBase.h"
#include "framework/VornApplication.h"
#include "shell/UIExtension.h"
#include "shell/entry/StandInForms.h"
#include "shell/entry/StartupScene.h"

namespace layout {

namespace fs = std::filesystem;

ProgramScene::ProgramScene() {
  // The process id keeps test programs running side by side apart, and the folder is emptied in
  // case an earlier process with the same id left one.
  saveDir_ = fs::temp_directory_path() / ("partyplay-layout-" + std::to_string(::getpid()));
  fs::remove_all(saveDir_);
  fs::create_directories(saveDir_);
  engine::AppPaths::SetDataPath(VORN_SOURCE_DATA_DIR);
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
#ifdef VORN_BUILD_DATA_DIR
  engine::AssetRegistry::Get().SetGeneratedRoot(VORN_BUILD_DATA_DIR);
#endif
  engine::AppPaths::SetPersistentDataPath(saveDir_.string());
  Vorn::VornApplication::SetPersistentDataPath(saveDir_.string());

  Vorn::Main::StartupScene::Options options;
  std::ifstream config(std::string(VORN_SOURCE_DATA_DIR) + "/Config");
  std::ostringstream text;
  text << config.rdbuf();
  options.configText = text.str();
  options.settingsFolder = saveDir_.string();

  engine::Engine::Options engineOptions;
  // A fixed seed makes runs repeatable.
  engineOptions.seed = 7;
  engine = std::make_unique<engine::Engine>(engineOptions);
  Vorn::Main::StandInForms::RegisterMissing();
  WireGameLayers();
  root = Vorn::Main::StartupScene::Create(options);
  engine::RenderService::Get();
  SetScreen({720, 1280});
  // Up to the home form, with the splash gone.
  StepSeconds(1.5);
}

ProgramScene::~ProgramScene() {
  // The engine goes first, so nothing it owns is still alive when the save folder is deleted.
  engine.reset();
  fs::remove_all(saveDir_);
}

void ProgramScene::StepSeconds(double seconds) {
  // Adding 0.5 rounds to the nearest frame, so a quotient of 89.999 still runs 90 frames.
  const int frames = static_cast<int>(seconds / engine::Engine::kFrameSeconds + 0.5);
  for (int i = 0; i < frames; ++i) {
    engine->Step();
    // Called after every frame here only; SetScreen, Open, Close and Tap step the engine directly
    // and leave it out.
    StartRequestedMatch();
  }
}

void ProgramScene::SetScreen(engine::Vector2Int size) {
  engine::Input::Get().SetScreenSize(size);
  engine->StepFrames(2);
}

engine::GameObject* ProgramScene::Form(int formId) const {
  auto forms = Vorn::Main::UIExtension::GetUIForms(Vorn::GameEntryBase::UI, formId);
  // When several forms of this id are open, the last one in the list is used.
  return forms.empty() ? nullptr : forms.back()->gameObject();
}

engine::GameObject* ProgramScene::Open(int formId, std::any userData) {
  Vorn::Main::UIExtension::OpenUIForm(Vorn::GameEntryBase::UI, formId, std::move(userData));
  engine->StepFrames(2);
  // Null when the form is not open after these two frames, so callers should test the result.
  return Form(formId);
}

void ProgramScene::Close(int formId) {
  // Closing a form that is not open is no error; a frame is stepped either way.
  if (Form(formId)) Vorn::Main::UIExtension::CloseUIForm(Vorn::GameEntryBase::UI, formId);
  engine->StepFrames(1);
}

void ProgramScene::Tap(int formId, const std::string& path) {
  engine::GameObject* form = Form(formId);
  // A failed ASSERT returns from this function only. The test is marked as failed, but the caller
  // carries on after the call.
  ASSERT_NE(form, nullptr) << formId;
  engine::GameObject* target = form->FindChild(path);
  ASSERT_NE(target, nullptr) << formId << " " << path;
  engine::ScreenTap::Probe probe = engine::ScreenTap::Tap(target);
  ASSERT_TRUE(probe.ok) << probe.error;
  engine->StepFrames(3);
}

void ProgramScene::Snapshot(const std::string& name) const {
  const char* dir = std::getenv("VORN_GALLERY");
  if (dir == nullptr || *dir == '\0') return;
  fs::create_directories(dir);
  engine::Screenshot::Write((fs::path(dir) / (name + ".png")).string());
  engine::Screenshot::WriteDrawList((fs::path(dir) / (name + ".txt")).string());
}

}  // namespace layout

#include "shell/startup/StartupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/startup/ConfirmForm.h"
#include "shell/startup/LoadWaitForm.h"
#include "shell/startup/LoadingLayer.h"
#include "shell/startup/LoadingView.h"
#include "shell/startup/UpdateResourceForm.h"

namespace Vorn::Main {

namespace {

engine::RectTransform* Node(const char* name, engine::Transform* parent) {
  return engine::RectTransform::CreateObject(name, parent);
}

engine::Text* Label(const char* name, engine::Transform* parent) {
  return Node(name, parent)->gameObject()->AddComponent<engine::Text>();
}

}  // namespace

engine::GameObject* StartupTemplates::BuildConfirmForm(engine::Transform* parent) {
  engine::RectTransform* root = Node("ConfirmForm", parent);
  engine::GameObject* go = root->gameObject();
  go->AddComponent<engine::Canvas>()->SetSortingOrder(32000);
  go->AddComponent<engine::Image>();
  auto* form = go->AddComponent<ConfirmForm>();
  form->MessageText = Label("Message", root);
  engine::RectTransform* confirm = Node("ConfirmButton", root);
  confirm->gameObject()->AddComponent<engine::Image>();
  confirm->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([form] { form->OnClick(true); });
  form->ConfirmText = Label("Text", confirm);
  engine::RectTransform* cancel = Node("CancelButton", root);
  cancel->gameObject()->AddComponent<engine::Image>();
  cancel->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([form] { form->OnClick(false); });
  form->CancelText = Label("Text", cancel);
  return go;
}

engine::GameObject* StartupTemplates::BuildLoadWaitForm(engine::Transform* parent) {
  engine::RectTransform* root = Node("LoadWaitForm", parent);
  engine::GameObject* go = root->gameObject();
  go->AddComponent<engine::Canvas>();
  auto* form = go->AddComponent<LoadWaitForm>();
  engine::RectTransform* main = Node("Main", root);
  form->mLoadText = Label("Title", main);
  form->mLoadText->SetText("Loading...");
  return go;
}

engine::GameObject* StartupTemplates::BuildUpdateResourceForm(engine::Transform* parent) {
  engine::RectTransform* root = Node("UpdateResourceForm", parent);
  engine::GameObject* go = root->gameObject();
  go->AddComponent<engine::Canvas>()->SetSortingOrder(31500);
  auto* form = go->AddComponent<UpdateResourceForm>();
  form->m_DescriptionText = Label("Description", root);
  form->m_DescriptionText->gameObject()->SetActive(false);
  engine::RectTransform* slider = Node("Progress", root);
  form->m_ProgressSlider = slider->gameObject()->AddComponent<engine::Slider>();
  slider->gameObject()->SetActive(false);
  return go;
}

engine::GameObject* StartupTemplates::BuildLoadingLayer(engine::Transform* parent) {
  engine::RectTransform* root = Node("LoadingLayer", parent);
  engine::GameObject* go = root->gameObject();
  go->AddComponent<engine::Canvas>();
  go->AddComponent<engine::Image>();
  engine::RectTransform* bar = Node("LoadSlider", root);
  engine::RectTransform* area = Node("Fill Area", bar);
  auto* fill = Node("Fill", area)->gameObject()->AddComponent<engine::Image>();
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  Label("ProgressTxt", bar);
  go->AddComponent<LoadingLayer>();
  return go;
}

engine::GameObject* StartupTemplates::BuildLoadingView(engine::Transform* parent) {
  engine::RectTransform* root = Node("LoadingView", parent);
  engine::GameObject* go = root->gameObject();
  // Below every form group (their canvases start at depth x 10000), so the menus stay on top.
  go->AddComponent<engine::Canvas>()->SetSortingOrder(-100);
  go->AddComponent<engine::Image>();
  go->AddComponent<LoadingView>();
  go->SetActive(false);
  return go;
}

}  // namespace Vorn::Main

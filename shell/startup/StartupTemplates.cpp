/*
 * Builds the start-up's object trees in code. Each builder makes a root with its own canvas
 * through OwnRoot, adds the children and attaches the behaviour that drives them. The dialogs get
 * their widget pointers here, while LoadingLayer looks its children up by name in Start. The
 * sorting orders stack the roots: loading view -100, splash 31000, download progress 31500,
 * confirm dialog 32000.
 */
#include "shell/startup/StartupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/FormLayout.h"
#include "shell/startup/ConfirmForm.h"
#include "shell/startup/LoadWaitForm.h"
#include "shell/startup/LoadingLayer.h"
#include "shell/startup/LoadingView.h"
#include "shell/startup/UpdateResourceForm.h"

namespace Vorn::Main {

namespace {

using L = FormLayout;
using engine::TextAnchor;

// A root of its own (a canvas that may stand outside the form root) covering the screen on the
// reference canvas.
engine::RectTransform* OwnRoot(const char* name, engine::Transform* parent, int order) {
  // Overriding the sorting lets the order count by itself, whatever canvas the parent belongs to.
  // The root has its own raycaster so that the buttons on this canvas receive presses.
  engine::RectTransform* root = L::Fill(parent, name);
  auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
  root->gameObject()->AddComponent<engine::GraphicRaycaster>();
  L::SetUpScaler(root->gameObject());
  return root;
}

}  // namespace

engine::GameObject* StartupTemplates::BuildConfirmForm(engine::Transform* parent) {
  engine::RectTransform* root = OwnRoot("ConfirmForm", parent, 32000);
  engine::GameObject* go = root->gameObject();
  L::Paint(root, L::Palette::Backdrop, true);
  auto* form = go->AddComponent<ConfirmForm>();
  engine::RectTransform* panel = L::Panel(root, "Panel", {0.5f, 0.5f}, {0, 0}, {620, 420})->rectTransform();
  form->MessageText = L::Label(panel, "Message", "", {0.5f, 1}, {0, -130}, {560, 220}, L::BodySize);
  // The buttons are 260 wide with offsets of 140 and -140, which leaves a gap of 280 - 260 = 20
  // between them. A single dialog hides the cancel button and does not move this one.
  engine::Button* confirm = L::Button(panel, "ConfirmButton", "", {0.5f, 0}, {140, 80}, {260, 90}, L::Palette::Primary);
  confirm->onClick().AddListener([form] { form->OnClick(true); });
  form->ConfirmText = L::Caption(confirm->transform(), "Text", "", L::ButtonSize);
  engine::Button* cancel = L::Button(panel, "CancelButton", "", {0.5f, 0}, {-140, 80}, {260, 90});
  cancel->onClick().AddListener([form] { form->OnClick(false); });
  // InitForm hides the cancel button through this caption's parent, so the caption must stay a
  // direct child of the button.
  form->CancelText = L::Caption(cancel->transform(), "Text", "", L::ButtonSize);
  return go;
}

engine::GameObject* StartupTemplates::BuildLoadWaitForm(engine::Transform* parent) {
  // The 0 is only a starting value: LoadWaitForm::OnShow raises the canvas to 32767 when it shows
  // the overlay.
  engine::RectTransform* root = OwnRoot("LoadWaitForm", parent, 0);
  engine::GameObject* go = root->gameObject();
  L::Paint(root, L::Palette::Backdrop, true);
  auto* form = go->AddComponent<LoadWaitForm>();
  engine::RectTransform* main = L::Panel(root, "Main", {0.5f, 0.5f}, {0, 0}, {480, 160})->rectTransform();
  form->mLoadText = L::Localize(L::Caption(main, "Title", "UI/Loading", L::ButtonSize));
  return go;
}

engine::GameObject* StartupTemplates::BuildUpdateResourceForm(engine::Transform* parent) {
  engine::RectTransform* root = OwnRoot("UpdateResourceForm", parent, 31500);
  engine::GameObject* go = root->gameObject();
  // The root gets no backdrop, unlike the other trees here, so the splash below stays visible
  // around the progress.
  auto* form = go->AddComponent<UpdateResourceForm>();
  form->m_DescriptionText = L::Label(root, "Description", "", {0.5f, 0}, {0, 240}, {640, 100}, L::BodySize);
  // Text and slider must both start hidden: SetProgress takes an inactive description as the sign
  // of the first call and then activates the two together.
  form->m_DescriptionText->gameObject()->SetActive(false);
  form->m_ProgressSlider = L::Slider(root, "Progress", {0.5f, 0}, {0, 160}, {600, 28});
  form->m_ProgressSlider->SetInteractable(false);
  form->m_ProgressSlider->gameObject()->SetActive(false);
  return go;
}

engine::GameObject* StartupTemplates::BuildLoadingLayer(engine::Transform* parent) {
  // The splash: drawn over everything from the first frame until the start-up has loaded.
  engine::RectTransform* root = OwnRoot("LoadingLayer", parent, 31000);
  engine::GameObject* go = root->gameObject();
  L::Paint(root, L::Palette::Screen, true);
  L::Picture(root, "Logo", "Logo", {0.5f, 0.5f}, {0, 180}, {240, 240});
  L::Localize(L::Label(root, "Title", "Splash/Title", {0.5f, 0.5f}, {0, -20}, {640, 110}, 72));
  // LoadingLayer::Start finds "LoadSlider", "Fill Area/Fill" and "ProgressTxt" by these names;
  // renaming one here leaves that widget unset there.
  engine::RectTransform* bar = L::Place(root, "LoadSlider", {0.5f, 0}, {0, 200}, {600, 28});
  L::Paint(bar, L::Palette::PanelDark, false);
  engine::RectTransform* area = L::Fill(bar, "Fill Area");
  auto* fill = L::Paint(L::Fill(area, "Fill"), L::Palette::Primary, false);
  // The fill amount that the layer animates shows only on an image of the Filled type.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  L::Label(bar, "ProgressTxt", "", {0.5f, 1}, {0, 50}, {640, 60}, L::BodySize);
  go->AddComponent<LoadingLayer>();
  return go;
}

engine::GameObject* StartupTemplates::BuildLoadingView(engine::Transform* parent) {
  // Below every form group (their canvases start at depth x 10000), so the menus stay on top.
  engine::RectTransform* root = OwnRoot("LoadingView", parent, -100);
  engine::GameObject* go = root->gameObject();
  L::Paint(root, L::Palette::Screen, true);
  L::Localize(L::Label(root, "Text", "UI/Loading", {0.5f, 0.5f}, {0, 0}, {640, 80}, L::TitleSize));
  // Added while the object is still active, so that Awake can register it as the loading view;
  // OpenView does nothing until one is registered.
  go->AddComponent<LoadingView>();
  go->SetActive(false);
  return go;
}

}  // namespace Vorn::Main

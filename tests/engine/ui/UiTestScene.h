#pragma once
// A small UI scene for tests: an engine, a screen of a chosen size, a root canvas scaled from the
// 720 x 1280 reference, and helpers to add rectangles, images and buttons and to feed pointers.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

struct UiTestScene {
  explicit UiTestScene(Vector2Int screen = {720, 1280}, float match = 0) {
    Input::Get().SetScreenSize(screen);
    GameObject* go = GameObject::Create("Canvas", RectTransform::Make());
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = match;
    canvas = go->AddComponent<Canvas>();
    go->AddComponent<GraphicRaycaster>();
    root = canvas->rectTransform();
  }

  // A child rectangle; `anchorMin`/`anchorMax` in parent fractions.
  RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                      Vector2 size = {0, 0}, Vector2 pos = {0, 0}, Vector2 pivot = {0.5f, 0.5f}) {
    RectTransform* rt = RectTransform::CreateObject(name, parent ? parent : root);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  RectTransform* FullRect(const std::string& name, Transform* parent = nullptr) {
    return Rect(name, parent, {0, 0}, {1, 1});
  }
  // A nested canvas that sorts on its own (a form) with a raycaster, covering its parent.
  Canvas* Form(const std::string& name, int order) {
    RectTransform* rt = FullRect(name);
    auto* c = rt->gameObject()->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(order);
    rt->gameObject()->AddComponent<GraphicRaycaster>();
    return c;
  }
  Button* AddButton(RectTransform* rt, int* clicks) {
    rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    if (clicks) b->onClick().AddListener([clicks] { ++*clicks; });
    return b;
  }

  void Feed(int id, PointerPhase phase, Vector2 pos) { Input::Get().Feed({id, phase, pos}); }
  // Press and release in separate frames.
  void Tap(Vector2 pos, int id = 1) {
    Feed(id, PointerPhase::Down, pos);
    eng.Step();
    Feed(id, PointerPhase::Up, pos);
    eng.Step();
  }

  Engine eng;
  Canvas* canvas = nullptr;
  RectTransform* root = nullptr;
};

}  // namespace uitest

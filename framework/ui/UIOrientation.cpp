/*
 * Moves the content objects of a layout onto the rectangles of its marker nodes, for the current
 * orientation and hand. Awake fills one dictionary of markers per orientation and one of contents,
 * all keyed by path, and the later steps only look these up. Applying an orientation copies
 * position, scale, rotation and size and then runs the callback, while applying a hand copies the
 * position alone. A request held in `pending_` waits for FixedUpdate.
 */
#include "framework/ui/UIOrientation.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace Vorn {

using engine::RectTransform;
using engine::Transform;

bool UIOrientation::Landscape() {
  const engine::Vector2Int s = engine::Input::Get().screenSize();
  return s.y < s.x;  // a square screen counts as portrait
}

// Depth first: below PORTRAIT, a node Panel with a child Icon gives the keys "Panel" and
// "Panel/Icon".
void UIOrientation::Collect(Transform* node, const std::string& parentPath,
                            std::map<std::string, RectTransform*>& into) {
  for (int i = 0; i < node->childCount(); ++i) {
    Transform* child = node->GetChild(i);
    const std::string& name = child->gameObject()->name();
    std::string path;
    if (name != PORTRAIT && name != LANDSCAPE) {
      path = parentPath.empty() ? name : parentPath + "/" + name;
      into.emplace(path, RectTransform::Of(child));  // the first node of a path wins
    }
    Collect(child, path, into);
  }
}

void UIOrientation::Awake() {
  for (const char* root : {PORTRAIT, LANDSCAPE}) {
    Transform* marker = nullptr;
    for (int i = 0; i < transform()->childCount() && marker == nullptr; ++i)
      if (transform()->GetChild(i)->gameObject()->name() == root) marker = transform()->GetChild(i);
    // `root` is a copy of one of the two constants, so comparing pointers is enough here; the name
    // test above compares text.
    if (marker != nullptr) Collect(marker, "", root == PORTRAIT ? mPortraitDic : mLandscapeDic);
  }
  for (const auto* markers : {&mPortraitDic, &mLandscapeDic})
    for (const auto& [key, rt] : *markers) {
      if (mContentsDic.count(key) != 0) continue;
      if (Transform* content = transform()->Find(key)) mContentsDic[key] = RectTransform::Of(content);
    }
}

void UIOrientation::OnEnable() {
  if (Landscape())
    DoLandscape();
  else
    DoPortrait();
}

void UIOrientation::Start() { CheckOrientation(); }

void UIOrientation::FixedUpdate() {
  if (!pending_) return;
  // The request is cleared before it is applied, so one made by the callback inside DoOrientation
  // survives until a later step.
  const Orientation o = *pending_;
  pending_.reset();
  DoOrientation(o);
}

void UIOrientation::CheckOrientation() { mOrientation = Landscape() ? Orientation::LANDSCAPE : Orientation::PORTRAIT; }

void UIOrientation::DoOrientation(Orientation orientation) {
  mOrientation = orientation;
  const auto& markers = orientation == Orientation::LANDSCAPE ? mLandscapeDic : mPortraitDic;
  for (const auto& [key, marker] : markers) {
    auto it = mContentsDic.find(key);
    if (marker == nullptr || it == mContentsDic.end() || it->second == nullptr) continue;
    RectTransform* content = it->second;
    content->SetPosition(marker->position());
    content->SetLocalScale(marker->localScale());
    content->SetRotation(marker->rotation());
    content->SetSizeDelta(marker->sizeDelta());
  }
  DoCallBreak();
}

void UIOrientation::CheckLeftRight() {
  if (mLeftRightHand == LeftRightHand::Left)
    DoLeft();
  else
    DoRight();
}

// An orientation overwrites the positions set here, so the hand has to be applied after it.
void UIOrientation::DoHand(LeftRightHand hand) {
  mLeftRightHand = hand;
  const std::string word = hand == LeftRightHand::Left ? LEFT : RIGHT;
  const auto& markers = mOrientation == Orientation::LANDSCAPE ? mLandscapeDic : mPortraitDic;
  for (const auto& [key, marker] : markers) {
    // Keys that begin with the word (a name such as "LEFTover" too), less the word and separator.
    if (key.rfind(word, 0) != 0 || key == word || key.size() <= word.size() + 1) continue;
    // "LEFT/Icon" loses five characters and looks up "Icon". Awake records only paths that a
    // marker has, so "Icon" must itself be a marker path in one of the orientations.
    auto it = mContentsDic.find(key.substr(word.size() + 1));
    if (marker == nullptr || it == mContentsDic.end() || it->second == nullptr) continue;
    it->second->SetPosition(marker->position());
  }
}

}  // namespace Vorn

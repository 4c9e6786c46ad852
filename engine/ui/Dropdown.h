#pragma once
// A drop-down: a list of options (text and optional sprite), the chosen index shown in the
// caption, and a list that opens on a click, above everything else, and closes when an option
// or anything outside it is clicked. onValueChanged reports a new choice; -1 chooses nothing.
// The list opens downward, or upward when only that side has room, and always stays on the root
// canvas: a list longer than the canvas scrolls.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteInfo.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class Image;
class ScrollRect;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::optional<SpriteInfo> image;
  };
  COMPONENT_CLONEABLE(Dropdown)
  Dropdown() = default;
  Dropdown(const Dropdown& o);
  ~Dropdown() override;

  std::vector<OptionData>& options() { return options_; }
  const std::vector<OptionData>& options() const { return options_; }
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& opts);
  void ClearOptions();

  int value() const { return value_; }
  // Clamped to [-1, options - 1]; notifies on a change.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  UiEvent<int>& onValueChanged() { return onValueChanged_; }

  Text* captionText() const { return captionText_; }
  void SetCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
  }
  Image* captionImage() const { return captionImage_; }
  void SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
  }
  // Height of one row of the open list, in UI units.
  float itemHeight = 40;
  int listSortingOrder = 30000;

  void RefreshShownValue();
  void Show();
  void Hide();
  bool IsExpanded() const { return list_ != nullptr; }
  // The open list's row object for an option, for tests and scripts; nullptr when closed.
  GameObject* ListItem(int index) const;
  // Scrolls the open list so that the row of the option is in view (the chosen one on opening).
  void ScrollToItem(int index);

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;

 private:
  void ResolveCopiedRefs() override;
  void Set(int v, bool notify);

  std::vector<OptionData> options_;
  int value_ = 0;
  Text* captionText_ = nullptr;
  Image* captionImage_ = nullptr;
  std::optional<std::string> captionTextPath_, captionImagePath_;  // of a copy, resolved on waking
  GameObject* list_ = nullptr;
  GameObject* blocker_ = nullptr;
  ScrollRect* scroll_ = nullptr;  // of an open list longer than the canvas
  std::vector<GameObject*> items_;
  UiEvent<int> onValueChanged_;
};

}  // namespace engine

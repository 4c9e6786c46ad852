#pragma once
// A group of open forms with a depth and a root object. Forms are stacked: the last opened (or
// refocused) is on top. Refresh walks the stack from the top and sends pause/resume,
// cover/reveal and depth notifications.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class UIFormLogic;

class UIGroup {
 public:
  UIGroup(std::string name, int depth, GameObject* root) : name_(std::move(name)), depth_(depth), root_(root) {}

  const std::string& Name() const { return name_; }
  int Depth() const { return depth_; }
  // Changes the depth, tells the depth handler (for instance the root's canvas order) and every form.
  void SetDepth(int depth);
  void SetDepthHandler(std::function<void(UIGroup& group, int depth)> handler);
  // A paused group pauses and covers all its forms.
  bool Pause() const { return pause_; }
  void SetPause(bool pause);
  GameObject* root() const { return root_; }

  int UIFormCount() const { return static_cast<int>(forms_.size()); }
  // The top form, or nullptr.
  UIFormLogic* CurrentUIForm() const { return forms_.empty() ? nullptr : forms_.front().logic; }
  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(const std::string& assetPath) const { return GetUIForm(assetPath) != nullptr; }
  UIFormLogic* GetUIForm(int serialId) const;
  UIFormLogic* GetUIForm(const std::string& assetPath) const;
  std::vector<UIFormLogic*> GetUIForms(const std::string& assetPath) const;
  // Top first.
  std::vector<UIFormLogic*> GetAllUIForms() const;

  void Refresh();

 private:
  friend class UIComponent;
  struct FormInfo {
    UIFormLogic* logic;
    bool paused = true;
    bool covered = true;
  };
  FormInfo* Find(const UIFormLogic* logic);
  void Add(UIFormLogic* logic);
  void Remove(UIFormLogic* logic);
  void MoveToTop(UIFormLogic* logic);
  void Forget(UIFormLogic* logic);

  std::string name_;
  int depth_;
  bool pause_ = false;
  GameObject* root_;
  std::function<void(UIGroup&, int)> depthHandler_;
  std::vector<FormInfo> forms_;  // top first
};

}  // namespace engine

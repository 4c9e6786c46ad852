#pragma once
// The package detail form of SpotItDifference (form 308001): the package's icon and, for each of
// its pictures, the two versions side by side. The package picker opens it with the package id;
// images 2j and 2j + 1 of "Content" (in hierarchy order) show picture j's versions 1 and 2, and
// images beyond the package's pictures keep what they showed. A package id without a row leaves
// the form as it was.
#include <any>
#include <vector>

#include "match/MatchUiForm.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class SpotItDifferencePackageView : public MatchUiForm {
 public:
  static constexpr const char* iconName = "Icon";
  static constexpr const char* contentName = "Content";
  static constexpr const char* closeName = "CloseButton";

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnCloseButtonClick();

  engine::Image* packageIcon() const { return _imgPackageIcon; }
  const std::vector<engine::Image*>& imageIcons() const { return _imageIcons; }

 private:
  engine::Image* _imgPackageIcon = nullptr;
  engine::Transform* _transContent = nullptr;
  std::vector<engine::Image*> _imageIcons;
};

}  // namespace Vorn::Main

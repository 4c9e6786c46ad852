#pragma once
// A sprite: a named rectangle of an atlas (or of a run-time texture). Its atlas entry may give it
// a picture, drawn into its texture the first time it is drawn; without a texture it is drawn as
// a stand-in shape in a colour derived from its name.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture2D;

class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string name, std::string atlasName, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f)
      : name_(std::move(name)),
        atlasName_(std::move(atlasName)),
        rect_(rect),
        pivot_(pivot),
        pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {}
  // A sprite showing a rectangle of a texture; pivot normalised (0..1).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f);

  const std::string& name() const { return name_; }
  void SetName(const std::string& n) { name_ = n; }
  const std::string& atlasName() const { return atlasName_; }
  const Rect& rect() const { return rect_; }       // pixels
  const Vector2& pivot() const { return pivot_; }  // normalised
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units (rect size / pixels per unit).
  Vector2 boundsSize() const { return rect_.size() / pixelsPerUnit_; }
  const std::shared_ptr<Texture2D>& texture() const {
    MakePicture();
    return texture_;
  }
  // The texture drawn from the sprite's picture (of the sprite's size, so it covers the rect).
  void SetPicture(std::shared_ptr<Texture2D> texture) {
    pictureMaker_ = nullptr;
    texture_ = std::move(texture);
    picture_ = texture_ != nullptr;
  }
  // The same, drawn by `make` when first asked for (by whatever draws the sprite or reads its
  // texture), so a run that draws nothing draws no pictures; `make` may give nullptr.
  void SetPicture(std::function<std::shared_ptr<Texture2D>()> make) {
    texture_ = nullptr;
    picture_ = false;
    pictureMaker_ = std::move(make);
  }
  bool hasPicture() const {
    MakePicture();
    return picture_;
  }
  // A picture was set (it may not be drawn yet, and may turn out empty).
  bool mayHavePicture() const { return picture_ || pictureMaker_; }
  // The name the stand-in colour and label come from.
  const std::string& drawName() const { return name_; }

 private:
  std::string name_;
  std::string atlasName_;
  Rect rect_{0, 0, 100, 100};
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  void MakePicture() const {
    if (!pictureMaker_) return;
    auto make = std::move(pictureMaker_);
    pictureMaker_ = nullptr;
    texture_ = make();
    picture_ = texture_ != nullptr;
  }
  mutable std::shared_ptr<Texture2D> texture_;
  mutable bool picture_ = false;
  mutable std::function<std::shared_ptr<Texture2D>()> pictureMaker_;
};

}  // namespace engine

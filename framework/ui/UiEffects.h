#pragma once
// Small visual components placed on UI elements of templates:
//   TextOutline           enlarges every glyph by the outline width and tells the outline material
//                         where the unenlarged glyph lies in the font texture (texture channels 1
//                         and 2); texts of one colour and width share one material
//   Flip                  mirrors a graphic's vertices horizontally, vertically or both
//   SetFlowTexMaterial    a light band that sweeps across an image for a set time
//   ShaderHelper          puts one shared sprite material on a list of mesh objects
//   SimpleTweenAnimation  a duration and ease for opening forms (animates nothing itself)
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class Material;
class Transform;
}  // namespace engine

namespace Vorn {

class TextOutline : public engine::Behaviour, public engine::IMeshModifier {
 public:
  COMPONENT_CLONEABLE(TextOutline)

  engine::Color OutlineColor{1, 1, 1, 1};
  int OutlineWidth = 0;                           // UI units; 0 switches the outline off
  std::shared_ptr<engine::Material> OutlineMat;   // its shader draws the outline
  std::shared_ptr<engine::Material> mOutlineMat;  // the material in use

  void OnEnable() override;
  void OnDisable() override;
  void SetShaderChannels();
  void SetParams();
  void _Refresh();
  void ModifyMesh(engine::VertexHelper& vh) override;
  void _ProcessVertices();
  void _SetNewPosAndUV(engine::UIVertex& pVertex, int pOutLineWidth, const engine::Vector2& pPosCenter,
                       const engine::Vector2& pTriangleX, const engine::Vector2& pTriangleY,
                       const engine::Vector2& pUVX, const engine::Vector2& pUVY, const engine::Vector2& pUVOriginMin,
                       const engine::Vector2& pUVOriginMax) const;
  static float _Min(float a, float b, float c);
  static float _Max(float a, float b, float c);
  static engine::Vector2 _Min(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c);
  static engine::Vector2 _Max(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c);

  // The material cache shared by every outline, by "colour|width".
  static std::map<std::string, std::shared_ptr<engine::Material>>& OutlineMaterials();

 private:
  engine::Graphic* graphic() const;
  static std::vector<engine::UIVertex> m_VetexList;
};

enum class EFlipType { Horizontal = 0, Vertical = 1, HorizontalAndVertical = 2 };

class Flip : public engine::Behaviour, public engine::IMeshModifier {
 public:
  COMPONENT_CLONEABLE(Flip)
  EFlipType FlipType() const { return m_FlipType; }
  void SetFlipType(EFlipType type);
  void ModifyMesh(engine::VertexHelper& vh) override;
  void ApplyFlip(std::vector<engine::UIVertex>& vertexCache, const engine::Vector2& pivot) const;

 private:
  EFlipType m_FlipType = EFlipType::Horizontal;
  std::vector<engine::UIVertex> vertexCache;
};

class SetFlowTexMaterial : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(SetFlowTexMaterial)

  float widthRate = 1, heightRate = 1, xOffsetRate = 0, yOffsetRate = 0;
  std::string shader = "UI/FlowLight";
  engine::Color color{1, 0.92156863f, 0.015686275f, 1};
  float power = 0.55f, speed = 5, largeWidth = 0.003f, littleWidth = 0.0003f, length = 0.1f, skewRadio = 0.2f;
  float moveTime = 0;     // seconds the light runs each time the component is enabled or started
  float nowTime = 0;      // seconds into the current run
  float endMoveTime = 0;  // the current run's length
  engine::Graphic* maskableGraphic = nullptr;
  engine::Image* image = nullptr;
  std::shared_ptr<engine::Material> imageMat;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnWaitAnim(float time);
  void SetShader();
  bool running() const { return running_; }

 private:
  bool running_ = false;
  bool started_ = false;
  bool firstStep_ = false;
};

class ShaderHelper : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(ShaderHelper)
  std::shared_ptr<engine::Material> SpriteDefaultMat;
  void ConvertGradientMat(const std::vector<engine::GameObject*>& list);
};

// A data asset: the duration and ease a form opening would use.
struct SimpleTweenAnimation {
  float time = 0.5f;
  engine::Ease ease = engine::Ease::OutBack;
  virtual ~SimpleTweenAnimation() = default;
  virtual void Open(engine::Transform* tran);
};

}  // namespace Vorn

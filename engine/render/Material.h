#pragma once
// A material: a shader name and named float, colour, vector and texture parameters, kept as
// data. The renderer draws the looks that the game switches through parameters:
//   gray   - the material is named "GrayImage", its shader name contains "Gray", or "_Gray" > 0
//   tint   - "_Color" multiplies the drawn colour (the main colour, `color`)
//   alpha  - "_Alpha" multiplies the drawn alpha
//   fill   - "_FillPhase" in [0, 1] blends the drawn colour towards "_FillColor" (white by default)
// Copying a material makes an independent instance (as a renderer's own material is).
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/MaterialLook.h"

namespace engine {

class Texture2D;

class Material {
 public:
  Material() = default;
  explicit Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;
  static std::shared_ptr<Material> Create(const std::string& name, const std::string& shaderName = "Sprites/Default");

  // A stable id per property name (the same name always gives the same id).
  static int PropertyToID(const std::string& name);
  static const std::string& PropertyName(int id);

  std::string name;
  const std::string& shaderName() const { return shaderName_; }
  void SetShaderName(const std::string& s) { shaderName_ = s; }

  bool HasProperty(const std::string& prop) const;
  bool HasProperty(int id) const { return HasProperty(PropertyName(id)); }
  void SetFloat(const std::string& prop, float v) { floats_[prop] = v; }
  void SetFloat(int id, float v) { SetFloat(PropertyName(id), v); }
  float GetFloat(const std::string& prop) const;  // 0 when unset
  float GetFloat(int id) const { return GetFloat(PropertyName(id)); }
  void SetInt(const std::string& prop, int v) { SetFloat(prop, static_cast<float>(v)); }
  int GetInt(const std::string& prop) const { return static_cast<int>(GetFloat(prop)); }
  void SetColor(const std::string& prop, const Color& c) { colors_[prop] = c; }
  void SetColor(int id, const Color& c) { SetColor(PropertyName(id), c); }
  Color GetColor(const std::string& prop) const;  // white when unset
  Color GetColor(int id) const { return GetColor(PropertyName(id)); }
  void SetVector(const std::string& prop, const Vector4& v) { vectors_[prop] = v; }
  Vector4 GetVector(const std::string& prop) const;
  void SetTexture(const std::string& prop, std::shared_ptr<Texture2D> t) { textures_[prop] = std::move(t); }
  void SetTexture(int id, std::shared_ptr<Texture2D> t) { SetTexture(PropertyName(id), std::move(t)); }
  std::shared_ptr<Texture2D> GetTexture(const std::string& prop) const;
  std::shared_ptr<Texture2D> GetTexture(int id) const { return GetTexture(PropertyName(id)); }
  void SetTextureScale(const std::string& prop, const Vector2& s) { texScale_[prop] = s; }
  void SetTextureScale(int id, const Vector2& s) { SetTextureScale(PropertyName(id), s); }
  Vector2 GetTextureScale(const std::string& prop) const;
  void SetTextureOffset(const std::string& prop, const Vector2& o) { texOffset_[prop] = o; }
  void SetTextureOffset(int id, const Vector2& o) { SetTextureOffset(PropertyName(id), o); }
  Vector2 GetTextureOffset(const std::string& prop) const;

  // The main colour "_Color" and main texture "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }

  bool IsGray() const;
  // The looks as the rasteriser applies them, and the colour drawn for `c` under them.
  MaterialLook look() const;
  Color ApplyLook(const Color& c) const { return look().Apply(c); }

 private:
  std::string shaderName_ = "Sprites/Default";
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, Vector4> vectors_;
  std::map<std::string, std::shared_ptr<Texture2D>> textures_;
  std::map<std::string, Vector2> texScale_;
  std::map<std::string, Vector2> texOffset_;
};

}  // namespace engine

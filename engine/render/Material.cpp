/*
 * Looks up material parameters by name and condenses them into a MaterialLook. The parameters sit
 * in one map per type, and a getter returns a fixed default for a name that is not set, without
 * adding it. Integer ids are shared by all materials: they come from one table under a mutex and
 * are turned back into names before a lookup.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
// The two containers mirror each other: the name with id n is names[n - 1]. Both must change under
// the mutex, and no name may be removed, or later ids would shift.
struct PropertyIds {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};
PropertyIds& Ids() {
  static PropertyIds p;
  return p;
}
}  // namespace

std::shared_ptr<Material> Material::Create(const std::string& name, const std::string& shaderName) {
  auto m = std::make_shared<Material>(shaderName);
  m->name = name;
  return m;
}

int Material::PropertyToID(const std::string& name) {
  auto& p = Ids();
  std::lock_guard lock(p.mutex);
  auto it = p.ids.find(name);
  if (it != p.ids.end()) return it->second;
  // Ids start at 1, so the first name gets 1 and 0 is never a valid id.
  int id = static_cast<int>(p.names.size()) + 1;
  p.ids.emplace(name, id);
  p.names.push_back(name);
  return id;
}

const std::string& Material::PropertyName(int id) {
  static const std::string none;
  auto& p = Ids();
  std::lock_guard lock(p.mutex);
  if (id < 1 || id > static_cast<int>(p.names.size())) return none;
  return p.names[id - 1];
}

bool Material::HasProperty(const std::string& prop) const {
  return floats_.count(prop) || colors_.count(prop) || vectors_.count(prop) || textures_.count(prop);
}

float Material::GetFloat(const std::string& prop) const {
  auto it = floats_.find(prop);
  return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& prop) const {
  auto it = colors_.find(prop);
  return it == colors_.end() ? Color::White() : it->second;
}

Vector4 Material::GetVector(const std::string& prop) const {
  auto it = vectors_.find(prop);
  return it == vectors_.end() ? Vector4(0) : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& prop) const {
  auto it = textures_.find(prop);
  return it == textures_.end() ? nullptr : it->second;
}

Vector2 Material::GetTextureScale(const std::string& prop) const {
  auto it = texScale_.find(prop);
  return it == texScale_.end() ? Vector2(1, 1) : it->second;
}

Vector2 Material::GetTextureOffset(const std::string& prop) const {
  auto it = texOffset_.find(prop);
  return it == texOffset_.end() ? Vector2(0, 0) : it->second;
}

bool Material::IsGray() const {
  return name == "GrayImage" || shaderName_.find("Gray") != std::string::npos || GetFloat("_Gray") > 0.0f;
}

MaterialLook Material::look() const {
  MaterialLook l;
  l.tint = color();
  l.gray = IsGray();
  if (auto f = floats_.find("_FillPhase"); f != floats_.end()) {
    l.fill = std::clamp(f->second, 0.0f, 1.0f);
    l.fillColor = GetColor("_FillColor");
  }
  // Looked up directly because GetFloat gives 0 for a missing value, which would make a material
  // without "_Alpha" fully transparent.
  if (auto a = floats_.find("_Alpha"); a != floats_.end()) l.alpha = std::clamp(a->second, 0.0f, 1.0f);
  return l;
}

}  // namespace engine
